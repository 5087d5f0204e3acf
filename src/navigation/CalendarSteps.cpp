/*
 * Maps calendar-window clicks to dates. The month steps wrap between December and January while
 * the year moves only inside FirstYear..LastYear, the year steps stop at those limits, and
 * StepForCalendarButton picks one of them by button index. DateOfCalendarCell turns a grid
 * position back into a date, using the caller's gridOffset.
 */
#include "navigation/CalendarSteps.h"

#include "navigation/MonthGrid.h"

namespace velk {

YearMonth PreviousMonth(YearMonth ym)
{
    if (ym.month > 1)
        return {ym.year, ym.month - 1};
    return {ym.year > FirstYear ? ym.year - 1 : ym.year, 12};
}

YearMonth NextMonth(YearMonth ym)
{
    if (ym.month < 12)
        return {ym.year, ym.month + 1};
    return {ym.year < LastYear ? ym.year + 1 : ym.year, 1};
}

int PreviousYear(int year)
{
    return year > FirstYear ? year - 1 : year;
}
int NextYear(int year)
{
    return year < LastYear ? year + 1 : year;
}

std::optional<YearMonth> StepForCalendarButton(int index, YearMonth current)
{
    switch (index) {
    case 0: return YearMonth{PreviousYear(current.year), current.month};
    case 1: return PreviousMonth(current);
    case 3: return NextMonth(current);
    case 4: return YearMonth{NextYear(current.year), current.month};
    default: return std::nullopt;
    }
}

std::optional<CalendarDate> DateOfCalendarCell(int cell, YearMonth current, int gridOffset)
{
    if (cell < 1 || cell > CalendarCellCount)
        return std::nullopt;
    int day = cell - gridOffset;
    YearMonth ym = current;
    // Grey cells before day 1: with March 2024 and offset 5, cell 2 gives day -3, plus February's
    // 29, so 26 February, the caption BuildMonthGrid puts in that cell.
    if (day <= 0) {
        ym = PreviousMonth(ym);
        // Month lengths as the grid shows them: February of the shown year.
        day += MonthLength(current.year, ym.month);
    }
    if (day > MonthLength(current.year, ym.month)) {
        day -= MonthLength(current.year, ym.month);
        ym = NextMonth(ym);
    }
    return CalendarDate{ym.year, ym.month, day};
}

}  // namespace velk
