#pragma once
// What the navigation bar's day and year lists hold for a date.
#include "store/diary/DateKey.h"  // LeadingNumber, which the lists read with

#include <QStringList>

namespace velk {

// "01" to "09", then "10" up to length.
QStringList DayListEntries(int length);

inline constexpr int YearListSpan = 20;  // years listed on either side of the current one

// The 41 years from year - 20 to year + 20, in decimal without padding; the current year
// is entry 20.
QStringList YearListEntries(int year);

}  // namespace velk
