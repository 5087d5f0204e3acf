#pragma once
#include <QLockFile>
#include <QString>
#include <memory>

namespace velk {

// One running program per user: a lock file in the runtime folder. The lock is held
// for the object's lifetime; a stale lock left by a crashed run is taken over.
class SingleInstance {
public:
    explicit SingleInstance(const QString& name = QStringLiteral("velkdiary"));
    // True when this process now holds the lock; false when another instance runs.
    bool tryAcquire();
    QString lockPath() const { return m_path; }

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};

}  // namespace velk
