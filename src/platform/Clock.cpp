/*
 * Answers SystemClock's questions from Qt's current date and time and the default locale's short
 * date and long time formats, with the time format stripped of its zone by TimeFormatWithoutZone.
 */
#include "platform/Clock.h"

#include <QDateTime>
#include <QLocale>

namespace velk {

QDate SystemClock::today() const
{
    return QDate::currentDate();
}
QTime SystemClock::timeOfDay() const
{
    return QTime::currentTime();
}
QString SystemClock::shortDateFormat() const
{
    return QLocale().dateFormat(QLocale::ShortFormat);
}
QString SystemClock::timeFormat() const
{
    return TimeFormatWithoutZone(QLocale().timeFormat(QLocale::LongFormat));
}

QString TimeFormatWithoutZone(const QString& format)
{
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        // Quotes toggle literal text, so a 't' between them is copied as written.
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            out += c;
        } else if (!quoted && c == QLatin1Char('t')) {
            // Blanks before the zone go too, so "h:mm t" gives "h:mm".
            while (!out.isEmpty() && out.back().isSpace())
                out.chop(1);
            while (i + 1 < format.size() && format[i + 1] == QLatin1Char('t'))
                ++i;
        } else {
            out += c;
        }
    }
    // A zone at the start leaves the blank that followed it.
    return out.trimmed();
}

}  // namespace velk
