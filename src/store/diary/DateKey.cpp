/*
 * Converts between date keys and numbers. ParseDateKey reads fixed slices of the key with
 * LeadingNumber, and DateKey pads the numbers back, so "2024/03/07" gives 2024, 3 and 7, and those
 * give the same key again.
 */
#include "store/diary/DateKey.h"

namespace velk {

DateKeyParts ParseDateKey(const QString& key)
{
    return {LeadingNumber(key.mid(0, 4)), LeadingNumber(key.mid(5, 2)), LeadingNumber(key.mid(8, 2))};
}

int LeadingNumber(const QString& text)
{
    int i = 0;
    const int n = int(text.size());
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    qint64 value = 0;
    // Only ASCII digits count, because isDigit also accepts other scripts' digits, for which
    // subtracting '0' would not give 0 to 9.
    for (; i < n && text[i].isDigit() && text[i].unicode() < 128; ++i) {
        value = value * 10 + (text[i].unicode() - '0');
        if (value > 1'000'000'000)  // far beyond any year or day; stop before overflowing
            break;
    }
    return int(negative ? -value : value);
}

namespace store {

QString DateKey(int year, int month, int day)
{
    // The fields are zero-padded, so 2024, 3, 7 gives "2024/03/07".
    return QString::asprintf("%04d/%02d/%02d", year, month, day);
}

}  // namespace store

}  // namespace velk
