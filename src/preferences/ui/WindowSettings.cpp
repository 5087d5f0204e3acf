// LoadSettings and SaveSettings: the preferences from the settings file at start, and
// back at an orderly exit together with what lives in the windows.
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"

#include "navigation/ui/frmCal.h"
#include "preferences/settings/PreferencesIO.h"
#include "preferences/settings/SettingsStore.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>

namespace velk {

namespace {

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
    CalendarPlaceSaved = !store.readString(QStringLiteral("Windows"), QStringLiteral("CalLeft")).isEmpty() &&
                         !store.readString(QStringLiteral("Windows"), QStringLiteral("CalTop")).isEmpty();
}

WindowSnapshot DiaryGlobals::windowSnapshot() const
{
    WindowSnapshot w;
    w.calTop = CalTop;
    w.calLeft = CalLeft;
    if (!main)
        return w;
    const frmMain& f = *main;
    w.state = f.isMinimized() ? 1 : f.isMaximized() ? 2 : 0;
    // The inner (client) corner, the kind of place the windows are restored to: the frame
    // is not known before the window manager has drawn it, so a frame corner saved and
    // then given back as the inner one would creep by the frame at every start.
    const QRect inner = f.geometry();
    w.left = f.toTwipsX(inner.x());
    w.top = f.toTwipsY(inner.y());
    w.width = f.toTwipsX(inner.width());
    w.height = f.toTwipsY(inner.height());
    if (cal) {
        w.calLeft = f.toTwipsX(cal->geometry().x());
        w.calTop = f.toTwipsY(cal->geometry().y());
    }
    w.toolbarChecked = f.mnuViewItem[ViewItem::Toolbar]->isChecked();
    w.formatBarChecked = f.mnuViewItem[ViewItem::FormatBar]->isChecked();
    w.navBarChecked = f.mnuViewItem[ViewItem::NavigationBar]->isChecked();
    w.statBarChecked = f.mnuViewItem[ViewItem::StatusBar]->isChecked();
    return w;
}

void DiaryGlobals::SaveSettings()
{
    SettingsStore store;
    savePreferences(store, *this, windowSnapshot());
}

}  // namespace velk
