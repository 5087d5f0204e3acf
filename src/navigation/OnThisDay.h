#pragma once
// "On this day": the entries written on today's day and month in earlier years.
#include <QDate>
#include <QStringList>

namespace velk {

// The keys among `keys` (date keys, any order) that fall on the day and month of `today`
// in an earlier year, newest first. 29 February looks back to 29 February only, and no
// other day looks back to it. Keys that name no date are left out.
QStringList OnThisDayKeys(const QStringList& keys, const QDate& today);

}  // namespace velk
