#pragma once
// The minimise and restore steps of the main window: to the system tray with MinTray,
// the calendar hidden with the window, the diary locked with LockMin and a password (or
// when idle, or when the desktop locks), and on the way back the password asked for
// before anything of the diary shows. While locked no window of the program shows.
#include "window/frmMain.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>
#include <functional>

namespace velk {

class DiaryGlobals;

class TrayAndLock : public QObject, public WindowStateSteps {
    Q_OBJECT
public:
    TrayAndLock(frmMain& f, DiaryGlobals& g);
    ~TrayAndLock() override;

    // Where the desktop has a system tray; tests pin it.
    std::function<bool()> trayAvailable = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };

    void Minimized() override;
    bool Restored() override;

    // Locks a diary that has a password now (idle, the desktop locked): every window of
    // the program hides, the main window goes to the task bar or the tray, and bringing
    // it back asks for the password. Nothing when there is no password or it is locked.
    // False when it must wait: a message box waits for its answer (the words it asks
    // about would be lost if it were closed); the caller tries again later.
    bool LockDiary();

    // The tray icon's events: a double-click restores; the right button's menu is the
    // form's mnuSysTray, "E&xit" its default item.
    void TrayIcon_Activated(QSystemTrayIcon::ActivationReason reason);
    void mnuSysTrayItem_Click(int Index);

    // The tray icon as the user would see it.
    bool trayIconShown() const { return m_iconShown; }
    QString trayIconTip() const { return m_tip; }

    // The tip panel's note where minimising to the tray cannot work.
    static QString noTrayNote();

private:
    void AddTrayIcon(const QString& tip);
    void RemoveTrayIcon();
    void hideDiary(bool hidden);
    void lock();
    // Hides every other window of the program (a modal one is cancelled), keeping the
    // modeless ones to show again once the password was given.
    void hideOtherWindows();
    void showHiddenWindows();
    // The unlock prompt (a wrong password there waits a little longer each time).
    void askForPassword();

    frmMain& f;
    DiaryGlobals& g;
    QSystemTrayIcon* m_icon = nullptr;
    bool m_iconShown = false;
    QString m_tip;
    bool m_prompting = false;
    QList<QPointer<QWidget>> m_hiddenWhileLocked;
    bool m_toldNoTray = false;
};

}  // namespace velk
