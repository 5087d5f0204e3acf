#pragma once
// How the calendar window's buttons and cells move the current date. Every step keeps
// the year within 1000..9999: at a limit the month still wraps while the year is held.
// The day is left alone by month and year steps; the refresh clamps it afterwards.
#include <optional>

namespace velk {

struct YearMonth {
    int year;
    int month;
    bool operator==(const YearMonth&) const = default;
};

struct CalendarDate {
    int year;
    int month;
    int day;
    bool operator==(const CalendarDate&) const = default;
};

YearMonth PreviousMonth(YearMonth ym);  // from January: December, the year falling only above 1000
YearMonth NextMonth(YearMonth ym);      // from December: January, the year rising only below 9999
int PreviousYear(int year);             // held at 1000
int NextYear(int year);                 // held at 9999

// The calendar buttons Command1(0..4): "<<", "<", "Today", ">", ">>". "Today" (2) is not
// arithmetic; it gives nothing here.
std::optional<YearMonth> StepForCalendarButton(int index, YearMonth current);

// The date a click on cell n (1..42) of the grid of `current` selects, with the grid's
// offset; nothing for a weekday header (n above 42). Grey cells lead to the previous or
// next month.
std::optional<CalendarDate> DateOfCalendarCell(int cell, YearMonth current, int gridOffset);

}  // namespace velk
