#include "shell/MainLifecycle.h"

#include "window/DiaryGlobals.h"
#include "window/frmMain.h"
#include "window/KeepOnScreen.h"
#include "shell/StartupSteps.h"
#include "navigation/ui/frmCal.h"
#include "navigation/ui/ViewToggles.h"
#include "store/ui/EntryRescue.h"
#include "store/ui/FileCommands.h"
#include "store/ui/RecoveryRecorder.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QComboBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalBlocker>

namespace velk {

MainLifecycle::MainLifecycle(frmMain& window, DiaryGlobals& globals, ViewToggles& viewToggles,
                             RecoveryRecorder& recoveryRecorder)
    : f(window), g(globals), view(viewToggles), recovery(recoveryRecorder)
{
    setObjectName(QStringLiteral("MainLifecycle"));
    connect(&f, &frmMain::Unload, this, &MainLifecycle::Form_Unload);
    // The latest typing reaches the recovery record first, then the entry is saved while
    // the window can still stay open should that fail.
    f.setCloseCheck([this] {
        recovery.recordNow();
        return SaveEntryBeforeEnd(g);
    });
}

void MainLifecycle::Form_Load(const QString& commandLineFile)
{
    // Single instance: checked by runProgram before the window is made.
    g.LoadSettings();
    ShowReleaseNotesIfDue(g);
    ShowSplashIfWanted(g);
    g.InitTables();
    applyBarPreferences();
    labelRecentFiles();
    g.SetToday();
    fillFormatLists();
    fillNavigationLists();
    showListTexts();
    g.SetCommandState(0);
    placeWindow();
    // The tree's side follows TreeLeft in every layout, the first one included.
    switch (g.VelkState) {
    case 1: f.showMinimized(); break;
    case 2: f.showMaximized(); break;
    default: f.show(); break;
    }
    // The calendar window is made now, hidden, and shown when a diary opens.
    CalendarWindow(g).hide();
    g.EntryChanged = false;
    ReopenLastDiary(g, commandLineFile);
}

void MainLifecycle::applyBarPreferences()
{
    const qint16 shown[] = {g.Toolbar, g.FormatBar, g.NavBar, g.StatBar};
    for (int i = ViewItem::Toolbar; i <= ViewItem::StatusBar; ++i)
        if (shown[i] == 0 && f.mnuViewItem[i]->isChecked())
            view.mnuViewItem_Click(i);
    // The calendar item follows Calendar through the calendar's own toggle, which hides
    // the window, clears the mark, releases the button and sets Calendar back to 0.
    if (g.Calendar == 0) {
        g.Calendar = 1;
        ToggleCalendar(g);
    }
    if (g.ViewTree == 1) {
        g.ViewTree = 0;
        view.mnuViewItem_Click(ViewItem::TreeView);
    }
}

void MainLifecycle::labelRecentFiles()
{
    for (int i = RecentItem::First; i <= RecentItem::Last; ++i)
        f.RecentFile[i]->setText(RecentCaption(i, g.RecentFiles[i]));
}

void MainLifecycle::fillFormatLists()
{
    QStringList fonts = QFontDatabase::families(QFontDatabase::Any);
    fonts.sort(Qt::CaseInsensitive);
    fonts.removeDuplicates();
    {
        const QSignalBlocker block(f.Combo1);
        f.Combo1->clear();
        f.Combo1->addItems(fonts);
    }
    const QSignalBlocker block(f.Combo2);
    f.Combo2->clear();
    for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        f.Combo2->addItem(QString::number(size));
    f.Combo2->setCurrentIndex(3);
}

void MainLifecycle::fillNavigationLists()
{
    const QSignalBlocker block3(f.Combo3);
    const QSignalBlocker block5(f.Combo5);
    f.Combo3->clear();
    for (int m = 1; m <= 12; ++m)
        f.Combo3->addItem(g.MonthNames[m]);
    f.Combo5->clear();
    for (int y = g.CurrentYear - 20; y <= g.CurrentYear + 20; ++y)
        f.Combo5->addItem(QString::number(y));
}

void MainLifecycle::showListTexts()
{
    const QSignalBlocker b1(f.Combo1), b2(f.Combo2), b3(f.Combo3), b4(f.Combo4), b5(f.Combo5);
    f.Combo1->setEditText(g.FontName);
    f.Combo2->setEditText(QString::number(int(g.FontSize)));
    if (g.CurrentMonth >= 1 && g.CurrentMonth <= 12)
        f.Combo3->setEditText(g.MonthNames[g.CurrentMonth]);
    f.Combo4->setEditText(QString::number(g.CurrentDay));
    f.Combo5->setEditText(QString::number(g.CurrentYear));
}

void MainLifecycle::placeWindow()
{
    QRect saved(f.toPixelsX(g.Left), f.toPixelsY(g.Top), f.toPixelsX(g.Width), f.toPixelsY(g.Height));
    // A place saved on a screen that is no longer there would leave the window out of
    // sight: it then opens at the default place.
    bool visible = false;
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().intersects(saved))
            visible = true;
    if (!visible && !QGuiApplication::screens().isEmpty()) {
        const Preferences defaults;
        saved.moveTo(f.toPixelsX(defaults.Left), f.toPixelsY(defaults.Top));
    }
    // The saved place is the inner corner (see windowSnapshot).
    f.setGeometry(QRect(saved.topLeft(), saved.size().expandedTo(QSize(1, 1))));
    // Inside the screen's available area, with room for every bar and panel; once the
    // window manager has framed the window it is fitted again with that frame.
    FitOnScreen(f);
}

void MainLifecycle::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    // The latest typing reaches the recovery record first: should the save below fail,
    // the next open still offers it.
    recovery.recordNow();
    CloseDiaryForExit(g);
    ForgetClosedDiary(g);
    g.SaveSettings();
    // The other windows go with the main one, so nothing keeps the program running.
    UnloadOtherWindows(f);
}

void MainLifecycle::EndUnattended()
{
    g.Unattended = true;
    // A dialog or menu that is open runs its own event loop: it is closed, and the exit
    // steps run once that loop has returned to the program's own.
    bool closing = false;
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        closing = true;
    }
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        dialog->done(QDialog::Rejected);
        closing = true;
    }
    if (closing) {
        QTimer::singleShot(0, this, &MainLifecycle::EndUnattended);
        return;
    }
    Form_Unload();
    // Queued, so that the main loop ends even when the request came before it ran.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

}  // namespace velk
