// The main window as a window: its menus, bars, lists and panels, the two command states,
// and the View menu's toggles with the layout they drive.
#include "MainWindowFixture.h"
#include "TestEnv.h"

#include "navigation/ui/frmCal.h"
#include "navigation/ui/ViewToggles.h"
#include "preferences/settings/PreferencesIO.h"
#include "preferences/settings/SettingsStore.h"
#include "shell/MainLifecycle.h"
#include "editor/ui/frmPara.h"
#include "editor/ui/frmTabs.h"
#include "platform/ui/QtInteraction.h"
#include "store/ui/frmBack.h"
#include "store/ui/frmChng.h"
#include "store/ui/frmPass.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QDir>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace velk;
using velk::test::MainWorld;

namespace {

// A control by its name: "mnuFileItem_4", "Combo3", or "Toolbar1/save" for a button.
QObject* control(frmMain& f, const QString& name)
{
    // The slash form names a bar and a button key: "Toolbar1/save" finds the ToolBar called
    // "Toolbar1" and asks it for "save". An unknown bar gives nullptr, which the caller reports
    // with the name.
    if (name.contains(QLatin1Char('/'))) {
        const QStringList parts = name.split(QLatin1Char('/'));
        auto* bar = f.findChild<ToolBar*>(parts[0]);
        return bar ? bar->button(parts[1]) : nullptr;
    }
    // Actions are searched before widgets, so menu items resolve as actions; names such as
    // "Combo3" or "MainText1" fall through to the widget search.
    if (auto* a = f.findChild<QAction*>(name))
        return a;
    return f.findChild<QWidget*>(name);
}

bool enabled(QObject* o)
{
    // Anything that is not an action is cast to QWidget without a check, so this may only be given
    // what control() returns.
    if (auto* a = qobject_cast<QAction*>(o))
        return a->isEnabled();
    return static_cast<QWidget*>(o)->isEnabled();
}

// Sends the tree's drag, dropped at pos on target.
void dropTree(QWidget* target, QPoint pos)
{
    // The payload names the tree itself. The enter event goes first, as in a real drag, so
    // anything the receiver sets up when a drag enters is in place when the drop arrives.
    QMimeData mime;
    mime.setData(ViewToggles::treeDragFormat(), "TreeView1");
    QDragEnterEvent enter(pos, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(pos), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

}  // namespace

// Each test builds its own MainWorld, so window and global state never pass from one test to the
// next. The tests fall into four groups: the window's controls, the two command states, the View
// menu's layout, and start-up and saved settings.
class tst_frmmain : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { velk::test::enterTestMode(); }

    void menuItems_haveCaptionsAndShortcuts_data();
    void menuItems_haveCaptionsAndShortcuts();
    void menuArrays_nameEveryElement_data();
    void menuArrays_nameEveryElement();
    void menuBar_listsMenusInOrder();
    void toolbars_holdKeyedButtonsInOrder_data();
    void toolbars_holdKeyedButtonsInOrder();
    void toolbarButtons_havePicturesAndTips();
    void toolbarClick_leavesPressedStateToHandler();
    void statusBar_hasSevenPanels();
    void timers_tickAtTheirIntervals();
    void lists_typedTextIsNeverAdded();
    void lockPanels_followLockKeys();

    void commandState_followsTable_data();
    void commandState_followsTable();
    void commandState0_clearsDiaryState();
    void commandState0_hidesCalendar();
    void commandState1_findNextFollowsRememberedSearch();

    void viewBar_togglesStripAndMovesEditor_data();
    void viewBar_togglesStripAndMovesEditor();
    void viewStatusBar_givesEditorItsHeight();
    void viewTree_onLeft_placesEditorAndMargin();
    void treeDrop_movesTreeToDroppedSide_data();
    void treeDrop_movesTreeToDroppedSide();
    void narrowedWindow_keepsEveryButtonAndPanelInReach();
    void fixedDialogs_carryOnlyACloseButton();
    void navigationMenu_separatesNotePadFromTheSubmenus();

    void startUp_barPreferencesOff_hideBarsAndClearMarks();
    void startUp_viewTreeOn_showsTree();
    void saveSettings_writesBarsFromCheckMarks();
};

// Each row pairs an action's object name with its caption and shortcut. An empty QKeySequence
// means no shortcut at all, so a shortcut added to "Save Diary As" would fail its row. The indexes
// skip the slots that menuArrays_nameEveryElement lists as separators.
void tst_frmmain::menuItems_haveCaptionsAndShortcuts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");

    const QKeySequence none;
    QTest::newRow("new") << "mnuFileItem_0"
                         << "&New Diary..." << QKeySequence(Qt::CTRL | Qt::Key_N);
    QTest::newRow("open") << "mnuFileItem_1"
                          << "&Open Diary..." << QKeySequence(Qt::CTRL | Qt::Key_O);
    QTest::newRow("close") << "mnuFileItem_2"
                           << "&Close" << QKeySequence(Qt::CTRL | Qt::Key_W);
    QTest::newRow("save") << "mnuFileItem_4"
                          << "&Save" << QKeySequence(Qt::CTRL | Qt::Key_S);
    QTest::newRow("save as") << "mnuFileItem_5"
                             << "Save Diary &As..." << none;
    QTest::newRow("compact") << "mnuFileItem_8"
                             << "Compact &Database" << none;
    QTest::newRow("print") << "mnuFileItem_10"
                           << "&Print..." << QKeySequence(Qt::CTRL | Qt::Key_P);
    QTest::newRow("export") << "mnuFileItem_11"
                            << "&Export..." << none;
    QTest::newRow("import") << "mnuFileItem_12"
                            << "&Import..." << none;
    QTest::newRow("merge") << "mnuFileItem_13"
                           << "&Merge Diary..." << none;
    // A fresh world has no recent files, so the first recent item carries only its number and a
    // trailing space.
    QTest::newRow("recent 1") << "RecentFile_1"
                              << "&1 " << none;
    QTest::newRow("exit") << "mnuExitItem_1"
                          << "E&xit" << none;
    QTest::newRow("undo") << "mnuEditItem_0"
                          << "&Undo" << QKeySequence(Qt::CTRL | Qt::Key_Z);
    QTest::newRow("clear") << "mnuEditItem_5"
                           << "Cle&ar" << QKeySequence(Qt::Key_Delete);
    QTest::newRow("select all") << "mnuEditItem_6"
                                << "&Select A&ll" << QKeySequence(Qt::CTRL | Qt::Key_A);
    QTest::newRow("find") << "mnuEditItem_8"
                          << "&Find..." << QKeySequence(Qt::CTRL | Qt::Key_F);
    QTest::newRow("find next") << "mnuEditItem_9"
                               << "Find &Next" << QKeySequence(Qt::Key_F3);
    QTest::newRow("replace") << "mnuEditItem_10"
                             << "R&eplace..." << QKeySequence(Qt::CTRL | Qt::Key_H);
    QTest::newRow("notepad") << "mnuNavItem_0"
                             << "&NotePad" << none;
    QTest::newRow("calendar submenu") << "mnuNavItem_2"
                                      << "&Calendar" << none;
    QTest::newRow("previous month") << "mnuNavCalItem_0"
                                    << "Previous &Month" << none;
    QTest::newRow("next day") << "mnuNavCalItem_3"
                              << "Next D&ay" << none;
    QTest::newRow("next month") << "mnuNavCalItem_4"
                                << "Next M&onth" << none;
    QTest::newRow("last entry") << "mnuNavTreeItem_3"
                                << "&Last Entry" << none;
    QTest::newRow("navigation bar") << "mnuViewItem_2"
                                    << "&Navigation Bar" << none;
    QTest::newRow("tree view") << "mnuViewItem_5"
                               << "Tree&View" << none;
    QTest::newRow("options") << "mnuViewItem_7"
                             << "&Options..." << none;
    QTest::newRow("time") << "mnuInsertItem_0"
                          << "&Time" << QKeySequence(Qt::CTRL | Qt::Key_D);
    QTest::newRow("text file") << "mnuInsertItem_1"
                               << "Text &File..." << none;
    QTest::newRow("tabs") << "mnuFormatItem_3"
                          << "&Tabs..." << none;
    QTest::newRow("help topics") << "mnuHelpItem_0"
                                 << "&Help Topics" << QKeySequence(Qt::Key_F1);
    QTest::newRow("about") << "mnuHelpItem_3"
                           << "&About Velk Diary" << none;
    QTest::newRow("tray restore") << "mnuSysTrayItem_0"
                                  << "&Restore" << none;
    QTest::newRow("tray exit") << "mnuSysTrayItem_2"
                               << "E&xit" << none;
}

void tst_frmmain::menuItems_haveCaptionsAndShortcuts()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    MainWorld w;
    auto* item = w.f->findChild<QAction*>(name);
    QVERIFY2(item, qPrintable(name));
    QCOMPARE(item->text(), caption);
    QCOMPARE(item->shortcut(), shortcut);
}

// Each row gives an array's base name, how many numbered elements it must have, and which of their
// indexes are separators.
void tst_frmmain::menuArrays_nameEveryElement_data()
{
    QTest::addColumn<QString>("array");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("separators");

    QTest::newRow("File") << "mnuFileItem" << 14 << QList<int>{3, 7, 9};
    QTest::newRow("recent") << "RecentFile" << 5 << QList<int>{0};
    QTest::newRow("exit") << "mnuExitItem" << 2 << QList<int>{0};
    QTest::newRow("Edit") << "mnuEditItem" << 15 << QList<int>{1, 7, 11, 13};
    QTest::newRow("Navigation") << "mnuNavItem" << 4 << QList<int>{1};
    QTest::newRow("calendar steps") << "mnuNavCalItem" << 5 << QList<int>{};
    QTest::newRow("entry steps") << "mnuNavTreeItem" << 4 << QList<int>{};
    QTest::newRow("View") << "mnuViewItem" << 12 << QList<int>{6, 8};
    QTest::newRow("Insert") << "mnuInsertItem" << 5 << QList<int>{};
    QTest::newRow("Format") << "mnuFormatItem" << 7 << QList<int>{4};
    QTest::newRow("Help") << "mnuHelpItem" << 4 << QList<int>{2};
    QTest::newRow("tray") << "mnuSysTrayItem" << 3 << QList<int>{1};
}

// Probes base_0, base_1 and so on, and stops at the first missing name. A gap or an extra element
// changes the count, and the cap of 20 bounds the search. For File: _0 to _13 must exist, with
// only _3, _7 and _9 as separators.
void tst_frmmain::menuArrays_nameEveryElement()
{
    QFETCH(QString, array);
    QFETCH(int, count);
    QFETCH(QList<int>, separators);
    MainWorld w;
    int found = 0;
    for (int i = 0; i < 20; ++i) {
        auto* item = w.f->findChild<QAction*>(array + QLatin1Char('_') + QString::number(i));
        if (!item)
            break;
        ++found;
        // Each element must be a separator exactly when its index is listed, so a separator in the
        // wrong slot fails as well.
        QCOMPARE(item->isSeparator(), separators.contains(i));
    }
    QCOMPARE(found, count);
}

void tst_frmmain::menuBar_listsMenusInOrder()
{
    MainWorld w;
    QStringList titles;
    for (QAction* a : w.f->menuBar()->actions())
        titles << a->text();
    // Compared by caption, with the ampersands that mark each menu's access key.
    QCOMPARE(titles, (QStringList{"&File", "&Edit", "&Navigation", "&View", "&Insert", "F&ormat", "&Help"}));
    // The two submenus hang from the Navigation menu's items 2 and 3; the tray menu is
    // not in the bar.
    QCOMPARE(w.f->mnuNavItem[2]->menu(), w.f->mnuNavCal);
    QCOMPARE(w.f->mnuNavItem[3]->menu(), w.f->mnuNavTree);
    QVERIFY(!titles.contains(w.f->mnuSysTray->title()));
}

void tst_frmmain::toolbars_holdKeyedButtonsInOrder_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QStringList>("keys");

    QTest::newRow("Toolbar1") << "Toolbar1"
                              << QStringList{"new",  "open",  "save",     "print", "find", "cut",    "copy", "paste",
                                             "undo", "first", "previous", "next",  "last", "delete", "time", "help"};
    QTest::newRow("Toolbar2") << "Toolbar2" << QStringList{"combo1", "combo2", "bold",   "italic", "underline",
                                                           "color",  "left",   "center", "right",  "bullet"};
    QTest::newRow("Toolbar3") << "Toolbar3" << QStringList{"combo3", "combo4", "combo5", "rr",       "prev",    "today",
                                                           "next",   "ff",     "notes",  "calendar", "viewtree"};
}

// Separators carry no key, so only buttons and lists enter the ordered list. Each key must then
// also lead back through button() to the action of that name.
void tst_frmmain::toolbars_holdKeyedButtonsInOrder()
{
    QFETCH(QString, bar);
    QFETCH(QStringList, keys);
    MainWorld w;
    auto* toolbar = w.f->findChild<ToolBar*>(bar);
    QVERIFY(toolbar);
    QStringList found;
    for (QAction* a : toolbar->actions())
        if (!a->isSeparator())
            found << a->objectName();
    QCOMPARE(found, keys);
    for (const QString& key : keys)
        QCOMPARE(toolbar->button(key)->objectName(), key);
}

void tst_frmmain::toolbarButtons_havePicturesAndTips()
{
    MainWorld w;
    for (ToolBar* bar : {w.f->Toolbar1, w.f->Toolbar2, w.f->Toolbar3}) {
        for (QAction* a : bar->actions()) {
            // Entries whose key starts with "combo" are the bars' lists, and they are not expected
            // to carry a picture.
            if (a->isSeparator() || a->objectName().startsWith(QLatin1String("combo")))
                continue;
            // A picture missing from the resources gives an empty icon.
            QVERIFY2(!a->icon().pixmap(16, 16).isNull(), qPrintable(a->objectName()));
        }
    }
    QCOMPARE(w.f->Toolbar1->button("delete")->toolTip(), QStringLiteral("Delete"));
    QCOMPARE(w.f->Toolbar2->button("left")->toolTip(), QStringLiteral("Align Left"));
    QCOMPARE(w.f->Toolbar3->button("viewtree")->toolTip(), QStringLiteral("TreeView (toggle)"));
    QCOMPARE(w.f->Toolbar3->button("rr")->toolTip(), QStringLiteral("Jump One Month Previous"));
    // As the window is created: "left" pressed, "calendar" pressed.
    QCOMPARE(w.f->Toolbar2->value("left"), 1);
    QCOMPARE(w.f->Toolbar3->value("calendar"), 1);
    QCOMPARE(w.f->Toolbar3->value("notes"), 0);
}

// Checks that a click only reports itself: the bar emits ButtonClick with the action but does not
// change the button's value, so any pressed state comes from whoever handles the click.
void tst_frmmain::toolbarClick_leavesPressedStateToHandler()
{
    // A bar of its own, so that no handler of the program answers the click.
    ToolBar bar(QStringLiteral("TestBar"));
    QAction* button = bar.addButton(QStringLiteral("press"), QStringLiteral("Press"), QIcon(), true, true);
    QSignalSpy clicks(&bar, &ToolBar::ButtonClick);
    button->trigger();
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks[0][0].value<QAction*>(), button);
    // After one click the value is still 0; after setValue(1) and another click it is still 1, so
    // clicking never flips it.
    QCOMPARE(bar.value("press"), 0);

    bar.setValue("press", 1);
    button->trigger();
    QCOMPARE(clicks.size(), 2);
    QCOMPARE(bar.value("press"), 1);

    // The mixed state is a separate flag: setting it leaves the value at 1.
    bar.setMixedState("press", true);
    QVERIFY(bar.mixedState("press"));
    QCOMPARE(bar.value("press"), 1);
    bar.setMixedState("press", false);
    QVERIFY(!bar.mixedState("press"));

    // A disabled button is not clicked.
    bar.setButtonEnabled("press", false);
    button->trigger();
    QCOMPARE(clicks.size(), 2);
}

// Panels are numbered from 1 to 7. The first four have keys; panels 5 to 7 (date, CAPS, NUM) have
// empty keys and are reached only by number. A key with no panel gives nullptr.
void tst_frmmain::statusBar_hasSevenPanels()
{
    MainWorld w;
    StatusBar* bar = w.f->StatusBar1;
    QCOMPARE(bar->panelCount(), 7);
    const QStringList keys{"color", "created", "modified", "VelkTip", "", "", ""};
    for (int i = 1; i <= 7; ++i)
        QCOMPARE(bar->panel(i)->key(), keys[i - 1]);
    QCOMPARE(bar->panel("created")->text(), QStringLiteral("Created:"));
    QCOMPARE(bar->panel("modified")->text(), QStringLiteral("Modified:"));
    QCOMPARE(bar->panel("VelkTip")->text(), QStringLiteral("For Help, press F1"));
    // The test clock gives the date, shown as month/day/year without leading zeros.
    QCOMPARE(bar->panel(5)->text(), QStringLiteral("12/13/2026"));
    QCOMPARE(bar->panel(6)->text(), QStringLiteral("CAPS"));
    QCOMPARE(bar->panel(7)->text(), QStringLiteral("NUM"));
    QVERIFY(!bar->panel("color")->picture().isNull());
    QVERIFY(bar->panel("nothing") == nullptr);

    // The date panel follows the clock.
    w.clock.setToday(QDate(2027, 1, 2));
    // The date panel only changes when the indicators are refreshed. After the clock moves to 2
    // January 2027 and a refresh, it reads "1/2/2027".
    bar->refreshIndicators();
    QCOMPARE(bar->panel(5)->text(), QStringLiteral("1/2/2027"));

    QSignalSpy clicks(bar, &StatusBar::PanelClick);
    QTest::mouseClick(bar->panel("color"), Qt::LeftButton);
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks[0][0].value<StatusPanel*>(), bar->panel("color"));
}

void tst_frmmain::timers_tickAtTheirIntervals()
{
    MainWorld w;
    auto* t1 = w.f->findChild<QTimer*>("Timer1");
    auto* t2 = w.f->findChild<QTimer*>("Timer2");
    QVERIFY(t1 && t2);
    // Timer1 runs every 100 ms and Timer2 every 30 s, and both are already running once the window
    // is built.
    QCOMPARE(t1->interval(), 100);
    QCOMPARE(t2->interval(), 30000);
    QVERIFY(t1->isActive());
    QVERIFY(t2->isActive());
}

void tst_frmmain::lists_typedTextIsNeverAdded()
{
    MainWorld w;
    frmMain& f = *w.f;
    // State 1 enables the five lists (they are disabled in state 0, as the command-state table
    // shows), so the typed keys reach them.
    w.g.SetCommandState(1);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    for (QComboBox* list : {f.Combo1, f.Combo2, f.Combo3, f.Combo4, f.Combo5}) {
        QVERIFY(list->isEditable());
        const int count = list->count();
        list->lineEdit()->setFocus();
        list->lineEdit()->selectAll();
        // Return in an editable combo box would normally add the typed text as a new item. Here
        // the count must stay the same and the text must not be found, for each of the five lists.
        QTest::keyClicks(list->lineEdit(), QStringLiteral("Zzyzx 13"));
        QTest::keyClick(list->lineEdit(), Qt::Key_Return);
        QCOMPARE(list->count(), count);
        QVERIFY(list->findText(QStringLiteral("Zzyzx 13")) < 0);
    }
}

void tst_frmmain::lockPanels_followLockKeys()
{
    MainWorld w;
    frmMain& f = *w.f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    StatusBar* bar = f.StatusBar1;
    // The starting lock states come from the bar and differ from machine to machine, so each check
    // compares against them rather than against fixed values. A panel is greyed while its lock is
    // off.
    const bool caps = bar->capsLock();
    const bool num = bar->numLock();
    QCOMPARE(bar->panel(6)->greyed(), !caps);
    QCOMPARE(bar->panel(7)->greyed(), !num);

    // Where the platform cannot tell the lock states, the lock keys seen count.
    QTest::keyClick(f.windowHandle(), Qt::Key_CapsLock);
    QCOMPARE(bar->capsLock(), !caps);
    QCOMPARE(bar->panel(6)->greyed(), caps);
    QCOMPARE(bar->numLock(), num);
    QTest::keyClick(f.windowHandle(), Qt::Key_NumLock);
    QCOMPARE(bar->numLock(), !num);
    QCOMPARE(bar->panel(7)->greyed(), num);
    // A second Caps Lock brings the tracked state back to where it started, and Caps Lock never
    // changed the Num Lock state.
    QTest::keyClick(f.windowHandle(), Qt::Key_CapsLock);
    QCOMPARE(bar->capsLock(), caps);
}

// Each row names a control, then whether it is enabled in state 0 (no diary) and in state 1 (diary
// open). true,true marks controls the state never touches. false,false marks controls the state
// only ever switches off, which other code turns on.
void tst_frmmain::commandState_followsTable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("inState0");
    QTest::addColumn<bool>("inState1");

    // The row's tag is the control's name, so a failing row names the control it checks.
    auto row = [](const QString& name, bool s0, bool s1) { QTest::newRow(qPrintable(name)) << name << s0 << s1; };
    for (int i : {2, 4, 5, 6, 8, 10, 11, 12})
        row(QStringLiteral("mnuFileItem_%1").arg(i), false, true);
    row("mnuEditItem_8", false, true);
    // Never touched by the state: new, open, the recent items, exit.
    for (const char* n : {"mnuFileItem_0", "mnuFileItem_1", "RecentFile_1", "RecentFile_4", "mnuExitItem_1"})
        row(QLatin1String(n), true, true);
    // Select all, find next and replace are only ever switched off here; undo and the
    // clipboard items follow the editor.
    for (int i : {0, 2, 3, 4, 5, 6, 9, 10})
        row(QStringLiteral("mnuEditItem_%1").arg(i), false, false);
    for (int i : {0, 2, 3})
        row(QStringLiteral("mnuNavItem_%1").arg(i), false, true);
    for (int i : {4, 5})
        row(QStringLiteral("mnuViewItem_%1").arg(i), false, true);
    for (int i : {0, 1, 2, 3, 7})
        row(QStringLiteral("mnuViewItem_%1").arg(i), true, true);
    for (int i : {0, 1})
        row(QStringLiteral("mnuInsertItem_%1").arg(i), false, true);
    for (int i : {0, 1, 2, 3})
        row(QStringLiteral("mnuFormatItem_%1").arg(i), false, true);
    for (int i = 1; i <= 5; ++i)
        row(QStringLiteral("Combo%1").arg(i), false, true);
    row("MainText1", false, true);
    for (const char* k : {"save", "print", "find", "first", "previous", "next", "last", "time"})
        row(QStringLiteral("Toolbar1/") + QLatin1String(k), false, true);
    for (const char* k : {"new", "open", "help"})
        row(QStringLiteral("Toolbar1/") + QLatin1String(k), true, true);
    for (const char* k : {"cut", "copy", "paste", "undo", "delete"})
        row(QStringLiteral("Toolbar1/") + QLatin1String(k), false, false);
    for (const char* k : {"bold", "italic", "underline", "color", "left", "center", "right", "bullet"})
        row(QStringLiteral("Toolbar2/") + QLatin1String(k), false, true);
    for (const char* k : {"rr", "prev", "today", "next", "ff", "notes", "calendar", "viewtree"})
        row(QStringLiteral("Toolbar3/") + QLatin1String(k), false, true);
}

// Goes 0, then 1, then 0 again, so the last check proves that state 0 switches off what state 1
// switched on, not merely that the controls start disabled.
void tst_frmmain::commandState_followsTable()
{
    QFETCH(QString, name);
    QFETCH(bool, inState0);
    QFETCH(bool, inState1);
    MainWorld w;
    QObject* c = control(*w.f, name);
    QVERIFY2(c, qPrintable(name));

    w.g.SetCommandState(0);
    QCOMPARE(enabled(c), inState0);
    w.g.SetCommandState(1);
    QCOMPARE(enabled(c), inState1);
    w.g.SetCommandState(0);
    QCOMPARE(enabled(c), inState0);
}

void tst_frmmain::commandState0_clearsDiaryState()
{
    MainWorld w;
    frmMain& f = *w.f;
    // Builds an open diary's state by hand (title, path, password, text, tree nodes, pressed notes
    // button, enabled undo and delete) so that state 0 has something to clear.
    w.g.SetCommandState(1);
    f.setWindowTitle("Velk Diary - [diary.mdb]");
    w.g.DiaryPath = "/tmp/diary.mdb";
    w.g.DiaryPassword = velk::store::PasswordKey::fromPassword("secret");
    f.MainText1->setText("Dear diary");
    f.TreeView1->addNode(QString(), "root", "diary.mdb");
    f.TreeView1->addNode("root", "NotePad", "NotePad");
    f.Toolbar3->setValue("notes", 1);
    f.Toolbar1->setButtonEnabled("undo", true);
    f.Toolbar1->setButtonEnabled("delete", true);
    f.mnuEditItem[6]->setEnabled(true);
    f.mnuEditItem[10]->setEnabled(true);
    for (const char* key : {"color", "created", "modified"})
        QVERIFY(!f.StatusBar1->panel(key)->isHidden());

    QVERIFY(f.mnuFileItem[FileItem::Close]->isEnabled());
    w.g.SetCommandState(0);

    QVERIFY(!f.mnuFileItem[FileItem::Close]->isEnabled());
    // The title goes back to the program's name and version, with the diary's file name dropped.
    QCOMPARE(f.windowTitle(), QStringLiteral("Velk Diary v1.15"));
    // Only closing the diary forgets its path and password.
    QCOMPARE(w.g.DiaryPath, QStringLiteral("/tmp/diary.mdb"));
    QVERIFY(w.g.DiaryPassword.matches(QStringLiteral("secret")));
    QVERIFY(f.MainText1->toPlainText().isEmpty());
    // With no diary the editor is empty and painted grey, 0x808080.
    QCOMPARE(f.MainText1->BackColor(), qint32(0x808080));
    QCOMPARE(f.TreeView1->topLevelItemCount(), 0);
    QCOMPARE(f.TreeView1->nodeCount(), 0);
    QCOMPARE(f.Toolbar3->value("notes"), 0);
    QVERIFY(!f.Toolbar1->buttonEnabled("undo"));
    QVERIFY(!f.Toolbar1->buttonEnabled("delete"));
    QVERIFY(!f.mnuEditItem[6]->isEnabled());
    QVERIFY(!f.mnuEditItem[10]->isEnabled());
    for (const char* key : {"color", "created", "modified"})
        QVERIFY(f.StatusBar1->panel(key)->isHidden());
    // The created, modified and colour panels disappear with the diary, but the help tip panel
    // stays.
    QVERIFY(!f.StatusBar1->panel("VelkTip")->isHidden());
}

void tst_frmmain::commandState0_hidesCalendar()
{
    MainWorld w;
    // CalendarWindow returns the calendar window tied to this world's globals; shown in state 1,
    // it must be hidden when state 0 is entered.
    frmCal& cal = CalendarWindow(w.g);
    w.g.SetCommandState(1);
    cal.show();
    QVERIFY(cal.isVisible());
    w.g.SetCommandState(0);
    QVERIFY(!cal.isVisible());
}

void tst_frmmain::commandState1_findNextFollowsRememberedSearch()
{
    MainWorld w;
    // The value is handed unchanged to the editor's BackColor when state 1 is entered, as the next
    // check shows.
    w.g.BackColor = 0x00FFEEDD;  // stored as 0x00BBGGRR
    w.g.SetCommandState(1);
    // With no remembered search, Find Next stays off even with a diary open.
    QVERIFY(!w.f->mnuEditItem[9]->isEnabled());
    QCOMPARE(w.f->MainText1->BackColor(), qint32(0x00FFEEDD));

    w.g.SetCommandState(0);
    w.g.FindText = "word";
    // The search text is only looked at when state 1 is entered. Setting FindText and entering
    // state 1 again is what turns Find Next on.
    w.g.SetCommandState(1);
    QVERIFY(w.f->mnuEditItem[9]->isEnabled());
}

void tst_frmmain::viewBar_togglesStripAndMovesEditor_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("strip");
    QTest::newRow("toolbar") << 0 << "Picture1";
    QTest::newRow("format bar") << 1 << "Picture2";
    QTest::newRow("navigation bar") << 2 << "Picture3";
}

// Layout positions are kept in twips and converted with toPixelsY. Each strip takes 420 twips:
// with all three shown the editor starts at 1320 and the tree at 1300. Hiding any one moves them
// up to 900 and 880. Hiding the toolbar also moves the format strip up to 30.
void tst_frmmain::viewBar_togglesStripAndMovesEditor()
{
    QFETCH(int, index);
    QFETCH(QString, strip);
    MainWorld w;
    frmMain& f = *w.f;
    f.resize(600, 450);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    auto* picture = f.findChild<QWidget*>(strip);
    QVERIFY(picture);
    QVERIFY(picture->isVisible());
    QCOMPARE(f.MainText1->y(), f.toPixelsY(1320));
    QCOMPARE(f.TreeView1->y(), f.toPixelsY(1300));

    // The View items are checkable, so each trigger flips the check mark, and the strip and layout
    // follow it; the second trigger must bring back the first positions.
    f.mnuViewItem[index]->trigger();
    QVERIFY(!f.mnuViewItem[index]->isChecked());
    QVERIFY(!picture->isVisible());
    QCOMPARE(f.MainText1->y(), f.toPixelsY(900));
    QCOMPARE(f.TreeView1->y(), f.toPixelsY(880));
    // The strips below close up.
    if (index == 0)
        QCOMPARE(f.Picture2->y(), f.toPixelsY(30));

    f.mnuViewItem[index]->trigger();
    QVERIFY(f.mnuViewItem[index]->isChecked());
    QVERIFY(picture->isVisible());
    QCOMPARE(f.MainText1->y(), f.toPixelsY(1320));
}

void tst_frmmain::viewStatusBar_givesEditorItsHeight()
{
    MainWorld w;
    frmMain& f = *w.f;
    f.resize(600, 450);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const int withBar = f.MainText1->height();
    // QRect::bottom() is the last row inside the rectangle, so bottom()+1 is the first row below
    // the editor, which must be the status bar's top.
    QCOMPARE(f.MainText1->geometry().bottom() + 1, f.StatusBar1->y());

    f.mnuViewItem[3]->trigger();
    QVERIFY(!f.StatusBar1->isVisible());
    // Hiding the status bar gives the editor exactly the bar's height, and the editor then reaches
    // the client area's bottom.
    QCOMPARE(f.MainText1->height(), withBar + f.StatusBar1->height());
    QCOMPARE(f.MainText1->geometry().bottom() + 1, f.client()->height());

    f.mnuViewItem[3]->trigger();
    QVERIFY(f.StatusBar1->isVisible());
    QCOMPARE(f.MainText1->height(), withBar);
}

void tst_frmmain::viewTree_onLeft_placesEditorAndMargin()
{
    MainWorld w;
    frmMain& f = *w.f;
    // TreeLeft = 1 puts the tree on the left; state 1 enables the TreeView item, which state 0
    // disables.
    w.g.TreeLeft = 1;
    w.g.SetCommandState(1);
    // 9600 rather than the 8400 of the design: the window keeps room for every button
    // and panel (the arithmetic at 8400 is checked without widgets).
    f.resize(f.toPixelsX(9600), 450);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCOMPARE(f.innerWidthTwips(), 9600);
    QVERIFY(f.mnuViewItem[5]->isEnabled());

    f.mnuViewItem[5]->trigger();
    QCOMPARE(w.g.ViewTree, qint16(1));
    QVERIFY(f.mnuViewItem[5]->isChecked());
    QCOMPARE(f.Toolbar3->value("viewtree"), 1);
    QVERIFY(f.TreeView1->isVisible());
    QCOMPARE(f.TreeView1->x(), 0);
    // The tree keeps the room its captions need at the window's font, at least 1440.
    const int room = f.layoutInput().treeWidth - 15;
    QVERIFY(room >= 1440);
    QCOMPARE(f.MainText1->x(), f.toPixelsX(room));
    QCOMPARE(f.MainText1->width(), f.toPixelsX(9600) - f.toPixelsX(room));
    QCOMPARE(f.MainText1->RightMargin(), 9600 - room - 360);
    // The tree is 35 twips taller than the editor.
    QCOMPARE(f.TreeView1->height(), f.MainText1->height() + f.toPixelsY(35));

    f.mnuViewItem[5]->trigger();
    QCOMPARE(w.g.ViewTree, qint16(0));
    QVERIFY(!f.mnuViewItem[5]->isChecked());
    QCOMPARE(f.Toolbar3->value("viewtree"), 0);
    QVERIFY(!f.TreeView1->isVisible());
    QCOMPARE(f.MainText1->x(), 0);
    QCOMPARE(f.MainText1->width(), f.toPixelsX(9600));
    // With the tree gone, the margin is the full 9600 less the same 360: 9240.
    QCOMPARE(f.MainText1->RightMargin(), 9240);
}

// Each row gives the tree's starting side (1 is left), whether the drop lands on the editor or on
// the bare client area, the drop's x in twips, and the side expected afterwards. The middle of
// 9600 is 4800: drops at 5000, 6000 and 7000 put the tree on the right (0), and drops at 1500 and
// 3000 put it on the left (1).
void tst_frmmain::treeDrop_movesTreeToDroppedSide_data()
{
    QTest::addColumn<int>("treeLeft");
    QTest::addColumn<bool>("onEditor");
    QTest::addColumn<int>("xTwips");  // in the inner area, 9600 wide
    QTest::addColumn<int>("expectedTreeLeft");

    QTest::newRow("left, dropped right of the middle") << 1 << false << 6000 << 0;
    QTest::newRow("left, dropped on the editor right of the middle") << 1 << true << 5000 << 0;
    QTest::newRow("left, dropped left of the middle") << 1 << false << 3000 << 1;
    QTest::newRow("right, dropped left of the middle") << 0 << true << 1500 << 1;
    QTest::newRow("right, dropped right of the middle") << 0 << false << 7000 << 0;
}

void tst_frmmain::treeDrop_movesTreeToDroppedSide()
{
    QFETCH(int, treeLeft);
    QFETCH(bool, onEditor);
    QFETCH(int, xTwips);
    QFETCH(int, expectedTreeLeft);
    MainWorld w;
    frmMain& f = *w.f;
    w.g.TreeLeft = qint16(treeLeft);
    w.g.SetCommandState(1);
    f.resize(f.toPixelsX(9600), 450);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // The tree is shown first, so the drop has a visible tree to move.
    f.mnuViewItem[5]->trigger();

    QWidget* target = onEditor ? f.MainText1->viewport() : f.client();
    // The point is built in the client area's coordinates and then mapped into the target, so a
    // row means the same spot whether the editor's viewport or the client receives it. The y lies
    // 10 pixels below the editor's top, inside the editor's rows.
    const QPoint inInner(f.toPixelsX(xTwips), f.MainText1->y() + 10);
    dropTree(target, target->mapFrom(f.client(), inInner));

    QCOMPARE(w.g.TreeLeft, qint16(expectedTreeLeft));
    // On the left the tree starts at 0 and the editor after the tree's room. On the right the
    // editor starts at 0 and the tree begins where the editor ends.
    if (expectedTreeLeft) {
        QCOMPARE(f.TreeView1->x(), 0);
        QCOMPARE(f.MainText1->x(), f.toPixelsX(f.layoutInput().treeWidth - 15));
    } else {
        QCOMPARE(f.MainText1->x(), 0);
        QCOMPARE(f.TreeView1->x(), f.MainText1->width());
    }
}

void tst_frmmain::narrowedWindow_keepsEveryButtonAndPanelInReach()
{
    // Narrowed as far as it goes, with a diary open (every status panel shown), each bar
    // still shows its last button and no two panels overlap.
    MainWorld w;
    frmMain& f = *w.f;
    w.g.SetCommandState(1);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // 80 by 40 is below the smallest size the window allows. QTRY_COMPARE waits until the client
    // area settles at minimumInnerSize, because the window system applies the resize later, not
    // during the call.
    f.resize(80, 40);
    QTRY_COMPARE(f.client()->size(), f.minimumInnerSize());
    QVERIFY(f.MainText1->height() > 0);

    for (ToolBar* bar : {f.Toolbar1, f.Toolbar2, f.Toolbar3}) {
        const QList<QAction*> actions = bar->actions();
        QWidget* last = bar->widgetForAction(actions.last());
        QVERIFY(last && last->isVisible());
        // The last action's widget is mapped into the client area's coordinates, so the check
        // covers the whole button, not just its corner.
        const QRect inClient(last->mapTo(f.client(), QPoint(0, 0)), last->size());
        QVERIFY2(f.client()->rect().contains(inClient), qPrintable(bar->objectName()));
    }

    // An empty QRect intersects nothing, so the first panel passes the overlap check, and each
    // later panel is checked against the one before it.
    QRect previous;
    for (int n = 1; n <= f.StatusBar1->panelCount(); ++n) {
        StatusPanel* panel = f.StatusBar1->panel(n);
        QVERIFY(panel->isVisible());
        const QRect r = panel->geometry();
        // The tip panel takes what is left; every other panel keeps its width and text.
        const int needed = panel == f.StatusBar1->panel(QStringLiteral("VelkTip"))
                               ? panel->minimumWidth()
                               : std::max(panel->minimumWidth(), panel->minimumSizeHint().width());
        QVERIFY2(panel->width() >= needed, qPrintable(panel->objectName()));
        QVERIFY2(f.StatusBar1->rect().contains(r), qPrintable(panel->objectName()));
        QVERIFY2(!r.intersects(previous), qPrintable(panel->objectName()));
        previous = r;
    }
}

void tst_frmmain::fixedDialogs_carryOnlyACloseButton()
{
    // Flags that name the close button alone: named buttons are what the X11 platform
    // passes to the window manager; with none named it offers every function, and the
    // window manager adds minimise and maximise buttons.
    MainWorld w;
    QMessageBox box;
    // The message box is set up through PrepareMessageBox, so the flags checked are the ones that
    // function leaves on it.
    PrepareMessageBox(box, QStringLiteral("Error Opening Database"), QStringLiteral("Velk Diary"), MsgButtons::Ok,
                      MsgIcon::Information);
    frmPara para(w.g, *w.f);
    frmTabs tabs(w.g, *w.f);
    frmPass pass(w.g, w.f);
    frmChng change(w.g, w.f);
    frmBack back(w.g, QDir::tempPath(), w.f);
    for (QWidget* dialog : std::initializer_list<QWidget*>{&box, &para, &tabs, &pass, &change, &back}) {
        const Qt::WindowFlags flags = dialog->windowFlags();
        const QByteArray name = dialog->metaObject()->className();
        // Masking with WindowType_Mask keeps only the window type, which must be Dialog whatever
        // hints are added on top.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY2(flags.testFlag(Qt::CustomizeWindowHint), name);
        QVERIFY2(flags.testFlag(Qt::WindowCloseButtonHint), name);
        QVERIFY2(!flags.testFlag(Qt::WindowMinimizeButtonHint), name);
        QVERIFY2(!flags.testFlag(Qt::WindowMaximizeButtonHint), name);
    }
}

void tst_frmmain::navigationMenu_separatesNotePadFromTheSubmenus()
{
    MainWorld w;
    // The four entries are NotePad, a separator at index 1 (matching the separator
    // menuArrays_nameEveryElement expects in mnuNavItem), and the two submenu items.
    QMenu* menu = w.f->mnuNav;
    const QList<QAction*> items = menu->actions();
    QCOMPARE(items.size(), 4);
    QCOMPARE(items[0], w.f->mnuNavItem[NavItem::NotePad]);
    QVERIFY(items[1]->isSeparator());
    QCOMPARE(items[2], w.f->mnuNavItem[NavItem::Calendar]);
    QCOMPARE(items[3], w.f->mnuNavItem[NavItem::TreeView]);
    // Drawn: the separator takes room between the two items, in the diary's state as in
    // the state without a diary.
    for (int state : {0, 1}) {
        w.g.SetCommandState(qint16(state));
        // The menu is opened for real, because actionGeometry only gives laid-out rectangles for a
        // shown menu. QTRY_VERIFY waits for it to appear, and each pass hides it again before the
        // next state.
        menu->popup(QPoint(0, 0));
        QTRY_VERIFY(menu->isVisible());
        const QRect line = menu->actionGeometry(items[1]);
        QVERIFY(line.height() > 0);
        QVERIFY(line.top() >= menu->actionGeometry(items[0]).bottom());
        QVERIFY(line.bottom() <= menu->actionGeometry(items[2]).top());
        menu->hide();
    }
}

void tst_frmmain::startUp_barPreferencesOff_hideBarsAndClearMarks()
{
    MainWorld w;
    frmMain& f = *w.f;
    w.g.Toolbar = 0;
    w.g.FormatBar = 0;
    w.g.NavBar = 0;
    w.g.StatBar = 0;
    w.g.Calendar = 0;
    // applyBarPreferences is what turns the zeroed preferences into hidden strips and cleared
    // check marks. It runs before the window is shown.
    w.window->lifecycle.applyBarPreferences();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    for (int i = 0; i < 5; ++i)
        QVERIFY(!f.mnuViewItem[i]->isChecked());
    QCOMPARE(w.g.Calendar, qint16(0));
    QCOMPARE(f.Toolbar3->value("calendar"), 0);
    // The calendar window still exists with its preference off; it is only hidden.
    QVERIFY(w.g.cal && !w.g.cal->isVisible());
    QVERIFY(!f.Picture1->isVisible());
    QVERIFY(!f.Picture2->isVisible());
    QVERIFY(!f.Picture3->isVisible());
    QVERIFY(!f.StatusBar1->isVisible());
    // All three 420-twip strips are hidden, so the editor moves up from 1320 to 60 twips, and
    // without the status bar it reaches the client area's bottom.
    QCOMPARE(f.MainText1->y(), f.toPixelsY(60));
    QCOMPARE(f.MainText1->geometry().bottom() + 1, f.client()->height());
}

void tst_frmmain::startUp_viewTreeOn_showsTree()
{
    MainWorld w;
    frmMain& f = *w.f;
    w.g.ViewTree = 1;
    w.window->lifecycle.applyBarPreferences();
    QCOMPARE(w.g.ViewTree, qint16(1));
    QVERIFY(f.mnuViewItem[5]->isChecked());
    QCOMPARE(f.Toolbar3->value("viewtree"), 1);
    // isHidden rather than isVisible, because the window is never shown here and an unshown
    // window's children are not visible.
    QVERIFY(!f.TreeView1->isHidden());
}

void tst_frmmain::saveSettings_writesBarsFromCheckMarks()
{
    QTemporaryDir home;
    // XDG_CONFIG_HOME points at a temporary directory, so the saved settings land there instead of
    // the user's own.
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    {
        MainWorld w;
        // The window starts with every bar checked, so one trigger each turns the toolbar and the
        // navigation bar off. The format bar and status bar stay checked and are saved as "1".
        w.f->mnuViewItem[0]->trigger();  // toolbar off
        w.f->mnuViewItem[2]->trigger();  // navigation bar off
        w.g.ViewTree = 1;
        w.g.SaveSettings();
    }
    const SettingsStore store;
    QCOMPARE(store.readString(u"Options", u"ToolBar"), QStringLiteral("0"));
    QCOMPARE(store.readString(u"Options", u"FormatBar"), QStringLiteral("1"));
    QCOMPARE(store.readString(u"Options", u"NavBar"), QStringLiteral("0"));
    QCOMPARE(store.readString(u"Options", u"StatBar"), QStringLiteral("1"));
    QCOMPARE(store.readString(u"Options", u"ViewTree"), QStringLiteral("1"));

    // A new world loading the same file must get back the values that were written.
    MainWorld again;
    again.g.LoadSettings();
    QCOMPARE(again.g.Toolbar, qint16(0));
    QCOMPARE(again.g.NavBar, qint16(0));
    QCOMPARE(again.g.ViewTree, qint16(1));
}

QTEST_MAIN(tst_frmmain)
#include "tst_frmmain.moc"
