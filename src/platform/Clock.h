#pragma once
// The moment: today's date, the time of day and the short date and time formats of the
// user's language (the system's unless another language is chosen; the time without its
// zone, as a diary entry is written in local time). Tests pin a FixedClock (tests/support).
#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

namespace velk {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
    virtual QTime timeOfDay() const = 0;
    virtual QString shortDateFormat() const = 0;
    virtual QString timeFormat() const = 0;

    // In the user's language: names of months and days and the AM/PM marks too.
    QString shortDate(const QDate& d) const { return QLocale().toString(d, shortDateFormat()); }
    QString timeText(const QTime& t) const { return QLocale().toString(t, timeFormat()); }
};

// A time format without its time zone: every unquoted run of 't' (the zone's name or
// offset) is dropped with the blank before it ("h:mm:ss AP t" -> "h:mm:ss AP").
QString TimeFormatWithoutZone(const QString& format);

class SystemClock final : public Clock {
public:
    QDate today() const override;
    QTime timeOfDay() const override;
    QString shortDateFormat() const override;
    QString timeFormat() const override;
};

}  // namespace velk
