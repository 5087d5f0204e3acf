#include "preferences/ui/TrayAndLock.h"

#include "navigation/ui/frmCal.h"
#include "preferences/desktop/DesktopRules.h"
#include "preferences/ui/frmSplash.h"
#include "store/ui/frmPass.h"
#include "window/DiaryGlobals.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>

#include <utility>

namespace velk {

TrayAndLock::TrayAndLock(frmMain& form, DiaryGlobals& globals) : f(form), g(globals)
{
    f.setWindowStateSteps(this);
    f.mnuSysTray->setDefaultAction(f.mnuSysTrayItem[SysTrayItem::Exit]);
    for (int i : {SysTrayItem::Restore, SysTrayItem::Exit})
        frmMain::onClick(f.mnuSysTrayItem[i], this, [this, i] { mnuSysTrayItem_Click(i); });
}

TrayAndLock::~TrayAndLock()
{
    f.setWindowStateSteps(nullptr);
    delete m_icon;
}

QString TrayAndLock::noTrayNote()
{
    return tr("No system tray here: minimized to the task bar");
}

void TrayAndLock::Minimized()
{
    if (g.MinTray == 1) {
        CloseSplash();
        if (trayAvailable()) {
            f.hide();
            AddTrayIcon(trayTip(f.windowTitle()));
        } else if (!m_toldNoTray) {
            // Hiding the window with no tray to bring it back would lose it: it stays in
            // the task bar, and the user is told once why.
            m_toldNoTray = true;
            if (StatusPanel* tip = f.StatusBar1->panel(QStringLiteral("VelkTip")))
                tip->setText(noTrayNote());
        }
    }
    if (g.cal)
        g.cal->hide();
    if (!g.DiaryPassword.isEmpty() && g.LockMin != 0)
        lock();
}

bool TrayAndLock::LockDiary()
{
    if (g.DiaryPassword.isEmpty() || g.DiaryPath.isEmpty() || g.DiaryLocked)
        return true;
    // A question on screen ("Save Changes to ...?") waits for its answer: closing it
    // would give the words up. The lock comes once it is answered.
    if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        return false;
    lock();
    // Through the minimise steps, so the tray takes the window when MinTray says so.
    if (!f.isMinimized())
        f.setWindowState(f.windowState() | Qt::WindowMinimized);
    return true;
}

void TrayAndLock::lock()
{
    g.DiaryLocked = true;
    hideDiary(true);
    hideOtherWindows();
}

void TrayAndLock::hideOtherWindows()
{
    CloseSplash();
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        if (w == &f || !w->isVisible() || !w->isWindow())
            continue;
        const Qt::WindowType type = w->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen)
            continue;
        auto* dialog = qobject_cast<QDialog*>(w);
        if (dialog && dialog->isModal()) {
            // Its caller waits on it: cancelled, it returns, and nothing it would have
            // done with the diary happens.
            dialog->reject();
            continue;
        }
        if (w != static_cast<QWidget*>(g.cal))  // the calendar follows its own preference
            m_hiddenWhileLocked.append(w);
        w->hide();
    }
}

void TrayAndLock::showHiddenWindows()
{
    const auto windows = std::exchange(m_hiddenWhileLocked, {});
    for (const QPointer<QWidget>& w : windows) {
        if (w)
            w->show();
    }
}

bool TrayAndLock::Restored()
{
    if (g.DiaryPath.isEmpty())
        return true;
    if (g.DiaryLocked) {
        if (m_prompting)
            return false;
        m_prompting = true;
        f.hide();
        askForPassword();
        m_prompting = false;
        if (g.DiaryLocked) {
            f.setWindowState(f.windowState() | Qt::WindowMinimized);
            f.show();
            return false;
        }
        hideDiary(false);
        f.show();
        showHiddenWindows();
    }
    if (g.DiaryLocked)
        return false;
    if (g.Calendar == 1 && !g.inNotepadMode())
        CalendarWindow(g).show();
    return true;
}

void TrayAndLock::askForPassword()
{
    frmPass prompt(g);
    g.ui.exec(prompt);
}

void TrayAndLock::hideDiary(bool hidden)
{
    // While locked nothing of the entry shows, not even in the task bar's preview.
    f.client()->setVisible(!hidden);
}

void TrayAndLock::AddTrayIcon(const QString& tip)
{
    if (!m_icon) {
        m_icon = new QSystemTrayIcon(f.windowIcon());
        m_icon->setContextMenu(f.mnuSysTray);
        connect(m_icon, &QSystemTrayIcon::activated, this, &TrayAndLock::TrayIcon_Activated);
    }
    m_icon->setToolTip(tip);
    m_icon->show();
    m_iconShown = true;
    m_tip = tip;
}

void TrayAndLock::RemoveTrayIcon()
{
    if (m_icon)
        m_icon->hide();
    m_iconShown = false;
    m_tip.clear();
}

void TrayAndLock::TrayIcon_Activated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::DoubleClick)
        mnuSysTrayItem_Click(SysTrayItem::Restore);
}

void TrayAndLock::mnuSysTrayItem_Click(int Index)
{
    if (Index == SysTrayItem::Restore) {
        RemoveTrayIcon();
        f.setWindowState(f.windowState() & ~Qt::WindowMinimized);
        f.show();
    } else if (Index == SysTrayItem::Exit) {
        RemoveTrayIcon();
        f.close();
    }
}

}  // namespace velk
