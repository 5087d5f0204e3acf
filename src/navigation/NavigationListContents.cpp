/*
 * Fills the navigation bar's day list with two-digit day numbers and its year list with the years
 * within YearListSpan of a year.
 */
#include "navigation/NavigationListContents.h"

namespace velk {

QStringList DayListEntries(int length)
{
    QStringList days;
    days.reserve(length);
    for (int d = 1; d <= length; ++d)
        days << QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0'));
    return days;
}

QStringList YearListEntries(int year)
{
    QStringList years;
    years.reserve(2 * YearListSpan + 1);
    for (int y = year - YearListSpan; y <= year + YearListSpan; ++y)
        years << QString::number(y);
    return years;
}

}  // namespace velk
