/*
 * Escapes text for an RTF body one character at a time, so that the result holds only ASCII.
 */
#include "store/diary/RtfBodyText.h"

namespace velk::store {

QString RtfBodyText(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += QLatin1Char('\\');
            out += c;
        } else if (u >= 0x20 && u < 0x7F) {
            out += c;
        } else {
            // RTF's \u takes a signed 16-bit number.
            out += QStringLiteral("\\u%1?").arg(u > 0x7FFF ? int(u) - 0x10000 : int(u));
        }
    }
    return out;
}

}  // namespace velk::store
