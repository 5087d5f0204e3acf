/*
 * Picks earlier-year anniversaries of today from a list of date keys, dropping any key
 * EntryKeyDate rejects.
 */
#include "navigation/OnThisDay.h"

#include "navigation/DayNodeDate.h"

#include <algorithm>
#include <functional>

namespace velk {

QStringList OnThisDayKeys(const QStringList& keys, const QDate& today)
{
    QStringList found;
    for (const QString& key : keys) {
        const auto date = EntryKeyDate(key);
        if (date && date->month == today.month() && date->day == today.day() && date->year < today.year())
            found << key;
    }
    // Fixed-width keys sort as dates, so descending text order is newest first.
    std::sort(found.begin(), found.end(), std::greater<>());
    return found;
}

}  // namespace velk
