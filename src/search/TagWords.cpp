#include "search/TagWords.h"

namespace velk::search {

namespace {

// The character at i (a pair of surrogates read as one) and its length in UTF-16 units.
struct CodePoint {
    char32_t value;
    qsizetype length;
};

CodePoint codePointAt(QStringView text, qsizetype i)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return {QChar::surrogateToUcs4(c, text.at(i + 1)), 2};
    return {c.unicode(), 1};
}

bool inTag(char32_t c)
{
    return QChar::isLetterOrNumber(c) || QChar::isMark(c) || c == U'_' || c == U'-';
}
bool inTag(QChar c)
{
    return inTag(char32_t(c.unicode()));
}

// A word going on right before the '#': "C#", "a#b", "##x", "&#38;".
bool joinsWordBefore(QStringView text, qsizetype at)
{
    if (at == 0)
        return false;
    const QChar before = text.at(at - 1);
    return inTag(before) || before == QLatin1Char('#') || before == QLatin1Char('&');
}

// Whether the run of text without blanks around `at` is a web address.
bool insideAddress(QStringView text, qsizetype at)
{
    qsizetype start = at;
    while (start > 0 && !text.at(start - 1).isSpace())
        --start;
    const QStringView before = text.mid(start, at - start);
    return before.contains(QLatin1String("://")) || before.startsWith(QLatin1String("www."), Qt::CaseInsensitive);
}

}  // namespace

QList<TagAt> tagsIn(QStringView text)
{
    QList<TagAt> found;
    for (qsizetype at = text.indexOf(QLatin1Char('#')); at >= 0; at = text.indexOf(QLatin1Char('#'), at + 1)) {
        const qsizetype first = at + 1;
        if (first >= text.size() || !QChar::isLetter(codePointAt(text, first).value))
            continue;
        if (joinsWordBefore(text, at) || insideAddress(text, at))
            continue;
        qsizetype end = first;
        for (CodePoint c{}; end < text.size() && inTag((c = codePointAt(text, end)).value);)
            end += c.length;
        while (text.at(end - 1) == QLatin1Char('-'))
            --end;
        found.append(TagAt{text.mid(first, end - first).toString(), int(at)});
        at = end - 1;
    }
    return found;
}

QString tagKey(const QString& tag)
{
    return tag.toCaseFolded();
}

}  // namespace velk::search
