#pragma once
// The date key of an entry, "yyyy/mm/dd", both ways.
#include <QDate>
#include <QString>

namespace velk {

struct DateKeyParts {
    int year = 0;
    int month = 0;
    int day = 0;
};

// The numbers of a date key: characters 1-4, 6-7 and 9-10, each read as its leading
// number (0 when it has none), whatever the separators. The parts need not make a date:
// a key written by another program may hold anything.
DateKeyParts ParseDateKey(const QString& key);

// The leading number of a text: optional blanks, an optional sign, then digits; 0 when
// there are none ("1998" 1998, "" 0, "12ab" 12).
int LeadingNumber(const QString& text);

namespace store {

// "yyyy/mm/dd".
QString DateKey(int year, int month, int day);
inline QString DateKey(const QDate& d)
{
    return DateKey(d.year(), d.month(), d.day());
}

}  // namespace store

}  // namespace velk
