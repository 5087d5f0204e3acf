/*
 * Builds the keys and captions of the entry tree's year, month and day nodes from a date key;
 * DayNodePathOf gathers all of them for one entry.
 */
#include "navigation/EntryNodeKeys.h"

#include "store/diary/DateKey.h"

namespace velk {

QString YearNodeKey(const QString& yearText)
{
    return QLatin1Char('y') + yearText;
}

QString MonthNodeKey(const QString& yearText, const QString& monthName)
{
    return YearNodeKey(yearText) + QLatin1Char('-') + monthName;
}

QString DayNodeText(int day)
{
    return QString::number(day);
}

DayNodePath DayNodePathOf(const QString& dateKey, const std::array<QString, 13>& monthNames)
{
    const DateKeyParts parts = ParseDateKey(dateKey);
    DayNodePath path;
    // The year text is the key's first four characters as written, not the parsed year.
    path.yearText = dateKey.left(4);
    path.yearKey = YearNodeKey(path.yearText);
    if (parts.month >= 1 && parts.month <= 12) {
        // monthNames is indexed by month number 1..12; slot 0 is never read.
        path.monthName = monthNames[parts.month];
        path.monthKey = MonthNodeKey(path.yearText, path.monthName);
    }
    path.dayText = DayNodeText(parts.day);
    return path;
}

}  // namespace velk
