// Moving through a diary on the real main window: the navigation bar's steps and lists,
// the entry tree and its entry steps, and notepad mode.
#include "MainWindowFixture.h"
#include "TestEnv.h"
#include "navigation/DateSteps.h"
#include "navigation/EntryNodeKeys.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QStyle>

using namespace velk;
using velk::test::NavWorld;

namespace {

// Collects the column-0 text of each direct child, in tree order. A null node gives an empty list,
// because the loop tests node before every access, so a tree node that is missing compares as an
// empty list instead of crashing.
QStringList childTexts(QTreeWidgetItem* node)
{
    QStringList texts;
    for (int i = 0; node && i < node->childCount(); ++i)
        texts << node->child(i)->text(0);
    return texts;
}

// The three entries of the tree's example diary.
const QList<test::SeedEntry> ThreeEntries = {
    {"1998/03/05", "fifth of March"}, {"1998/03/20", "twentieth of March"}, {"1999/01/02", "second of January"}};

}  // namespace

// Every test slot builds its own NavWorld. Almost all of them open a diary file written by
// diaryWith, so no slot sees the entries or tree of another.
class tst_navsteps : public QObject {
    Q_OBJECT
private:
    // One temporary directory for the whole test object. Every diary written by diaryWith lands
    // here and stays until the object is destroyed at the end of the run.
    QTemporaryDir dir;
    // Only ever incremented, so generated names never repeat across slots or data rows.
    int made = 0;

    // Writes a diary holding the given seed entries with test::makeDiary and returns its path.
    // With no name, made is incremented before use, so the first call writes "d1.mdb", the next
    // "d2.mdb".
    QString diaryWith(const QList<test::SeedEntry>& entries, const QString& name = QString())
    {
        const QString path = dir.filePath(name.isEmpty() ? QStringLiteral("d%1.mdb").arg(++made) : name);
        test::makeDiary(path, entries);
        return path;
    }

private Q_SLOTS:
    // Runs once before any slot. If the temporary directory could not be created, QVERIFY stops
    // the run here, because every diaryWith call depends on it.
    void initTestCase()
    {
        test::enterTestMode();
        QVERIFY(dir.isValid());
    }

    // ---- date steps -------------------------------------------------------------------

    void dateStep_movesAndListsFollow_data()
    {
        // For "menu" the index picks mnuNavCalItem[index]. For any other route the key names a
        // Toolbar3 button and the index is not read. The rows pair them as 0 previous month, 1
        // previous day, 2 today, 3 next day, 4 next month.
        QTest::addColumn<QString>("route");  // "menu" or the navigation bar's button key
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");  // (29 February 1900 is no QDate)
        // The number of items the day list must hold for the target month, for example 28 for
        // February 1999.
        QTest::addColumn<int>("dayListCount");
        // The first of the 41 listed years, always the target year minus 20: 1999 gives 1979.
        QTest::addColumn<int>("firstListedYear");

        // Stepping a month from the 31st clamps the day to the last day of the new month: February
        // 1999 has 28 days, so the day becomes the 28th.
        QTest::newRow("31 Jan, next month: 28 Feb") << "menu" << 4 << "1999/01/31"
                                                    << "1999/02/28" << 28 << 1979;
        QTest::newRow("31 Jan 2004, ff: 29 Feb") << "ff" << 4 << "2004/01/31"
                                                 << "2004/02/29" << 29 << 1984;
        QTest::newRow("31 May, previous month: 30 Apr") << "menu" << 0 << "1998/05/31"
                                                        << "1998/04/30" << 30 << 1978;
        QTest::newRow("1 Mar 2000, prev: 29 Feb") << "prev" << 1 << "2000/03/01"
                                                  << "2000/02/29" << 29 << 1980;
        // The diary's calendar counts 1900 as a leap year, so the previous day from 1 March is 29
        // February and the day list holds 29 items.
        QTest::newRow("1 Mar 1900, previous day: 29 Feb") << "menu" << 1 << "1900/03/01"
                                                          << "1900/02/29" << 29 << 1880;
        // Crossing the year boundary also rebuilds the year list: January gives 31 days, and the
        // years run from 1980 to 2020.
        QTest::newRow("31 Dec 1999, next: 1 Jan 2000") << "next" << 3 << "1999/12/31"
                                                       << "2000/01/01" << 31 << 1980;
        // At the edge of the year range the month step wraps within the same year instead of
        // leaving it. The year list is not cut at 1000: it starts at 980, which is 1000 minus 20.
        QTest::newRow("January 1000, rr: December 1000") << "rr" << 0 << "1000/01/15"
                                                         << "1000/12/15" << 31 << 980;
        QTest::newRow("December 9999, next month: January 9999") << "menu" << 4 << "9999/12/15"
                                                                 << "9999/01/15" << 31 << 9979;
        // Expects today to be 2026/12/13 during the test run, whatever the starting date.
        QTest::newRow("today") << "today" << 2 << "1998/06/06"
                               << "2026/12/13" << 31 << 2006;
    }

    // Opens an empty diary and moves to from, then takes the step. It checks the date key both on
    // screen and in the shared state, then checks that all three lists follow it, and that no
    // message was shown.
    void dateStep_movesAndListsFollow()
    {
        QFETCH(QString, route);
        QFETCH(int, index);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, dayListCount);
        QFETCH(int, firstListedYear);

        NavWorld w;
        QVERIFY(w.open(diaryWith({})));
        w.go(from);
        if (route == QLatin1String("menu"))
            w.f->mnuNavCalItem[index]->trigger();
        else
            w.f->Toolbar3->button(route)->trigger();

        // The key is split with ParseDateKey rather than QDate, so a target such as 1900/02/29,
        // which QDate rejects, can still be checked field by field.
        const DateKeyParts expected = ParseDateKey(to);
        QCOMPARE(w.dateKey(), to);
        QCOMPARE(w.g.CurrentDateKey, to);
        QCOMPARE(w.f->Combo3->currentIndex(), expected.month - 1);
        // MonthNames is indexed by month number here, so February reads MonthNames[2].
        QCOMPARE(w.f->Combo3->currentText(), w.g.MonthNames[size_t(expected.month)]);
        QCOMPARE(w.f->Combo4->count(), dayListCount);
        QCOMPARE(w.f->Combo4->currentIndex(), expected.day - 1);
        // The year list always has 41 entries: 20 years before the current one, the current year
        // itself at index 20, and 20 years after.
        QCOMPARE(w.f->Combo5->count(), 41);
        QCOMPARE(w.f->Combo5->itemText(0), QString::number(firstListedYear));
        QCOMPARE(w.f->Combo5->itemText(40), QString::number(firstListedYear + 40));
        QCOMPARE(w.f->Combo5->currentIndex(), 20);
        QCOMPARE(w.f->Combo5->currentText(), QString::number(expected.year));
        // A date step must not raise any message box, not even a question about saving.
        QVERIFY(w.ui.messages().isEmpty());
    }

    // Previous day on the first day of year 1000 and next day on the last day of 9999: the two
    // ends of the year range, which chooseYear below also holds to.
    void dayStepAtYearLimit_changesAndSavesNothing_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QDate>("at");
        QTest::newRow("1 January 1000, previous day") << 1 << QDate(1000, 1, 1);
        QTest::newRow("31 December 9999, next day") << 3 << QDate(9999, 12, 31);
    }

    // At the limit the step is refused before anything is saved. The date, the typed text and the
    // unsaved flag all stay as they were, and the diary gains no entry.
    void dayStepAtYearLimit_changesAndSavesNothing()
    {
        QFETCH(int, index);
        QFETCH(QDate, at);
        NavWorld w;
        QVERIFY(w.open(diaryWith({{"1998/03/05", "kept"}})));
        w.go(at.year(), at.month(), at.day());
        w.g.AutoSave = 0;  // a save would ask first
        w.type(QStringLiteral("typed at the limit"));
        // Counted after typing but before the step, so an equal count afterwards shows the step
        // stored nothing.
        const int before = w.entryCount();

        w.f->mnuNavCalItem[index]->trigger();

        // The date held in the separate year, month and day fields must also be unchanged, not
        // only the key.
        QCOMPARE(QDate(w.g.CurrentYear, w.g.CurrentMonth, w.g.CurrentDay), at);
        QCOMPARE(w.g.CurrentDateKey, store::DateKey(at));
        QVERIFY(w.g.EntryChanged);  // nothing was saved or reloaded
        QCOMPARE(w.shown(), QStringLiteral("typed at the limit"));
        QCOMPARE(w.entryCount(), before);
        QVERIFY(w.ui.messages().isEmpty());
    }

    // The chosen year is the current year minus 20 plus the list index, held between 1000 and
    // 9999. For 1998 with index 32: 1978 + 32 = 2010. For 1005 with index 5: 985 + 5 = 990, held
    // at 1000. For 9990 with index 35: 9970 + 35 = 10005, held at 9999.
    void chooseYear_makesItCurrentAndListsAroundIt_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("entry");  // index in the year list
        QTest::addColumn<int>("chosen");
        QTest::newRow("2010 while 1998 is current") << 1998 << 32 << 2010;
        QTest::newRow("the last entry") << 1998 << 40 << 2018;
        QTest::newRow("the first entry") << 1998 << 0 << 1978;
        QTest::newRow("the current year itself") << 1998 << 20 << 1998;
        QTest::newRow("a listed year below 1000 holds at 1000") << 1005 << 5 << 1000;
        QTest::newRow("a listed year above 9999 holds at 9999") << 9990 << 35 << 9999;
    }

    // Checks that choosing a year keeps the month and day, then rebuilds the list centred on the
    // chosen year.
    void chooseYear_makesItCurrentAndListsAroundIt()
    {
        QFETCH(int, current);
        QFETCH(int, entry);
        QFETCH(int, chosen);
        NavWorld w;
        QVERIFY(w.open(diaryWith({})));
        w.go(current, 6, 15);

        w.f->Combo5->setCurrentIndex(entry);
        // setCurrentIndex does not emit activated in Qt, and the window reacts to activated, so
        // the signal is emitted by hand to act as a user's choice.
        emit w.f->Combo5->activated(entry);

        QCOMPARE(int(w.g.CurrentYear), chosen);
        QCOMPARE(w.g.CurrentDateKey, store::DateKey(chosen, 6, 15));
        QCOMPARE(w.f->Combo5->count(), 41);
        QCOMPARE(w.f->Combo5->itemText(0), QString::number(chosen - 20));
        // The list is not cut at 9999: with 9999 chosen, the last item reads 10019.
        QCOMPARE(w.f->Combo5->itemText(40), QString::number(chosen + 20));
        QCOMPARE(w.f->Combo5->currentIndex(), 20);
        QCOMPARE(w.f->Combo5->currentText(), QString::number(chosen));
    }

    // Starting on 30 January, choosing February must land on February's last day: 28 in 2001, 29
    // in 2004, and 29 in 1900 under the diary's leap-year rule.
    void chooseFebruaryOnThe30th_clampsTheDay_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("lastDay");
        QTest::newRow("2001") << 2001 << 28;
        QTest::newRow("2004") << 2004 << 29;
        QTest::newRow("1900") << 1900 << 29;
    }

    void chooseFebruaryOnThe30th_clampsTheDay()
    {
        QFETCH(int, year);
        QFETCH(int, lastDay);
        NavWorld w;
        QVERIFY(w.open(diaryWith({})));
        w.go(year, 1, 30);

        // Month list index 1 is February, since the index is the month minus one.
        w.f->Combo3->setCurrentIndex(1);
        emit w.f->Combo3->activated(1);

        QCOMPARE(QDate(w.g.CurrentYear, w.g.CurrentMonth, w.g.CurrentDay), QDate(year, 2, lastDay));
        QCOMPARE(w.f->Combo4->count(), lastDay);
        QCOMPARE(w.f->Combo4->currentIndex(), lastDay - 1);
        QCOMPARE(w.f->Combo3->currentText(), QStringLiteral("February"));
    }

    // Day list index 4 is the 5th. Moving from 20 March to the 5th loads that day's stored entry
    // into the editor.
    void chooseDay_goesThere()
    {
        NavWorld w;
        QVERIFY(w.open(diaryWith({{"1998/03/05", "fifth of March"}})));
        w.go(1998, 3, 20);
        w.f->Combo4->setCurrentIndex(4);
        emit w.f->Combo4->activated(4);
        QCOMPARE(w.g.CurrentDateKey, QStringLiteral("1998/03/05"));
        QCOMPARE(w.shown(), QStringLiteral("fifth of March"));
    }

    // Typed text and Enter move nothing (even text that names an item); a choice from
    // the list, here by the arrow key, does.
    void typedTextInALists_movesNothing_data()
    {
        // The object name of the combo box to type into.
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("typed");
        // The date key expected after one Down arrow from the item on show: the next month, day or
        // year after 1998/06/15.
        QTest::addColumn<QString>("afterArrowDown");
        QTest::newRow("month") << "Combo3"
                               << "March"
                               << "1998/07/15";
        QTest::newRow("day") << "Combo4"
                             << "5"
                             << "1998/06/16";
        QTest::newRow("year") << "Combo5"
                              << "1999"
                              << "1999/06/15";
    }

    // The window is shown and made active so that the box can take focus and receive key events.
    // QTRY_VERIFY waits until the focus has actually arrived.
    void typedTextInALists_movesNothing()
    {
        QFETCH(QString, list);
        QFETCH(QString, typed);
        QFETCH(QString, afterArrowDown);
        NavWorld w;
        QVERIFY(w.open(diaryWith({})));
        w.go(1998, 6, 15);
        // Finds the box by its object name, so Combo3, Combo4 and Combo5 must carry their member
        // names as object names.
        auto* box = w.f->findChild<QComboBox*>(list);
        // The box must exist and be enabled before keys are sent. It must also be editable, since
        // lineEdit() is used below.
        QVERIFY(box && box->isEnabled());
        w.f->show();
        QApplication::setActiveWindow(w.f);
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());

        // Return in an editable box can leave a different current index. The index on show is
        // remembered so it can be put back before the arrow key.
        const int shownIndex = box->currentIndex();
        box->lineEdit()->selectAll();
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
        // Neither the shared state nor the window may have moved after the typed text and Return.
        QCOMPARE(w.g.CurrentDateKey, QStringLiteral("1998/06/15"));
        QCOMPARE(w.dateKey(), QStringLiteral("1998/06/15"));

        box->setCurrentIndex(shownIndex);
        // Down on a closed QComboBox selects the next item and emits activated, so it counts as a
        // list choice and must move the date.
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(w.g.CurrentDateKey, afterArrowDown);
    }

    // While CalendarRefreshing is set, activated signals from all three lists must be ignored. The
    // flag is cleared again before checking, so only the guarded period is tested.
    void listChoiceDuringARefresh_isIgnored()
    {
        NavWorld w;
        QVERIFY(w.open(diaryWith({})));
        w.go(1998, 3, 20);
        w.g.CalendarRefreshing = true;
        emit w.f->Combo3->activated(6);
        emit w.f->Combo4->activated(1);
        emit w.f->Combo5->activated(0);
        w.g.CalendarRefreshing = false;
        QCOMPARE(w.g.CurrentDateKey, QStringLiteral("1998/03/20"));
        QCOMPARE(w.dateKey(), QStringLiteral("1998/03/20"));
    }

    // The keys of the two toolbar buttons that each flip a setting between 0 and 1.
    void barToggleButtons_reachTheirToggles_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("calendar") << "calendar";
        QTest::newRow("viewtree") << "viewtree";
    }

    // Binds a reference to the shared setting behind the button, so one body serves both rows. The
    // expected values use 1 - before, which relies on the setting being 0 or 1.
    void barToggleButtons_reachTheirToggles()
    {
        QFETCH(QString, key);
        NavWorld w;
        QVERIFY(w.open(diaryWith({})));
        qint16& wanted = key == QLatin1String("calendar") ? w.g.Calendar : w.g.ViewTree;
        const qint16 before = wanted;
        // Puts the button in step with the setting first, because each trigger below is checked
        // against both of them.
        w.f->Toolbar3->setValue(key, before);

        w.f->Toolbar3->button(key)->trigger();
        QCOMPARE(int(wanted), 1 - before);
        QCOMPARE(w.f->Toolbar3->value(key), 1 - before);

        w.f->Toolbar3->button(key)->trigger();
        QCOMPARE(wanted, before);
        QCOMPARE(w.f->Toolbar3->value(key), int(before));
    }

    // ---- entry tree -------------------------------------------------------------------

    void buildEntryTree_listsYearsMonthsAndDaysInDateOrder()
    {
        NavWorld w;
        // Stored out of order: the tree follows the dates, not the order of writing.
        QVERIFY(w.open(diaryWith({ThreeEntries[2], ThreeEntries[1], ThreeEntries[0]}, "tree.mdb")));
        TreeView* tree = w.f->TreeView1;
        QTRY_VERIFY(!tree->fillPending());  // the hidden tree is filled once the window is idle

        // The tree has a single top-level node keyed "root", titled with the diary's file name,
        // which must start expanded.
        QCOMPARE(tree->topLevelItemCount(), 1);
        QTreeWidgetItem* root = tree->topLevelItem(0);
        QCOMPARE(TreeView::key(root), QStringLiteral("root"));
        QCOMPARE(root->text(0), QStringLiteral("tree.mdb"));
        QVERIFY(root->isExpanded());
        // NotePad always comes first under the root, followed by the years in ascending order.
        QCOMPARE(childTexts(root), (QStringList{"NotePad", "1998", "1999"}));
        QCOMPARE(TreeView::key(root->child(0)), QStringLiteral("NotePad"));
        // Year nodes are keyed "y" plus the year, month nodes add "-" and the month name, and day
        // nodes are keyed by their date key.
        QCOMPARE(childTexts(tree->node("y1998")), QStringList{"March"});
        QCOMPARE(childTexts(tree->node("y1998-March")), (QStringList{"5", "20"}));
        QCOMPARE(childTexts(tree->node("y1999")), QStringList{"January"});
        QCOMPARE(childTexts(tree->node("y1999-January")), QStringList{"2"});
        QCOMPARE(TreeView::key(tree->node("y1999-January")->child(0)), QStringLiteral("1999/01/02"));
        // The root and NotePad, two year nodes, two month nodes and three day nodes: 9 in all.
        QCOMPARE(tree->nodeCount(), 2 + 2 + 2 + 3);
    }

    void openedDiary_treeIsFilledWhenShownOrIdle_data()
    {
        QTest::addColumn<bool>("treeShown");
        QTest::newRow("tree hidden: filled once idle") << false;
        QTest::newRow("tree shown: filled at once") << true;
    }
    // The window is shown before the diary is opened, so the tree's visibility at opening time
    // decides whether it is filled at once or left pending.
    void openedDiary_treeIsFilledWhenShownOrIdle()
    {
        QFETCH(bool, treeShown);
        NavWorld w;
        const QString file = diaryWith(ThreeEntries, treeShown ? "shown.mdb" : "hidden.mdb");
        w.f->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.f));
        if (treeShown)
            w.window->view.mnuViewItem_Click(ViewItem::TreeView);
        QCOMPARE(w.f->TreeView1->isVisible(), treeShown);
        QVERIFY(w.open(file));
        w.go(1998, 3, 20);
        TreeView* tree = w.f->TreeView1;
        // A fill is still pending only when the tree was hidden at opening time.
        QCOMPARE(tree->fillPending(), !treeShown);
        QTRY_VERIFY(!tree->fillPending());
        // Either way the day on show is the current, highlighted node, under an expanded root.
        QCOMPARE(tree->topLevelItemCount(), 1);
        QVERIFY(tree->topLevelItem(0)->isExpanded());
        // The current item follows the date on show, and so does the drop highlight, which marks
        // the day in the tree.
        QCOMPARE(TreeView::key(tree->currentItem()), QStringLiteral("1998/03/20"));
        QCOMPARE(TreeView::key(tree->dropHighlight()), QStringLiteral("1998/03/20"));
        QCOMPARE(tree->nodeCount(), 2 + 2 + 2 + 3);
    }

    // A fill left pending at opening time must be dropped when the command state is reset to 0.
    void closingBeforeTheTreeIsFilled_leavesItEmpty()
    {
        NavWorld w;
        QVERIFY(w.open(diaryWith(ThreeEntries)));
        QVERIFY(w.f->TreeView1->fillPending());
        w.g.SetCommandState(0);  // as closing the diary does
        QVERIFY(!w.f->TreeView1->fillPending());
        // Gives any queued fill the chance to run, so an empty tree afterwards shows the fill was
        // cancelled, not merely delayed.
        QCoreApplication::processEvents();
        QCOMPARE(w.f->TreeView1->topLevelItemCount(), 0);
    }

    // Opens the store directly, without w.open, so that only BuildEntryTree fills the tree. The
    // file name is set first because the root node takes its title from it.
    void buildEntryTree_onAnEmptyDiary_hasRootAndNotePad()
    {
        NavWorld w;
        w.g.DiaryFileName = QStringLiteral("empty.mdb");
        const QString path = diaryWith({});
        store::OpenedDiary opened = store::OpenDiaryFile(path, QString());
        // The database and recordset are moved into the shared state, which owns them from here
        // on.
        w.g.DiaryDatabase = std::move(opened.database);
        w.g.DiaryRecordset = std::move(opened.recordset);
        // Puts in a stale node first. A count of 2 after the build shows the build cleared the
        // tree before filling it.
        w.f->TreeView1->addNode(QString(), QStringLiteral("stale"), QStringLiteral("from before"));

        w.g.BuildEntryTree();

        TreeView* tree = w.f->TreeView1;
        // An empty diary still gets its root and its NotePad node.
        QCOMPARE(tree->nodeCount(), 2);
        QCOMPARE(tree->topLevelItemCount(), 1);
        QCOMPARE(childTexts(tree->topLevelItem(0)), QStringList{"NotePad"});
    }

    // Saving a year that has no node yet adds that node at the end, after 1998 and 1999. This
    // differs from a full build, which orders the years.
    void savingANewYear_appendsItsNodeAfterTheExistingYears()
    {
        NavWorld w;
        QVERIFY(w.open(diaryWith(ThreeEntries)));
        w.go(1990, 5, 1);
        w.type(QStringLiteral("an earlier year"));
        w.f->mnuNavCalItem[3]->trigger();  // next day saves the 1st of May 1990

        TreeView* tree = w.f->TreeView1;
        QCOMPARE(childTexts(tree->topLevelItem(0)), (QStringList{"NotePad", "1998", "1999", "1990"}));
        QCOMPARE(childTexts(tree->node("y1990-May")), QStringList{"1"});
        QVERIFY(w.storedEntry("1990/05/01"));
    }

    // Saving an empty text removes the stored entry and its day node. The month and year nodes
    // stay, now with no children.
    void deletingTheOnlyEntryOfAMonth_leavesMonthAndYearNodes()
    {
        NavWorld w;
        QVERIFY(w.open(diaryWith(ThreeEntries)));
        w.go(1999, 1, 2);
        QCOMPARE(w.shown(), QStringLiteral("second of January"));
        // Clears the editor, so the save made by the next-day step stores nothing for that date.
        w.type(QString());
        w.f->mnuNavCalItem[3]->trigger();

        TreeView* tree = w.f->TreeView1;
        QVERIFY(!w.storedEntry("1999/01/02"));
        QVERIFY(!tree->node("1999/01/02"));
        QVERIFY(tree->node("y1999"));
        QVERIFY(tree->node("y1999-January"));
        QCOMPARE(tree->node("y1999-January")->childCount(), 0);
    }

    // Emits NodeClick directly. The date follows the node's key, the stored entry is loaded, and
    // the drop highlight moves onto the node.
    void clickOnADayNode_goesToItsDate()
    {
        NavWorld w;
        QVERIFY(w.open(diaryWith(ThreeEntries)));
        TreeView* tree = w.f->TreeView1;
        emit tree->NodeClick(tree->node("1998/03/20"));
        QCOMPARE(w.g.CurrentDateKey, QStringLiteral("1998/03/20"));
        QCOMPARE(w.shown(), QStringLiteral("twentieth of March"));
        QCOMPARE(tree->dropHighlight(), tree->node("1998/03/20"));
    }

    // The root's text is the diary's file name, so a file named "12" gives a root that reads like
    // a day. The click must go by the node's key, not its text.
    void clickOnOtherNodes_keepsTheDate_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("key");
        QTest::newRow("root") << "d.mdb"
                              << "root";
        QTest::newRow("root of a diary named like a day") << "12"
                                                          << "root";
        QTest::newRow("year") << "d.mdb"
                              << "y1998";
        QTest::newRow("month") << "d.mdb"
                               << "y1998-March";
    }

    // Clicking any node other than a day must leave the date, the unsaved text and the unsaved
    // flag untouched.
    void clickOnOtherNodes_keepsTheDate()
    {
        QFETCH(QString, file);
        QFETCH(QString, key);
        NavWorld w;
        // A directory of its own for each row, because rows repeat file names such as "d.mdb" and
        // each needs a fresh file.
        QTemporaryDir own;
        const QString path = own.filePath(file);
        test::makeDiary(path, ThreeEntries);
        QVERIFY(w.open(path));
        w.go(1999, 1, 2);
        w.type(QStringLiteral("unsaved"));

        emit w.f->TreeView1->NodeClick(w.f->TreeView1->node(key));

        QCOMPARE(w.g.CurrentDateKey, QStringLiteral("1999/01/02"));
        QVERIFY(w.g.EntryChanged);  // no refresh ran
        QCOMPARE(w.shown(), QStringLiteral("unsaved"));
    }

    // Twelve entries in 2026 put every month name into the tree. With a December day selected and
    // scrolled into view, the tree must not scroll sideways, and each month name must fit in the
    // viewport.
    void entryTree_showsEveryMonthWholeWithoutScrollingSideways()
    {
        NavWorld w;
        QList<test::SeedEntry> everyMonth;
        // Builds keys 2026/01/28 to 2026/12/28; the month is padded to two digits, so March gives
        // "03".
        for (int m = 1; m <= 12; ++m)
            everyMonth.append(
                {QStringLiteral("2026/%1/28").arg(m, 2, 10, QLatin1Char('0')), QStringLiteral("an entry")});
        QVERIFY(w.open(diaryWith(everyMonth)));
        w.f->resize(w.f->toPixelsX(12000), w.f->toPixelsY(6000));
        w.f->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.f));
        w.f->mnuViewItem[ViewItem::TreeView]->trigger();
        TreeView* tree = w.f->TreeView1;
        QVERIFY(tree->isVisible());
        tree->node(QStringLiteral("y2026"))->setExpanded(true);
        QTreeWidgetItem* december = tree->node(QStringLiteral("y2026-December"));
        december->setExpanded(true);
        QTreeWidgetItem* day = december->child(0);
        tree->setCurrentItem(day);
        tree->scrollToItem(day);

        QCOMPARE(tree->horizontalScrollBar()->value(), 0);  // the year level stays in view
        // The focus frame's margin plus one pixel, used here as the text's inset from the left
        // edge of its row.
        const int margin = tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1;
        for (int m = 1; m <= 12; ++m) {
            QTreeWidgetItem* month = tree->node(QStringLiteral("y2026-") + w.g.MonthNames[size_t(m)]);
            const QRect row = tree->visualItemRect(month);
            // The right edge of the month text, estimated from the row's left edge, the inset and
            // the text's advance width in the tree's font.
            const int textRight = row.left() + margin + tree->fontMetrics().horizontalAdvance(month->text(0));
            QVERIFY2(textRight <= tree->viewport()->width(), qPrintable(month->text(0)));
        }
        // The editor leaves the tree its room.
        QVERIFY(w.f->MainText1->geometry().right() < tree->geometry().left() + w.f->toPixelsX(15) + 1);
    }

    // A right click on the tree's viewport must open the Navigation menu. QTRY_VERIFY waits for
    // the popup to appear, and the menu is hidden afterwards so it does not stay open.
    void rightButtonOnTheTree_popsUpTheNavigationMenu()
    {
        NavWorld w;
        QVERIFY(w.open(diaryWith(ThreeEntries)));
        w.f->show();
        w.f->TreeView1->show();
        QTest::mouseClick(w.f->TreeView1->viewport(), Qt::RightButton);
        QTRY_VERIFY(w.f->mnuNav->isVisible());
        w.f->mnuNav->hide();
    }

    // Index into mnuNavTreeItem: 0 first, 1 previous, 2 next, 3 last. From a date with no entry,
    // previous and next go to the nearest stored entry on that side, so 1998/12/31 steps back to
    // 20 March.
    void entryStep_goesToTheEntry_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QString>("to");

        QTest::newRow("first") << 0 << QDate(2000, 6, 1) << "1998/03/05";
        QTest::newRow("first, from the first") << 0 << QDate(1998, 3, 5) << "1998/03/05";
        QTest::newRow("last") << 3 << QDate(1990, 6, 1) << "1999/01/02";
        QTest::newRow("previous from an entry") << 1 << QDate(1998, 3, 20) << "1998/03/05";
        QTest::newRow("previous from a date without entry") << 1 << QDate(1998, 12, 31) << "1998/03/20";
        QTest::newRow("next from an entry") << 2 << QDate(1998, 3, 5) << "1998/03/20";
        QTest::newRow("next from a date without entry") << 2 << QDate(1998, 3, 6) << "1998/03/20";
        QTest::newRow("next from before the first") << 2 << QDate(1000, 1, 1) << "1998/03/05";
    }

    // After an entry step the window, the shared state and the tree's drop highlight must all
    // agree on the target entry.
    void entryStep_goesToTheEntry()
    {
        QFETCH(int, index);
        QFETCH(QDate, from);
        QFETCH(QString, to);
        NavWorld w;
        QVERIFY(w.open(diaryWith(ThreeEntries)));
        w.go(from.year(), from.month(), from.day());

        w.f->mnuNavTreeItem[index]->trigger();

        QCOMPARE(w.g.CurrentDateKey, to);
        QCOMPARE(w.dateKey(), to);
        QCOMPARE(w.f->TreeView1->dropHighlight(), w.f->TreeView1->node(to));
        QVERIFY(w.ui.messages().isEmpty());
    }

    // Stepping past either end of the stored entries shows an information box instead of moving.
    // This also applies from a date before the first entry.
    void entryStepPastTheEnds_saysSoAndKeepsTheDate_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QDate>("at");
        QTest::addColumn<QString>("message");
        QTest::newRow("previous on the first entry") << 1 << QDate(1998, 3, 5) << "No Entries Before this date";
        QTest::newRow("previous before the first entry") << 1 << QDate(1997, 1, 1) << "No Entries Before this date";
        QTest::newRow("next on the last entry") << 2 << QDate(1999, 1, 2) << "No Entries After this date";
    }

    // The typed text must still be on show afterwards, so the refused step neither saved nor
    // reloaded the entry.
    void entryStepPastTheEnds_saysSoAndKeepsTheDate()
    {
        QFETCH(int, index);
        QFETCH(QDate, at);
        QFETCH(QString, message);
        NavWorld w;
        QVERIFY(w.open(diaryWith(ThreeEntries)));
        w.go(at.year(), at.month(), at.day());
        w.type(QStringLiteral("still on show"));

        w.f->mnuNavTreeItem[index]->trigger();

        const auto messages = w.ui.messages();
        // Exactly one message, with the program's title, the information icon and only an OK
        // button.
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].text, message);
        QCOMPARE(messages[0].title, QStringLiteral("Velk Diary"));
        QCOMPARE(messages[0].icon, MsgIcon::Information);
        QCOMPARE(messages[0].buttons, MsgButtons::Ok);
        QCOMPARE(w.g.CurrentDateKey, store::DateKey(at));
        QCOMPARE(w.dateKey(), store::DateKey(at));
        QCOMPARE(w.shown(), QStringLiteral("still on show"));
    }

    // Keys another program (or a damaged file) wrote: no step stops on one, and none
    // becomes the current date.
    void entryStep_skipsKeysThatAreNoDate_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QString>("to");  // empty: the step says there is nothing that way

        // As a string, "0999/01/01" sorts before every real date, so a plain first record would be
        // that key.
        QTest::newRow("first skips a year before 1000") << 0 << QDate(2000, 6, 1) << "1998/03/05";
        // As a string, "hello" sorts after every key that starts with a digit, so a plain last
        // record would be that key.
        QTest::newRow("last skips words") << 3 << QDate(1990, 6, 1) << "2027/05/01";
        QTest::newRow("next skips months 00 and 13 and 30 February") << 2 << QDate(1999, 1, 2) << "2027/05/01";
        QTest::newRow("previous skips them back") << 1 << QDate(2027, 5, 1) << "1999/01/02";
        QTest::newRow("next past the last real date") << 2 << QDate(2027, 5, 1) << "";
        QTest::newRow("previous before the first real date") << 1 << QDate(1998, 3, 5) << "";
    }

    // The real dates among the seeds are 1998/03/05, 1999/01/02 and 2027/05/01. Every step must
    // land on one of them or stay where it is.
    void entryStep_skipsKeysThatAreNoDate()
    {
        QFETCH(int, index);
        QFETCH(QDate, from);
        QFETCH(QString, to);
        NavWorld w;
        QVERIFY(w.open(diaryWith({{"0999/01/01", "too early"},
                                  {"1998/03/05", "fifth of March"},
                                  {"1999/01/02", "second of January"},
                                  {"2026/00/10", "month 00"},
                                  {"2026/13/05", "month 13"},
                                  {"2027/02/30", "30 February"},
                                  {"2027/05/01", "first of May"},
                                  {"hello", "no date at all"}})));
        w.go(from.year(), from.month(), from.day());

        w.f->mnuNavTreeItem[index]->trigger();

        // An empty expected key means the step is refused: the date stays at from, and exactly one
        // message is shown.
        const QString expected = to.isEmpty() ? store::DateKey(from) : to;
        QCOMPARE(w.g.CurrentDateKey, expected);
        QCOMPARE(w.dateKey(), expected);
        QCOMPARE(w.ui.messages().size(), to.isEmpty() ? 1 : 0);
        // Every step from here on stays among real dates.
        w.f->mnuNavCalItem[int(DateStep::PreviousDay)]->trigger();
        // QDate parsing of the key proves the date held after the extra previous-day step is a
        // real date.
        QVERIFY(QDate::fromString(w.g.CurrentDateKey, QStringLiteral("yyyy/MM/dd")).isValid());
    }

    // ---- notepad mode -----------------------------------------------------------------

    void firstNotepad_createsTheCommonNotesPageAndSetsTheMarks()
    {
        NavWorld w;
        QVERIFY(w.open(diaryWith(ThreeEntries)));
        w.go(1998, 3, 5);
        // A fresh diary has no notes page until notepad mode is first entered.
        QVERIFY(w.notesPages().isEmpty());

        w.f->Toolbar3->button("notes")->trigger();

        // The stored notes page is compared byte for byte with this RTF, while shown() gives the
        // plain text of the editor.
        const QString page = QStringLiteral(
            "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman\\fcharset2 Symbol;}"
            "{\\f2\\froman Times New Roman;}{\\f3\\froman Times New Roman;}}{\\colortbl\\red0\\green0\\blue0;}"
            "\\deflang1033\\pard\\plain\\f3\\fs22 This page is for Common Notes (not specific to any date)"
            "\\plain\\f3\\fs20\\par }");
        QCOMPARE(w.notesPages(), QStringList{page});
        QCOMPARE(w.shown(), QStringLiteral("This page is for Common Notes (not specific to any date)"));
        // Notepad mode switches the shared recordset to the Notes table.
        QCOMPARE(w.g.DiaryRecordset->Name(), QStringLiteral("Notes"));
        QVERIFY(w.g.inNotepadMode());
        QCOMPARE(w.f->Toolbar3->value("notes"), 1);
        QVERIFY(w.f->mnuNavItem[0]->isChecked());
        // Creating the notes page is not an unsaved edit, so the unsaved flag stays clear.
        QVERIFY(!w.g.EntryChanged);
        QCOMPARE(w.f->StatusBar1->panel("VelkTip")->text(),
                 QStringLiteral("NotePad Mode (Click on Notepad Icon to Return to Diary Mode)"));
        // The colour and date panels are hidden in notepad mode, and print and delete are
        // disabled.
        for (const char* key : {"color", "created", "modified"})
            QVERIFY2(w.f->StatusBar1->panel(QLatin1String(key))->isHidden(), key);
        QVERIFY(!w.f->Toolbar1->buttonEnabled("print"));
        QVERIFY(!w.f->Toolbar1->buttonEnabled("delete"));
        // The tree's drop highlight moves to the NotePad node.
        QCOMPARE(w.f->TreeView1->dropHighlight(), w.f->TreeView1->node("NotePad"));
    }

    void notepadTwice_returnsToTheSameDateWithTheNotesSaved_data()
    {
        QTest::addColumn<QString>("route");  // how notepad mode is left
        QTest::addColumn<int>("autoSave");
        QTest::newRow("notes button, saving by itself") << "button" << 1;
        QTest::newRow("notes button, asking first") << "button" << 0;
        QTest::newRow("Navigation menu item") << "menu" << 1;
    }

    // Enters and leaves notepad mode with the same route, typing in between. Leaving must save the
    // notes and bring back the earlier date and its entry, along with every mark of diary mode.
    void notepadTwice_returnsToTheSameDateWithTheNotesSaved()
    {
        QFETCH(QString, route);
        QFETCH(int, autoSave);
        NavWorld w;
        QVERIFY(w.open(diaryWith(ThreeEntries)));
        w.go(1998, 3, 20);
        w.g.AutoSave = qint16(autoSave);
        // Both routes toggle the same mode, so one lambda serves for entering and for leaving.
        auto toggle = [&] {
            if (route == QLatin1String("menu"))
                w.f->mnuNavItem[0]->trigger();
            else
                w.f->Toolbar3->button("notes")->trigger();
        };

        toggle();
        w.type(QStringLiteral("shopping list"));
        // With AutoSave off, leaving asks before saving, so the Yes answer is queued before the
        // second toggle.
        if (autoSave == 0)
            w.ui.answer(MsgAnswer::Yes);
        toggle();

        if (autoSave == 0)
            QCOMPARE(w.ui.lastMessage(), QStringLiteral("Save Changes to NotePad?"));
        QCOMPARE(w.g.CurrentDateKey, QStringLiteral("1998/03/20"));
        QCOMPARE(w.shown(), QStringLiteral("twentieth of March"));
        // Leaving notepad mode switches the recordset back to the Diary table.
        QCOMPARE(w.g.DiaryRecordset->Name(), QStringLiteral("Diary"));
        QCOMPARE(w.f->Toolbar3->value("notes"), 0);
        QVERIFY(!w.f->mnuNavItem[0]->isChecked());
        QCOMPARE(w.f->StatusBar1->panel("VelkTip")->text(), QStringLiteral("For Help, press F1"));
        for (const char* key : {"color", "created", "modified"})
            QVERIFY2(!w.f->StatusBar1->panel(QLatin1String(key))->isHidden(), key);
        QVERIFY(w.f->Toolbar1->buttonEnabled("print"));
        QVERIFY(w.f->Toolbar1->buttonEnabled("delete"));  // the date has an entry
        QCOMPARE(w.f->TreeView1->dropHighlight(), w.f->TreeView1->node("1998/03/20"));

        // Saving again does not add a second page; the one page now holds the typed text.
        const QStringList pages = w.notesPages();
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages[0].contains(QStringLiteral("shopping list")));

        // The next visit shows the page as last saved.
        toggle();
        // A later visit shows only the saved text, not the text the page was created with.
        QCOMPARE(w.shown(), QStringLiteral("shopping list"));
        QCOMPARE(w.notesPages().size(), 1);
    }

    // Print comes back on leaving notepad mode, but delete stays off when the date on show has no
    // entry.
    void leavingNotepadOnADateWithoutEntry_keepsDeleteDisabled()
    {
        NavWorld w;
        QVERIFY(w.open(diaryWith(ThreeEntries)));
        w.go(2001, 7, 7);
        w.f->Toolbar3->button("notes")->trigger();
        w.f->Toolbar3->button("notes")->trigger();
        QCOMPARE(w.g.CurrentDateKey, QStringLiteral("2001/07/07"));
        QVERIFY(!w.f->Toolbar1->buttonEnabled("delete"));
        QVERIFY(w.f->Toolbar1->buttonEnabled("print"));
    }

    // Every way of choosing a date from notepad mode. "refresh" sets the date through w.go instead
    // of a control.
    void choosingADateInNotepad_savesTheNotesAndReturnsToTheDiary_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("to");
        QTest::newRow("next day") << "next"
                                  << "1998/03/21";
        QTest::newRow("previous month") << "rr"
                                        << "1998/02/20";
        QTest::newRow("today") << "today"
                               << "2026/12/13";
        QTest::newRow("day list") << "combo4"
                                  << "1998/03/05";
        QTest::newRow("next entry") << "nextEntry"
                                    << "1999/01/02";
        QTest::newRow("day node") << "node"
                                  << "1998/03/05";
        QTest::newRow("a date set and refreshed") << "refresh"
                                                  << "2000/02/29";
    }

    void choosingADateInNotepad_savesTheNotesAndReturnsToTheDiary()
    {
        QFETCH(QString, how);
        QFETCH(QString, to);
        NavWorld w;
        QVERIFY(w.open(diaryWith(ThreeEntries)));
        w.go(1998, 3, 20);
        w.f->Toolbar3->button("notes")->trigger();
        w.type(QStringLiteral("remember the milk"));

        // Routes without a control of their own are handled here. The rest name a Toolbar3 button
        // key directly.
        if (how == QLatin1String("combo4")) {
            w.f->Combo4->setCurrentIndex(4);
            emit w.f->Combo4->activated(4);
        } else if (how == QLatin1String("nextEntry")) {
            w.f->mnuNavTreeItem[2]->trigger();
        } else if (how == QLatin1String("node")) {
            emit w.f->TreeView1->NodeClick(w.f->TreeView1->node("1998/03/05"));
        } else if (how == QLatin1String("refresh")) {
            w.go(2000, 2, 29);
        } else {
            w.f->Toolbar3->button(how)->trigger();
        }

        QCOMPARE(w.g.CurrentDateKey, to);
        QCOMPARE(w.g.DiaryRecordset->Name(), QStringLiteral("Diary"));
        QCOMPARE(w.f->Toolbar3->value("notes"), 0);
        QVERIFY(!w.f->mnuNavItem[0]->isChecked());
        // The notes were saved on the way out, so no unsaved change is left behind.
        QVERIFY(!w.g.EntryChanged);
        const QStringList pages = w.notesPages();
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages[0].contains(QStringLiteral("remember the milk")));
        // The notes never reach a dated entry.
        QVERIFY(!w.storedEntry(to).value_or(QString()).contains(QStringLiteral("remember the milk")));
        // The date left behind must not receive the notes either.
        QVERIFY(!w.storedEntry("1998/03/20").value_or(QString()).contains(QStringLiteral("remember the milk")));
    }

    // The first click on the NotePad node enters notepad mode. A second click must change nothing:
    // the draft stays unsaved and stays on show.
    void clickOnNotePadNodeInNotepad_changesNothing()
    {
        NavWorld w;
        QVERIFY(w.open(diaryWith(ThreeEntries)));
        w.go(1998, 3, 20);
        emit w.f->TreeView1->NodeClick(w.f->TreeView1->node("NotePad"));
        QVERIFY(w.g.inNotepadMode());
        w.type(QStringLiteral("draft"));

        emit w.f->TreeView1->NodeClick(w.f->TreeView1->node("NotePad"));

        QVERIFY(w.g.inNotepadMode());
        QCOMPARE(w.f->Toolbar3->value("notes"), 1);
        QVERIFY(w.g.EntryChanged);
        QCOMPARE(w.shown(), QStringLiteral("draft"));
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because this Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_navsteps)
#include "tst_navsteps.moc"
