/*
 * Works out the date each navigation step leads to. SteppedDate sends day steps to previousDay and
 * nextDay, which cross month and year ends using MonthLength and refuse to leave
 * FirstYear..LastYear. Month steps go to the CalendarSteps helpers and keep the day, and Today
 * returns the caller's date unchanged. ChosenYear clamps a choice from the year list.
 */
#include "navigation/DateSteps.h"

#include "navigation/MonthGrid.h"

#include <algorithm>

namespace velk {

namespace {

std::optional<CalendarDate> previousDay(CalendarDate d)
{
    if (d.day > 1)
        return CalendarDate{d.year, d.month, d.day - 1};
    if (d.month == 1) {
        if (d.year <= FirstYear)
            return std::nullopt;
        // 1 January 1999 steps back to 31 December 1998; 1 January 1000 gives nothing.
        return CalendarDate{d.year - 1, 12, MonthLength(d.year - 1, 12)};
    }
    return CalendarDate{d.year, d.month - 1, MonthLength(d.year, d.month - 1)};
}

std::optional<CalendarDate> nextDay(CalendarDate d)
{
    if (d.day < MonthLength(d.year, d.month))
        return CalendarDate{d.year, d.month, d.day + 1};
    if (d.month == 12) {
        // 31 December 9999 gives nothing; 31 December 9998 gives 1 January 9999.
        if (d.year > LastYear - 1)
            return std::nullopt;
        return CalendarDate{d.year + 1, 1, 1};
    }
    return CalendarDate{d.year, d.month + 1, 1};
}

CalendarDate withMonth(CalendarDate d, YearMonth ym)
{
    // The day is kept as it stands: 31 January stepped forward gives 31 February.
    return {ym.year, ym.month, d.day};
}

}  // namespace

std::optional<CalendarDate> SteppedDate(DateStep step, CalendarDate current, CalendarDate today)
{
    switch (step) {
    case DateStep::PreviousMonth: return withMonth(current, PreviousMonth({current.year, current.month}));
    case DateStep::PreviousDay: return previousDay(current);
    case DateStep::Today: return today;
    case DateStep::NextDay: return nextDay(current);
    case DateStep::NextMonth: return withMonth(current, NextMonth({current.year, current.month}));
    }
    return std::nullopt;
}

std::optional<CalendarDate> SteppedDate(int index, CalendarDate current, CalendarDate today)
{
    if (index < 0 || index > 4)
        return std::nullopt;
    return SteppedDate(DateStep(index), current, today);
}

int ChosenYear(int listedYear)
{
    return std::clamp(listedYear, FirstYear, LastYear);
}

}  // namespace velk
