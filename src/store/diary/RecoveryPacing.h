#pragma once
// When the recovery record is written while the user types. The first change not yet in
// the record starts the wait; later changes do not push it back, so steady typing writes
// once per wait and no change stays unrecorded for longer than the wait. Times are
// milliseconds on any steady scale (the interface's timer, or a simulated clock).
#include <QtGlobal>
#include <optional>

namespace velk::store {

class RecoveryPacing {
public:
    static constexpr qint64 DefaultWaitMs = 2000;

    explicit RecoveryPacing(qint64 waitMs = DefaultWaitMs) : m_wait(waitMs) {}

    qint64 waitMs() const { return m_wait; }

    // A change at now. Returns the moment the record is due when this change starts a
    // wait; nothing when a write is already due.
    std::optional<qint64> changed(qint64 now)
    {
        if (m_due)
            return std::nullopt;
        m_due = now + m_wait;
        return m_due;
    }

    // The record was written (or the changes were saved or dropped): nothing is due.
    void settled() { m_due.reset(); }

    std::optional<qint64> due() const { return m_due; }

private:
    qint64 m_wait;
    std::optional<qint64> m_due;
};

}  // namespace velk::store
