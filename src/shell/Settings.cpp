// LoadSettings and SaveSettings: the preferences from the settings file at start, and
// back at an orderly exit together with what lives in the windows.
#include "shell/DiaryGlobals.h"
#include "shell/frmMain.h"

#include "navigation/calendar/frmCal.h"
#include "preferences/settings/PreferencesIO.h"
#include "preferences/settings/SettingsStore.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>

namespace velk {

namespace {

// Converts the primary screen's width from pixels to twips as pixels × 1440 / logical DPI; for
// example 1920 pixels at 96 DPI gives 1920 × 1440 / 96 = 28800. When there is no primary screen,
// 12000 is used.
int screenWidthTwips()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 12000;
    return qRound(screen->geometry().width() * 1440.0 / screen->logicalDotsPerInchX());
}

}  // namespace

void DiaryGlobals::LoadSettings()
{
    const SettingsStore store;
    loadPreferences(store, *this, screenWidthTwips());
}

// With no main window, only the calendar place from CalTop and CalLeft is filled; every other
// field keeps its WindowSnapshot default.
WindowSnapshot DiaryGlobals::windowSnapshot() const
{
    WindowSnapshot w;
    w.calTop = CalTop;
    w.calLeft = CalLeft;
    if (!main)
        return w;
    const frmMain& f = *main;
    // Minimized is tested first, so a window that is both minimized and maximized is saved as 1.
    // The codes are the ones Form_Load's switch on VelkState uses.
    w.state = f.isMinimized() ? 1 : f.isMaximized() ? 2 : 0;
    w.left = f.toTwipsX(f.x());
    w.top = f.toTwipsY(f.y());
    w.width = f.toTwipsX(f.width());
    w.height = f.toTwipsY(f.height());
    if (cal) {
        w.calLeft = f.toTwipsX(cal->x());
        w.calTop = f.toTwipsY(cal->y());
    }
    // The four bar items, by index 0 to 3, are stored in the same order applyBarPreferences reads
    // them back.
    w.toolbarChecked = f.mnuViewItem[0]->isChecked();
    w.formatBarChecked = f.mnuViewItem[1]->isChecked();
    w.navBarChecked = f.mnuViewItem[2]->isChecked();
    w.statBarChecked = f.mnuViewItem[3]->isChecked();
    return w;
}

// The window state is taken from the live windows at the moment of saving, so it must run while
// the main window still exists.
void DiaryGlobals::SaveSettings()
{
    SettingsStore store;
    savePreferences(store, *this, windowSnapshot());
}

}  // namespace velk
