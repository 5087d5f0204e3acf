/*
 * Finds a substring inside a bounded slice of a string, optionally case-sensitive and optionally
 * limited to whole-word matches, where a word character is a letter, digit, combining mark or
 * underscore.
 */
#include "editor/richtext/TextSearch.h"

#include <algorithm>

namespace velk::richtext {

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('_');
}

int findText(const QString& text, const QString& what, int from, int to, int options)
{
    from = std::max(from, 0);
    to = std::min(to, int(text.size()));
    // The range is clamped first, so a too-short or empty range gives -1. For example, from=3,
    // to=5 and a three-character `what` leave only two characters to search.
    if (what.isEmpty() || to - from < what.size())
        return -1;
    const Qt::CaseSensitivity cs = (options & SearchMatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const bool wholeWord = options & SearchWholeWord;
    // Searching a view of the range keeps an occurrence from running past its end.
    const QStringView range = QStringView(text).left(to);
    for (qsizetype at = range.indexOf(what, from, cs); at >= 0; at = range.indexOf(what, at + 1, cs)) {
        if (!wholeWord)
            return int(at);
        const qsizetype end = at + what.size();
        // Word boundaries are tested against the whole text, not the range. Searching "cat" in
        // "cats" with to=3 finds at=0 and end=3, but text.at(3) is 's', a word character, so the
        // match is rejected.
        const bool startsWord = at == 0 || !isWordChar(text.at(at - 1));
        const bool endsWord = end >= text.size() || !isWordChar(text.at(end));
        if (startsWord && endsWord)
            return int(at);
    }
    return -1;
}

}  // namespace velk::richtext
