#pragma once
// Locks a diary that has a password without the user asking: after LockIdle minutes
// without a key press or a mouse action in any of the program's windows, and when the
// desktop session locks (the screen saver's ActiveChanged signal on the session bus,
// where the desktop sends one, and logind's Lock for this login session on the system
// bus). Both start only once the window has painted: nothing
// of this runs before the user sees the program.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

namespace velk {

class DiaryGlobals;
class TrayAndLock;
class frmMain;

class AutoLock : public QObject {
    Q_OBJECT
public:
    AutoLock(frmMain& f, DiaryGlobals& g, TrayAndLock& tray);
    ~AutoLock() override;

    // Milliseconds since the last input; tests pin it.
    std::function<qint64()> idleMilliseconds = [this] { return m_lastInput.elapsed(); };

    // Locks when the diary has a password, LockIdle is set and the user has been away
    // that long, or a lock was waiting for a question to be answered. Runs every few
    // seconds.
    void checkIdle();

public slots:
    // The desktop's screen saver started (true) or ended.
    void screenSaverActiveChanged(bool active);
    // logind asked this login session to lock.
    void sessionLocked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void start();

    DiaryGlobals& g;
    TrayAndLock& tray;
    QTimer m_check;
    QElapsedTimer m_lastInput;
    bool m_lockWaiting = false;  // a lock waits for a question to be answered
};

}  // namespace velk
