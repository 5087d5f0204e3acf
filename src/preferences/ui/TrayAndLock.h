#pragma once
// The minimise and restore steps of the main window: to the system tray with MinTray,
// the calendar hidden with the window, the diary locked with LockMin and a password,
// and on the way back the password asked for before anything of the diary shows.
#include "window/frmMain.h"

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

    frmMain& f;
    DiaryGlobals& g;
    QSystemTrayIcon* m_icon = nullptr;
    bool m_iconShown = false;
    QString m_tip;
    bool m_prompting = false;
    bool m_toldNoTray = false;
};

}  // namespace velk
