/*
 * Finds the words of a paragraph that the spelling check should look at. wordsToCheck splits the
 * text at white space into tokens and drops any token that looks like a web or mail address. In
 * the other tokens, addWords keeps runs of letters, numbers and marks, with apostrophes or hyphens
 * allowed between them, and skips tags, runs holding a digit and runs of capitals only. tokenRange
 * widens an edited range to whole tokens, so a re-check sees the same tokens that wordsToCheck
 * would. Nothing is stored between calls, and every position is a UTF-16 index into the view
 * given.
 */
#include "editor/spelling/SpellWords.h"

#include <QChar>

#include <algorithm>

namespace velk::spelling {

namespace {

// The code point at `i` and how many UTF-16 units it takes.
struct CodePoint {
    char32_t value;
    int width;
};

// A high surrogate at the end of the text, or one without its low partner, comes back alone with
// width 1, so every scan still moves forward.
CodePoint codePointAt(QStringView text, int i)
{
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(c, text[i + 1]), 2};
    return {c.unicode(), 1};
}

bool isWordChar(char32_t c)
{
    return QChar::isLetterOrNumber(c) || QChar::isMark(c);
}

bool isJoiner(char32_t c)
{
    // Accepts the straight and typographic apostrophes and the hyphen-minus and Unicode hyphen;
    // each of them fits in one UTF-16 unit.
    return c == u'\'' || c == u'’' || c == u'-' || c == u'‐';
}

bool isSpace(QChar c)
{
    // The object replacement character is a separator too, so an embedded object splits the text
    // around it into tokens.
    return c.isSpace() || c == QChar::ObjectReplacementCharacter;
}

// Punctuation around a token that is not part of an address: "(www.example.org)."
bool isWrapping(QChar c)
{
    return QStringView(u"\"'’‘“”()[]{}<>.,;:!?").contains(c);
}

bool isDomainLabelChar(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-';
}

// "example.org", "example.org/page": lower-case labels joined by dots, the last one
// two letters or more.
bool isBareDomain(QStringView token)
{
    const qsizetype slash = token.indexOf(u'/');
    const QStringView host = slash < 0 ? token : token.left(slash);
    const qsizetype lastDot = host.lastIndexOf(u'.');
    // A lastDot of zero or less means there is no dot or the dot leads. The top label needs two
    // characters or more: "example.org" gives 11 - 7 - 1 = 3 and passes, while "a.b" fails.
    if (lastDot <= 0 || host.size() - lastDot - 1 < 2)
        return false;
    // Starting as if just after a dot rejects a leading dot and any two dots in a row.
    bool afterDot = true;
    for (QChar c : host) {
        if (c == u'.') {
            if (afterDot)
                return false;
            afterDot = true;
            continue;
        }
        if (!isDomainLabelChar(c))
            return false;
        afterDot = false;
    }
    // The top label may hold letters only: "1.23" passes the length test (4 - 1 - 1 = 2) but fails
    // here.
    for (QChar c : host.mid(lastDot + 1))
        if (!c.isLetter())
            return false;
    return true;
}

bool isAddress(QStringView token)
{
    while (!token.isEmpty() && isWrapping(token.front()))
        token = token.mid(1);
    while (!token.isEmpty() && isWrapping(token.back()))
        token.chop(1);
    if (token.contains(u"://") || token.startsWith(u"www.", Qt::CaseInsensitive) ||
        token.startsWith(u"mailto:", Qt::CaseInsensitive))
        return true;
    const qsizetype at = token.indexOf(u'@');
    if (at > 0 && token.indexOf(u'.', at) > at + 1)
        return true;
    return isBareDomain(token);
}

// Adds the words of the token text[from, to) (no white space in it).
void addWords(QStringView text, int from, int to, QList<WordSpan>& out)
{
    int i = from;
    while (i < to) {
        CodePoint cp = codePointAt(text, i);
        // Punctuation inside a token is stepped over one code point at a time, and a word can
        // start after it.
        if (!isWordChar(cp.value)) {
            i += cp.width;
            continue;
        }
        const int start = i;
        bool digit = false;
        bool lower = false;
        int letters = 0;
        while (i < to) {
            cp = codePointAt(text, i);
            if (isWordChar(cp.value)) {
                if (QChar::isDigit(cp.value) || QChar::isNumber(cp.value))
                    digit = true;
                if (QChar::isLetter(cp.value)) {
                    ++letters;
                    // Caseless letters are neither upper nor title case, so they set lower; words
                    // in scripts without case are therefore always checked.
                    if (!QChar::isUpper(cp.value) && !QChar::isTitleCase(cp.value))
                        lower = true;
                }
                i += cp.width;
                continue;
            }
            // A joiner belongs to the word only with a word character after it.
            if (isJoiner(cp.value) && i + 1 < to && isWordChar(codePointAt(text, i + 1).value)) {
                i += cp.width;
                continue;
            }
            break;
        }
        // Only the unit just before the word is tested, so any word straight after a '#' is
        // skipped.
        const bool tag = start > 0 && text[start - 1] == u'#';
        // With two letters needed, a single capital such as "I" is still checked.
        const bool capitals = letters >= 2 && !lower;
        // A run with no letters, such as marks alone, adds nothing.
        if (!tag && !digit && !capitals && letters > 0)
            out.append({start, i - start});
    }
}

}  // namespace

QList<WordSpan> wordsToCheck(QStringView text)
{
    QList<WordSpan> words;
    const int n = int(text.size());
    int i = 0;
    // Each pass skips white space and takes one token; the last pass can end with start == i == n
    // and add nothing.
    while (i < n) {
        while (i < n && isSpace(text[i]))
            ++i;
        const int start = i;
        while (i < n && !isSpace(text[i]))
            ++i;
        if (i > start && !isAddress(text.mid(start, i - start)))
            addWords(text, start, i, words);
    }
    return words;
}

WordSpan tokenRange(QStringView text, int from, int to)
{
    const int n = int(text.size());
    from = std::clamp(from, 0, n);
    to = std::clamp(to, from, n);
    while (from > 0 && !isSpace(text[from - 1]))
        --from;
    while (to < n && !isSpace(text[to]))
        ++to;
    return {from, to - from};
}

}  // namespace velk::spelling
