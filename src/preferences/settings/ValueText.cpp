#include "preferences/settings/ValueText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace velk {
namespace {

// Rounds a decimal number to the nearest whole one; nothing when it is not finite or
// falls outside [lo, hi]. std::nearbyint rounds halves to even in the default mode.
std::optional<qint64> parseWhole(QStringView text, qint64 lo, qint64 hi)
{
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    const double rounded = std::nearbyint(number);
    if (rounded < double(lo) || rounded > double(hi))
        return std::nullopt;
    return qint64(rounded);
}

}  // namespace

std::optional<qint16> parseInt16(QStringView text)
{
    if (auto v = parseWhole(text, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()))
        return qint16(*v);
    return std::nullopt;
}

std::optional<qint32> parseInt32(QStringView text)
{
    if (auto v = parseWhole(text, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()))
        return qint32(*v);
    return std::nullopt;
}

std::optional<float> parseSingle(QStringView text)
{
    // Parsed straight to float: going through double would round twice and could miss
    // the single that was written.
    QByteArray bytes = text.trimmed().toLatin1();
    const char* first = bytes.constData();
    const char* last = first + bytes.size();
    if (first != last && *first == '+') {
        ++first;
        if (first != last && (*first == '+' || *first == '-'))
            return std::nullopt;
    }
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec != std::errc() || end != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString formatSingle(float value)
{
    // Fixed notation keeps large sizes as plain digits (1000000, not 1e+06).
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (ec != std::errc())
        return QString::number(double(value), 'g', 9);
    return QString::fromLatin1(buffer, end - buffer);
}

qint16 clampToInt16(qint64 value)
{
    return qint16(std::clamp<qint64>(value, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
}

}  // namespace velk
