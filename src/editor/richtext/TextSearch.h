#pragma once
// Searching the plain text of an entry the way the rich text control's Find does.
#include <QString>

namespace velk::richtext {

inline constexpr int SearchWholeWord = 2;
inline constexpr int SearchMatchCase = 4;

// The first occurrence of `what` lying wholly inside text[from, to), or -1. `options`
// adds SearchWholeWord (the occurrence is not part of a longer word) and SearchMatchCase.
// An empty `what` or an empty range finds nothing.
int findText(const QString& text, const QString& what, int from, int to, int options);

// Whether a character belongs to a word for the whole-word test.
bool isWordChar(QChar c);

}  // namespace velk::richtext
