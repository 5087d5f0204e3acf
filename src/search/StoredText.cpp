#include "search/StoredText.h"

#include "editor/richtext/ClipboardFilter.h"
#include "editor/richtext/TextSearch.h"
#include "editor/rtf/Rtf.h"

#include <cstdint>
#include <cstring>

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

bool looksLikeRtf(QStringView text) { return text.trimmed().startsWith(QLatin1String("{\\rtf")); }
bool looksLikeRtf(QByteArrayView text) { return text.trimmed().startsWith("{\\rtf"); }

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
    if (query.text.isEmpty())
        return -1;
    const QString plain = storedPlainText(utf8Rtf);
    return richtext::findText(plain, query.text, 0, int(plain.size()), query.options);
}

}  // namespace velk::search
