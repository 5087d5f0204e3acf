#pragma once
// RedNotebook's markup (txt2tags with RedNotebook's additions) written as the entry
// RedNotebook shows: paragraphs whose lines join, "\\" at a line's end as a line break,
// headings, bulleted ("- ") and numbered ("+ ") lists, tables, verbatim and raw text kept
// as it stands (verbatim in a fixed-width font), bold, italic, underline and strike-out
// where txt2tags applies them, links ([label url], [""label"" url], [label ""url""] and
// bare addresses), and pictures ([""name"".png]) when the file is in the journal folder.
#include "import/EntryDocument.h"
#include "import/SourceFiles.h"

namespace velk::import {

struct Txt2tagsContext {
    QString journalFolder;  // pictures are taken only from inside it
    SourceReader& reader;   // pictures are read within the source's caps
    ImportSource& source;   // where a picture that cannot be read is reported
};

void WriteTxt2tags(EntryDocument& doc, const QString& text, Txt2tagsContext& context);

}  // namespace velk::import
