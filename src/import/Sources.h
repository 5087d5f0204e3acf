#pragma once
// The readers of other diary programs' files, one per format, each in its own file.
// Each turns its source into entries (the RTF of a day) and the problems of the files it
// could not read; a file with any problem contributes no entry.
#include "import/ImportTypes.h"
#include "import/SourceFiles.h"

#include <QFont>

namespace velk::import {

// A RedNotebook journal folder: one YAML file per month (YYYY-MM.txt), txt2tags markup.
ImportSource ReadRedNotebook(const QString& folder, SourceReader& reader, const QFont& font);
// An Almanah diary.db: SQLite, each entry's content as Almanah's XML.
ImportSource ReadAlmanah(const QString& file, SourceReader& reader, const QFont& font);
// A Lifeograph .diary text file (unencrypted), wiki markup.
ImportSource ReadLifeograph(const QString& file, SourceReader& reader, const QFont& font);
// A jrnl JSON export.
ImportSource ReadJrnl(const QString& file, SourceReader& reader, const QFont& font);
// A folder of plain-text (.txt) or Markdown (.md) files named by date (2024-05-17.md).
ImportSource ReadDatedFiles(const QString& folder, SourceReader& reader, const QFont& font);

// The reader of format.
ImportSource ReadImportSource(ImportFormat format, const QString& path, const ImportLimits& limits, const QFont& font);

// "2024-02-30" and the like, as problems word it.
QString InvalidDate(int year, int month, int day);

}  // namespace velk::import
