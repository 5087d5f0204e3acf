#pragma once
#include <QObject>
#include <QString>

class QSocketNotifier;

namespace velk {

// One running program per user: a lock file in a private folder (mode 0700, the user's). The lock is held
// for the object's lifetime; a stale lock left by a crashed run is taken over.
//
// Beside the lock, a local socket of the same name (private to the user) lets a later
// start hand a file to the running program instead of only being refused: the later
// start calls handOver(), the running one listen()s and hears fileHandedOver.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString& name = QStringLiteral("velkdiary"), QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this process now holds the lock; false when another instance runs, or
    // when there is no private folder for the lock (see hasPrivateFolder).
    bool tryAcquire();
    // The lock and the socket live only in a folder that is this user's alone (the
    // runtime folder, else one in the user's cache folder); without one there is none.
    bool hasPrivateFolder() const { return !m_path.isEmpty(); }
    QString lockPath() const { return m_path; }
    QString channelPath() const { return m_channel; }

    // The running instance (which holds the lock) opens the channel; false when it cannot.
    bool listen();

    // A later start hands file (an absolute path) to the running instance. True once the
    // running instance has taken it; false when none answers within timeoutMs (it may
    // still be starting, so connecting is retried until then).
    bool handOver(const QString& file, int timeoutMs = 5000);

signals:
    // A later start handed this file over. Sent from the event loop, after the later start
    // has had its answer, so the receiver may show dialogs and wait.
    void fileHandedOver(const QString& file);

private:
    void acceptCallers();

    QString m_path;
    QString m_channel;
    int m_lockFd = -1;
    int m_listenFd = -1;
    QSocketNotifier* m_listening = nullptr;
};

}  // namespace velk
