#include "navigation/MonthGrid.h"

#include <algorithm>
#include <cmath>

namespace velk {

int MonthLength(int year, int month)
{
    static constexpr int lengths[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    if (month == 2)
        return year % 4 == 0 ? 29 : 28;
    return lengths[month];
}

int MonthGridOffset(int year, int month)
{
    // QDate counts Monday 1 .. Sunday 7, which is already "Sunday 0 becomes 7".
    return QDate(year, month, 1).dayOfWeek();
}

quint32 DayColorRgb(DayColor color)
{
    switch (color) {
    case DayColor::Black: return 0x000000;
    case DayColor::Red: return 0xFF0000;
    case DayColor::Blue: return 0x0000FF;
    case DayColor::Green: return 0x00FF00;
    case DayColor::Yellow: return 0xFFFF00;
    case DayColor::Grey: return 0x808080;
    }
    return 0x000000;
}

namespace {

double relativeLuminance(quint32 rgb)
{
    auto channel = [](quint32 value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel((rgb >> 16) & 0xFF) + 0.7152 * channel((rgb >> 8) & 0xFF) + 0.0722 * channel(rgb & 0xFF);
}

quint32 mixWithWhite(quint32 rgb, double amount)
{
    auto mix = [amount](quint32 value) { return quint32(std::lround(value + (255 - value) * amount)); };
    return (mix((rgb >> 16) & 0xFF) << 16) | (mix((rgb >> 8) & 0xFF) << 8) | mix(rgb & 0xFF);
}

}  // namespace

double ContrastRatio(quint32 a, quint32 b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

quint32 DayInkRgb(DayColor color, quint32 textRgb, quint32 backgroundRgb)
{
    if (color == DayColor::Black)
        return textRgb;
    const quint32 own = DayColorRgb(color);
    // 4.5:1 is the readable contrast; the margin keeps it for the smoothed edges of
    // thin glyph strokes, whose pixels are never the full ink.
    constexpr double Readable = 5.0;
    // Darker than mid-grey: the light-ink side, where a dark mark would vanish.
    const bool darkBackground = relativeLuminance(backgroundRgb) < 0.18;
    if (!darkBackground)
        return own;
    for (int step = 0; step <= 20; ++step) {
        const quint32 ink = mixWithWhite(own, step / 20.0);
        if (ContrastRatio(ink, backgroundRgb) >= Readable)
            return ink;
    }
    return 0xFFFFFF;
}

DayColor EntryDayColor(std::optional<int> storedColor)
{
    switch (storedColor.value_or(0)) {
    case 1: return DayColor::Green;
    case 2: return DayColor::Yellow;
    case 3: return DayColor::Red;
    default: return DayColor::Blue;
    }
}

MonthGridCells BuildMonthGrid(int year, int month, const QDate& today, const EntryLookup& lookup)
{
    MonthGridCells grid;
    grid.offset = MonthGridOffset(year, month);
    const int length = MonthLength(year, month);

    for (int d = 1; d <= length; ++d) {
        DayColor color = DayColor::Black;
        if (today.year() == year && today.month() == month && today.day() == d) {
            color = DayColor::Red;
        } else if (lookup) {
            if (const auto entry = lookup(d))
                color = EntryDayColor(*entry);
        }
        grid.cells[d + grid.offset] = {d, color};
    }

    // The tail of the previous month (December before January); its length is taken by
    // the same rule, so February before March follows the shown year.
    const int previousLength = MonthLength(year, month == 1 ? 12 : month - 1);
    for (int n = 1; n <= grid.offset; ++n)
        grid.cells[n] = {previousLength - grid.offset + n, DayColor::Grey};

    for (int n = grid.offset + length + 1; n <= CalendarCellCount; ++n)
        grid.cells[n] = {n - grid.offset - length, DayColor::Grey};

    return grid;
}

}  // namespace velk
