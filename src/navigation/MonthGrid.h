#pragma once
// The arithmetic of the calendar's month grid: six weeks of seven cells (1..42, row by
// row, column 0 Sunday), the days of the shown month in black or their entry's colour,
// the neighbouring months' days in grey. No widgets: the window only copies the result.
#include <QDate>
#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>
#include <optional>

namespace velk {

inline constexpr int CalendarCellCount = 42;
inline constexpr int FirstYear = 1000;
inline constexpr int LastYear = 9999;

// The program's own leap rule: February has 29 days in every year divisible by 4,
// century years included (1900 and 2100 too).
int MonthLength(int year, int month);

// Cells before day 1 of the month: the weekday of day 1, Sunday counted as 7, so a month
// that begins on a Sunday starts in the second row. 1..7.
int MonthGridOffset(int year, int month);

enum class DayColor { Black, Red, Blue, Green, Yellow, Grey };

// 0xRRGGBB of a day colour.
quint32 DayColorRgb(DayColor color);

// The colour a day is drawn in on the grid's background (0xRRGGBB each). "Black" means the
// plain text of the grid, so it is the palette's text colour. The marks keep their own
// colours on a light background, as the program has always shown them; on a dark one a
// mark too dark to read (blue, grey) is lightened towards white, keeping its hue, until it
// stands out at better than the readable contrast of 4.5:1.
quint32 DayInkRgb(DayColor color, quint32 textRgb, quint32 backgroundRgb);

// The contrast of two colours as the accessibility guidelines measure it: 1 to 21.
double ContrastRatio(quint32 a, quint32 b);

// The text colour of a day that has an entry with this stored Color value (any value
// but 1, 2 and 3, Null included, reads as blue).
DayColor EntryDayColor(std::optional<int> storedColor);

struct CalendarCell {
    int day = 0;  // the caption, a day number without padding
    DayColor color = DayColor::Black;
};

struct MonthGridCells {
    int offset = 7;                                           // MonthGridOffset of the month
    std::array<CalendarCell, CalendarCellCount + 1> cells{};  // index 1..42; 0 unused
    int cellOfDay(int day) const { return day + offset; }
};

// Whether a day of the shown month has an entry, and its stored Color: nothing when
// there is none; a present but empty optional<int> inside when Color is Null.
using EntryLookup = std::function<std::optional<std::optional<int>>(int day)>;

// The 42 cells of year/month. today's cell is red whatever its entry and is not looked
// up; every other day of the month is looked up once.
MonthGridCells BuildMonthGrid(int year, int month, const QDate& today, const EntryLookup& lookup);

}  // namespace velk
