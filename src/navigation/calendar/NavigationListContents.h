#pragma once
// What the navigation bar's day and year lists hold for a date.
#include <QStringList>

namespace velk {

// "01" to "09", then "10" up to length.
QStringList DayListEntries(int length);

inline constexpr int YearListSpan = 20;  // years listed on either side of the current one

// The 41 years from year - 20 to year + 20, in decimal without padding; the current year
// is entry 20.
QStringList YearListEntries(int year);

// The leading number of a text as the lists read it: optional blanks, an optional sign,
// then digits; 0 when there are none ("1998" 1998, "" 0, "12ab" 12).
int LeadingNumber(const QString& text);

}  // namespace velk
