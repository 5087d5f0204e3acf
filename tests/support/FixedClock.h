#pragma once
#include "platform/Clock.h"
#include "platform/Random.h"

#include <deque>

namespace velk::test {

// A clock pinned to a date and time, with fixed formats independent of the machine.
class FixedClock final : public Clock {
public:
    explicit FixedClock(QDate today = QDate(2026, 12, 13), QTime time = QTime(9, 30, 0)) : m_today(today), m_time(time)
    {
    }
    void setToday(QDate d) { m_today = d; }
    void setTime(QTime t) { m_time = t; }
    void setShortDateFormat(QString f) { m_dateFormat = std::move(f); }
    void setTimeFormat(QString f) { m_timeFormat = std::move(f); }

    QDate today() const override { return m_today; }
    QTime timeOfDay() const override { return m_time; }
    QString shortDateFormat() const override { return m_dateFormat; }
    QString timeFormat() const override { return m_timeFormat; }

private:
    QDate m_today;
    QTime m_time;
    QString m_dateFormat = QStringLiteral("M/d/yyyy");
    QString m_timeFormat = QStringLiteral("h:mm:ss AP");
};

// Answers a fixed sequence, then repeats its last value (0 when empty).
class FixedRandom final : public Random {
public:
    explicit FixedRandom(std::deque<int> values = {}) : m_values(std::move(values)) {}
    int below(int bound) override
    {
        int v = m_values.empty() ? 0 : m_values.front();
        if (m_values.size() > 1)
            m_values.pop_front();
        return bound > 0 ? v % bound : 0;
    }

private:
    std::deque<int> m_values;
};

}  // namespace velk::test
