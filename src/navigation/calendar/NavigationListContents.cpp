/*
 * Supplies the contents of the navigation bar's day and year lists. LeadingNumber reads a list
 * text back as a number.
 */
#include "navigation/calendar/NavigationListContents.h"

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
    // unicode() < 128 keeps only ASCII digits; isDigit alone also accepts other scripts' digits.
    for (; i < n && text[i].isDigit() && text[i].unicode() < 128; ++i) {
        value = value * 10 + (text[i].unicode() - '0');
        if (value > 1'000'000'000)  // far beyond any year or day; stop before overflowing
            break;
    }
    // Example: " -42x" gives -42, "+7" gives 7.
    return int(negative ? -value : value);
}

}  // namespace velk
