/*
 * Converts between QString and byte arrays in two ways: zero-padded records in the system's 8-bit
 * encoding, and Windows-1252 through a table that covers only the 0x80..0x9F bytes. Both
 * Windows-1252 directions use the same table, so they agree on those 32 characters.
 */
#include "editor/logic/ByteText.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <array>

namespace velk {

namespace {

// 0x80..0x9F of Windows-1252; the rest of the code page is Latin-1.
constexpr std::array<char16_t, 32> cp1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// ASCII and 0xA0..0xFF are the same byte; any other character is searched for in the table, and
// its position gives the byte (element 5 gives 0x85). A character that is not found becomes '?'.
char toCp1252(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (size_t i = 0; i < cp1252High.size(); ++i)
        if (cp1252High[i] == c)
            return char(0x80 + i);
    return '?';
}

}  // namespace

QString StringFromBytes(QByteArrayView bytes)
{
    // Bytes after the first zero are ignored.
    const qsizetype end = bytes.indexOf('\0');
    return QString::fromLocal8Bit(end < 0 ? bytes : bytes.first(end));
}

void StringToBytes(const QString& text, int lastIndex, QByteArray& bytes)
{
    if (lastIndex < 0)
        return;
    // For example, lastIndex 31 needs 32 bytes. The array is never shrunk, and bytes past
    // lastIndex are left as they were.
    const qsizetype size = qsizetype(lastIndex) + 1;
    if (bytes.size() < size)
        bytes.resize(size);
    // Encode character by character so that a cut never splits one.
    QStringEncoder encoder(QStringEncoder::System);
    QByteArray encoded;
    for (qsizetype i = 0; i < text.size();) {
        // A high surrogate followed by another unit is encoded together with it as one pair; a
        // lone one at the end is encoded alone.
        const qsizetype n = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QByteArray piece = encoder.encode(QStringView(text).mid(i, n));
        // Stops at the first piece that does not fit, so no later, shorter piece is appended after
        // a gap.
        if (encoded.size() + piece.size() > size)
            break;
        encoded += piece;
        i += n;
    }
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = i < encoded.size() ? encoded[i] : '\0';
}

QString fromWindows1252(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* dst = out.data();
    for (char b : bytes) {
        // A byte from 0x80 to 0x9F takes the table element at byte - 0x80; every other byte is its
        // own code point.
        const auto u = static_cast<unsigned char>(b);
        *dst++ = QChar(u >= 0x80 && u < 0xA0 ? cp1252High[u - 0x80] : char16_t(u));
    }
    return out;
}

QByteArray toWindows1252(QStringView text)
{
    QByteArray out;
    // One byte per UTF-16 unit, so each half of a surrogate pair becomes its own '?'.
    out.reserve(text.size());
    for (QChar c : text)
        out += toCp1252(c.unicode());
    return out;
}

}  // namespace velk
