#pragma once
// The moment: today's date, the time of day and the system's short date and time
// formats (the time without its zone, as a diary entry is written in local time). Tests pin a FixedClock
// (tests/support).
#include <QDate>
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

    QString shortDate(const QDate& d) const { return d.toString(shortDateFormat()); }
    QString timeText(const QTime& t) const { return t.toString(timeFormat()); }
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
