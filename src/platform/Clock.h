#pragma once
// The moment: today's date, the time of day and the system's short date and time
// formats. Tests pin a FixedClock (tests/support).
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

class SystemClock final : public Clock {
public:
    QDate today() const override;
    QTime timeOfDay() const override;
    QString shortDateFormat() const override;
    QString timeFormat() const override;
};

}  // namespace velk
