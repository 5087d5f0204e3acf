#include "shell/HandedOverFiles.h"

#include "preferences/ui/TrayAndLock.h"
#include "store/ui/FileCommands.h"
#include "window/DiaryGlobals.h"
#include "window/MenuIndex.h"
#include "window/frmMain.h"

#include <QApplication>

namespace velk {

HandedOverFiles::HandedOverFiles(frmMain& form, DiaryGlobals& globals, TrayAndLock& trayAndLock)
    : f(form), g(globals), tray(trayAndLock)
{
    m_retry.setInterval(250);
    connect(&m_retry, &QTimer::timeout, this, &HandedOverFiles::openWhenFree);
}

void HandedOverFiles::open(const QString& file)
{
    // The latest request wins: the user asked for that diary last.
    m_pending = file;
    if (f.isHidden() || f.isMinimized()) {
        // From the tray or the task bar, through the steps that ask for the password of a
        // locked diary.
        tray.mnuSysTrayItem_Click(SysTrayItem::Restore);
    }
    f.raise();
    f.activateWindow();
    openWhenFree();
}

void HandedOverFiles::openWhenFree()
{
    if (m_pending.isEmpty()) {
        m_retry.stop();
        return;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
        m_retry.start();
        return;
    }
    // Still locked (the password was not given): the diary on show stays hidden and closed
    // to others, and the handed file waits until the diary is unlocked.
    if (g.DiaryLocked) {
        m_retry.start();
        return;
    }
    m_retry.stop();
    const QString file = m_pending;
    m_pending.clear();
    OpenDiaryAt(g, file);
}

}  // namespace velk
