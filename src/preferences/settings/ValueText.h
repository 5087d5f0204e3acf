#pragma once
// Conversions between the text a setting is stored as and its typed value. Every stored
// value is text; these decide what text reads back as a number and how a number is written.
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <optional>

namespace velk {

// A 16-bit or 32-bit integer: decimal text, fractions and exponents allowed ("2.6",
// "1e3"), rounded to the nearest whole number with halves going to the even neighbour.
// Nothing when the text is no number or the rounded value does not fit the type.
std::optional<qint16> parseInt16(QStringView text);
std::optional<qint32> parseInt32(QStringView text);

// A finite single-precision number; nothing for text, infinities, NaN or values beyond
// the single range.
std::optional<float> parseSingle(QStringView text);

// The shortest plain decimal text that reads back as the same single ("10", "10.5").
QString formatSingle(float value);

// The value clamped into 16 bits.
qint16 clampToInt16(qint64 value);

}  // namespace velk
