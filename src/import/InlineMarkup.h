#pragma once
// Inline marks of the wiki-like markups other diaries keep (RedNotebook's txt2tags,
// Lifeograph's): a mark applies only where its opening token is followed and its
// closing token preceded by a non-space character, as those programs apply them, so
// "2**3 equals 8 and a ** b" stays as it is; marks nest; a literal mark (verbatim,
// raw) keeps its inside as it stands. Bare web and mail addresses become links.
#include "import/EntryDocument.h"

#include <QStringView>
#include <functional>

namespace velk::import {

struct InlineMarker {
    QString token;                   // "**", "*"
    bool RunStyle::*flag = nullptr;  // the style it applies (none for a literal mark)
    bool literal = false;            // the inside is kept as it stands
};

// A format's own element (a link, a picture) found at a position: how many characters
// it takes (0: none there) and what it writes.
struct InlineElement {
    qsizetype length = 0;
    std::function<void(EntryDocument&, const RunStyle&)> write;
};
using InlineElementFinder = std::function<InlineElement(QStringView line, qsizetype at)>;

struct InlineRules {
    QList<InlineMarker> markers;
    InlineElementFinder element;  // tried first at each position
    // Marks open only after a non-word character and close only before one (so that
    // "snake_case_name" keeps its underscores).
    bool marksAtWordEdges = false;
};

// Writes the line into doc in base's style with its marks applied.
void AppendInline(EntryDocument& doc, QStringView line, const InlineRules& rules, const RunStyle& base = {});

// The length of the web or mail address starting at `at` ("http://", "https://",
// "www." or a mail address), 0 when none does; *target is the link to make of it.
qsizetype BareAddressAt(QStringView line, qsizetype at, QString* target);

}  // namespace velk::import
