#pragma once
// The five date steps of the Navigation menu's "&Calendar" submenu and of the navigation
// bar's buttons, and the direct choice of a year from the year list, without widgets.
#include "navigation/CalendarSteps.h"

#include <optional>

namespace velk {

// mnuNavCalItem indices, left to right as the bar's "rr", "prev", "today", "next", "ff".
enum class DateStep { PreviousMonth = 0, PreviousDay = 1, Today = 2, NextDay = 3, NextMonth = 4 };

// The date a step leads to, or nothing when the step does nothing at all (a day step
// across the year limits 1000 and 9999: no save, no reload). Month steps keep the day as
// it is, even past the new month's end; the refresh clamps it. Day steps across a month
// land on the new month's last day (back) or its first (forward), with February as long
// as the program's leap rule makes it.
std::optional<CalendarDate> SteppedDate(DateStep step, CalendarDate current, CalendarDate today);

// The same by menu index 0..4; nothing for any other index.
std::optional<CalendarDate> SteppedDate(int index, CalendarDate current, CalendarDate today);

// The year a choice from the year list makes current. The list spans 20 years either side
// of the current year, so near the limits it offers years no date key can hold: those
// are held at 1000 and 9999.
int ChosenYear(int listedYear);

}  // namespace velk
