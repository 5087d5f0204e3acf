#pragma once
// Text to and from zero-padded single-byte character arrays (the face name of a font
// record), and the Windows-1252 code page that older diaries and text files use.
// No widgets.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace velk {

// The text of the bytes up to the first zero byte (all of them when there is none), in
// the system's 8-bit encoding.
QString StringFromBytes(QByteArrayView bytes);

// Writes the text into bytes[0..lastIndex] in the system's 8-bit encoding and sets every
// element after it up to lastIndex to 0. `bytes` grows to lastIndex + 1 elements when it
// is shorter. A text longer than the array is cut at the last whole character that fits,
// instead of running past the end of the record.
void StringToBytes(const QString& text, int lastIndex, QByteArray& bytes);

// Windows-1252: every byte is one character (the five unassigned bytes map to the C1
// controls of the same value, as the platform's converter does).
QString fromWindows1252(QByteArrayView bytes);
// Characters outside the code page become '?'.
QByteArray toWindows1252(QStringView text);

}  // namespace velk
