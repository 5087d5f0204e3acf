/*
 * Decides which entry-tree nodes name a calendar date. EntryKeyDate checks the fixed "yyyy/mm/dd"
 * shape before ParseDateKey reads it, then rejects years outside FirstYear..LastYear and days
 * their month lacks. DayNodeDate screens out nodes that cannot be days first.
 */
#include "navigation/DayNodeDate.h"

#include "navigation/MonthGrid.h"
#include "navigation/EntryNodeKeys.h"

namespace velk {

std::optional<CalendarDate> EntryKeyDate(const QString& key)
{
    if (key.size() != 10 || key[4] != QLatin1Char('/') || key[7] != QLatin1Char('/'))
        return std::nullopt;
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (key[i] < QLatin1Char('0') || key[i] > QLatin1Char('9'))
            return std::nullopt;
    }
    const DateKeyParts parts = ParseDateKey(key);
    // MonthLength applies the program's leap rule, so "1900/02/29" passes.
    if (parts.year < FirstYear || parts.year > LastYear || parts.month < 1 || parts.month > 12 || parts.day < 1 ||
        parts.day > MonthLength(parts.year, parts.month))
        return std::nullopt;
    return CalendarDate{parts.year, parts.month, parts.day};
}

std::optional<CalendarDate> DayNodeDate(const QString& key, const QString& text)
{
    if (text.size() > 2 || key == RootNodeKey || key == NotePadNodeKey || key.startsWith(QLatin1Char('y')))
        return std::nullopt;
    return EntryKeyDate(key);
}

}  // namespace velk
