#pragma once

namespace velk {

class DiaryGlobals;

// Brings the navigation bar's month, day and year lists in line with the current date:
// the day list holds the month's days, the year list the 20 years either side of the
// current year, and each shows the current value. Runs inside RefreshCalendar, whose
// CalendarRefreshing flag makes the lists ignore the selection changes made here.
void RefreshNavigationLists(DiaryGlobals& g);

}  // namespace velk
