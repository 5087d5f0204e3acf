#include "platform/Clock.h"

#include <QDateTime>
#include <QLocale>

namespace velk {

QDate SystemClock::today() const { return QDate::currentDate(); }
QTime SystemClock::timeOfDay() const { return QTime::currentTime(); }
QString SystemClock::shortDateFormat() const { return QLocale::system().dateFormat(QLocale::ShortFormat); }
QString SystemClock::timeFormat() const { return QLocale::system().timeFormat(QLocale::LongFormat); }

}  // namespace velk
