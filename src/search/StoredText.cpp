#include "search/StoredText.h"

#include "editor/richtext/ClipboardFilter.h"
#include "editor/richtext/TextSearch.h"
#include "editor/rtf/Rtf.h"

#include <bitset>
#include <cstdint>
#include <cstring>
#include <optional>

namespace velk::search {

namespace {

bool isAscii(QByteArrayView bytes)
{
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    // Eight bytes at a time: an entry is kilobytes of mostly ASCII RTF.
    for (; end - p >= 8; p += 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        if (word & 0x8080808080808080ULL)
            return false;
    }
    for (; p < end; ++p)
        if (static_cast<unsigned char>(*p) & 0x80)
            return false;
    return true;
}

bool looksLikeRtf(QStringView text)
{
    return text.trimmed().startsWith(QLatin1String("{\\rtf"));
}
bool looksLikeRtf(QByteArrayView text)
{
    return text.trimmed().startsWith("{\\rtf");
}

// A field that is not RTF goes into the editor as plain text; what its Text then reads.
QString asEditorText(const QString& text)
{
    QString plain = richtext::cleanPlainText(text);
    for (QChar& c : plain) {
        const char16_t u = c.unicode();
        if (u == QChar::ParagraphSeparator || u == QChar::LineSeparator)
            c = QLatin1Char('\n');
        else if (u == QChar::Nbsp)
            c = QLatin1Char(' ');
    }
    return plain;
}

}  // namespace

QString storedPlainText(QByteArrayView utf8Rtf)
{
    // The editor reads the field as text, so a raw character above 127 is itself. Bytes
    // that are all ASCII read the same either way, and the byte form needs no decoding.
    if (isAscii(utf8Rtf)) {
        if (!looksLikeRtf(utf8Rtf))
            return asEditorText(QString::fromLatin1(utf8Rtf));
        return rtf::plainText(QByteArray::fromRawData(utf8Rtf.data(), utf8Rtf.size()));
    }
    const QString text = QString::fromUtf8(utf8Rtf);
    return looksLikeRtf(text) ? rtf::plainText(text) : asEditorText(text);
}

int findInStored(QByteArrayView utf8Rtf, const Query& query)
{
    return StoredTextSearch(query).find(utf8Rtf);
}

namespace {

// The characters the escapes of an ASCII entry can give: \'hh a byte (ASCII below 128,
// something beyond it above), \uN a UTF-16 unit.
struct EscapedCharacters {
    std::bitset<128> ascii;
    bool beyondAscii = false;
    bool anything = false;  // a number too long to say what it becomes
};

EscapedCharacters escapedCharacters(QByteArrayView bytes)
{
    EscapedCharacters found;
    const char* p = bytes.data();
    const qsizetype n = bytes.size();
    auto hex = [](char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        c = char(c | 0x20);
        return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    };
    auto note = [&](unsigned unit) {
        if (unit < 128)
            found.ascii.set(unit);
        else
            found.beyondAscii = true;
    };
    for (qsizetype i = 0; i + 1 < n; ++i) {
        if (p[i] != '\\')
            continue;
        if (p[i + 1] == '\'') {
            int value = 0, digits = 0;
            for (qsizetype j = i + 2; j < n && digits < 2 && hex(p[j]) >= 0; ++j, ++digits)
                value = value * 16 + hex(p[j]);
            if (digits)
                note(unsigned(value));
        } else if (p[i + 1] == 'u' && i + 2 < n && (p[i + 2] == '-' || (p[i + 2] >= '0' && p[i + 2] <= '9'))) {
            qsizetype j = i + 2;
            const bool negative = p[j] == '-';
            if (negative)
                ++j;
            long long value = 0;
            int digits = 0;
            for (; j < n && p[j] >= '0' && p[j] <= '9'; ++j, ++digits)
                value = value * 10 + (p[j] - '0');
            if (digits > 5) {
                found.anything = true;
                return found;
            }
            note(unsigned(negative ? -value : value) & 0xFFFFu);
        }
    }
    return found;
}

}  // namespace

StoredTextSearch::StoredTextSearch(Query query) : m_query(std::move(query))
{
    const bool anyCase = !(m_query.options & richtext::SearchMatchCase);
    for (const QChar ch : std::as_const(m_query.text)) {
        const char16_t u = ch.unicode();
        const bool digit = u >= '0' && u <= '9';
        const bool letter = (u | 0x20) >= 'a' && (u | 0x20) <= 'z';
        if (!digit && !letter)
            continue;
        const char c = char(u);
        const char other = anyCase && letter ? char(u ^ 0x20) : 0;
        const char lower = char(u | 0x20);
        const bool folded = anyCase && (lower == 'i' || lower == 'k' || lower == 's');
        bool known = false;
        for (const Need& n : m_needs)
            known = known || n.c == c;
        if (!known)
            m_needs.push_back({c, other, folded});
    }
}

bool StoredTextSearch::mayHold(QByteArrayView utf8Rtf) const
{
    // Bytes beyond ASCII go through a decoding that this test does not follow.
    if (m_needs.empty() || !isAscii(utf8Rtf))
        return true;
    std::optional<EscapedCharacters> escaped;
    for (const Need& need : m_needs) {
        if (utf8Rtf.contains(need.c) || (need.otherCase && utf8Rtf.contains(need.otherCase)))
            continue;
        if (!escaped)
            escaped = escapedCharacters(utf8Rtf);
        if (escaped->anything || escaped->ascii.test(unsigned(need.c)) ||
            (need.otherCase && escaped->ascii.test(unsigned(need.otherCase))) ||
            (need.foldedFromBeyondAscii && escaped->beyondAscii))
            continue;
        return false;
    }
    return true;
}

int StoredTextSearch::find(QByteArrayView utf8Rtf) const
{
    if (m_query.text.isEmpty() || !mayHold(utf8Rtf))
        return -1;
    return findInPlain(storedPlainText(utf8Rtf));
}

int StoredTextSearch::findInPlain(const QString& plain) const
{
    return richtext::findText(plain, m_query.text, 0, int(plain.size()), m_query.options);
}

}  // namespace velk::search
