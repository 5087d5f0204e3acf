// Start-up and exit around the main window: one instance only, reopening the last
// diary, and the exit that saves, closes and ends whatever the answer.
#include "MainWindowFixture.h"
#include "platform/SingleInstance.h"
#include "shell/MainLifecycle.h"
#include "shell/StartupSteps.h"
#include "navigation/ui/frmCal.h"
#include "preferences/settings/PreferencesIO.h"

#include <QAction>
#include <QScreen>

using namespace velk;
using namespace velk::test;

class tst_startup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { enterTestMode(); }

    void secondInstance_showsErrorAndLeavesFirstAlone()
    {
        // The first instance holds the lock under this name for the whole test.
        SingleInstance first(QStringLiteral("velk-files-test"));
        QVERIFY(first.tryAcquire());
        ScriptedInteraction ui;
        SingleInstance second(QStringLiteral("velk-files-test"));
        // The second instance is refused with exactly one Critical box titled ERROR.
        QVERIFY(!EnsureSingleInstance(second, ui, QStringLiteral("velkdiary")));
        QCOMPARE(ui.messages().size(), 1);
        const RecordedCall box = ui.messages().first();
        QCOMPARE(box.text, QStringLiteral("velkdiary is already Running !!"));
        QCOMPARE(box.title, QStringLiteral("ERROR"));
        QCOMPARE(box.icon, MsgIcon::Critical);
        QVERIFY(first.tryAcquire());  // still held by the first
        ScriptedInteraction quiet;
        // A name nobody holds passes without a single call to the interaction.
        SingleInstance alone(QStringLiteral("velk-files-test-alone"));
        QVERIFY(EnsureSingleInstance(alone, quiet, QStringLiteral("velkdiary")));
        QVERIFY(quiet.calls().isEmpty());
    }

    void loadAuto_missingDiary_reportsAndStaysInStateZero()
    {
        FilesWorld w;
        w.g.LoadAuto = 1;
        const QString gone = w.path(QStringLiteral("gone.mdb"));
        w.g.RecentFiles[1] = gone;
        // The missing last diary is reported, the window stays in state zero, and the file remains
        // in the first recent slot rather than being removed.
        ReopenLastDiary(w.g);
        QCOMPARE(w.ui.lastMessage(), QStringLiteral("File not found: ") + gone);
        QVERIFY(w.inStateZero());
        QCOMPARE(w.g.RecentFiles[1], gone);
    }

    void loadAuto_offOrEmptySlot_doesNothing_data()
    {
        QTest::addColumn<int>("loadAuto");
        QTest::addColumn<bool>("slotFilled");
        QTest::newRow("LoadAuto 0") << 0 << true;
        QTest::newRow("empty first slot") << 1 << false;
    }

    // Both rows, LoadAuto 0 and an empty first slot, must leave the interaction untouched and the
    // window in state zero.
    void loadAuto_offOrEmptySlot_doesNothing()
    {
        QFETCH(int, loadAuto);
        QFETCH(bool, slotFilled);
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("a.mdb"));
        makeDiary(diary, {});
        w.g.LoadAuto = qint16(loadAuto);
        w.g.RecentFiles[1] = slotFilled ? diary : QString();
        ReopenLastDiary(w.g);
        QVERIFY(w.ui.calls().isEmpty());
        QVERIFY(w.inStateZero());
    }

    void loadAuto_protectedDiary_asksForItsPassword()
    {
        FilesWorld w;
        w.g.LoadAuto = 1;
        const QString diary = w.path(QStringLiteral("locked.mdb"));
        makeDiary(diary, {{Today, QStringLiteral("secret")}}, false, QStringLiteral("abcd"));
        w.g.RecentFiles[1] = diary;
        // The password step is scripted before the reopen. The first call recorded must be the
        // frmPass dialog, and the diary then opens with its text shown.
        w.ui.dialogStep(typePassword(QStringLiteral("abcd")));
        ReopenLastDiary(w.g);
        QCOMPARE(w.ui.calls().first().kind, QStringLiteral("dialog"));
        QCOMPARE(w.ui.calls().first().text, QStringLiteral("frmPass"));
        QVERIFY(w.isOpen());
        QVERIFY(w.f->MainText1->toPlainText().contains(QStringLiteral("secret")));
    }

    void commandLineFile_opensInsteadOfTheMostRecent()
    {
        FilesWorld w;
        w.g.LoadAuto = 1;
        const QString recent = w.path(QStringLiteral("recent.mdb"));
        const QString named = w.path(QStringLiteral("named.mdb"));
        makeDiary(recent, {{Today, QStringLiteral("the recent one")}});
        makeDiary(named, {{Today, QStringLiteral("the named one")}});
        w.g.RecentFiles[1] = recent;
        // A file named on the command line wins over the most recent diary, moves into the first
        // recent slot, and opens without any box.
        ReopenLastDiary(w.g, named);
        QVERIFY(w.isOpen());
        QCOMPARE(w.g.DiaryPath, named);
        QVERIFY(w.f->MainText1->toPlainText().contains(QStringLiteral("the named one")));
        QCOMPARE(w.g.RecentFiles[1], named);  // it is the most recent diary now
        QVERIFY(w.ui.calls().isEmpty());
    }

    void commandLineFile_missing_reportsAndStaysInStateZero()
    {
        FilesWorld w;
        w.g.LoadAuto = 1;
        const QString recent = w.path(QStringLiteral("recent.mdb"));
        makeDiary(recent, {});
        w.g.RecentFiles[1] = recent;
        const QString gone = w.path(QStringLiteral("gone.mdb"));
        // A missing named file is reported, and the code does not fall back to the recent diary.
        ReopenLastDiary(w.g, gone);
        QCOMPARE(w.ui.messages().size(), 1);
        QCOMPARE(w.ui.lastMessage(), QStringLiteral("File not found: ") + gone);
        QVERIFY(w.inStateZero());  // not the recent diary either
        QCOMPARE(w.g.RecentFiles[1], recent);
    }

    void commandLineFile_protected_asksForItsPasswordEvenWithoutLoadAuto()
    {
        FilesWorld w;
        w.g.LoadAuto = 0;
        const QString diary = w.path(QStringLiteral("locked.mdb"));
        makeDiary(diary, {{Today, QStringLiteral("secret")}}, false, QStringLiteral("abcd"));
        w.ui.dialogStep(typePassword(QStringLiteral("abcd")));
        // LoadAuto 0 does not stop a named file from opening, including the password step.
        ReopenLastDiary(w.g, diary);
        QCOMPARE(w.ui.calls().first().kind, QStringLiteral("dialog"));
        QCOMPARE(w.ui.calls().first().text, QStringLiteral("frmPass"));
        QVERIFY(w.isOpen());
        QVERIFY(w.f->MainText1->toPlainText().contains(QStringLiteral("secret")));
    }

    void commandLineFile_withAnOpenChangedEntry_asksToSaveFirst()
    {
        FilesWorld w;
        const QString first = w.path(QStringLiteral("first.mdb"));
        const QString named = w.path(QStringLiteral("named.mdb"));
        makeDiary(first, {{Today, QStringLiteral("before")}});
        makeDiary(named, {{Today, QStringLiteral("the named one")}});
        w.open(first);
        w.g.AutoSave = 0;
        w.type(QStringLiteral("typed first"));
        w.ui.clear();
        w.ui.answer(MsgAnswer::Yes);
        // Opening the named file first asks about the changed entry. Yes saves it into the first
        // diary before the named one opens.
        ReopenLastDiary(w.g, named);
        QCOMPARE(w.ui.messages().first().text, QStringLiteral("Save Changes to 2026/12/13?"));
        QCOMPARE(w.g.DiaryPath, named);
        QVERIFY(storedText(first, Today).contains(QStringLiteral("typed first")));
    }

    void startUp_reopensTheDiaryOfTheLastRun()
    {
        QTemporaryDir dir;
        const QString diary = dir.filePath(QStringLiteral("last.mdb"));
        makeDiary(diary, {{Today, QStringLiteral("from the last run")}});
        {
            FilesWorld previous;
            previous.open(diary);
            QVERIFY(previous.isOpen());
            previous.f->close();  // the exit writes the recent list
        }
        FilesWorld w;
        w.window->lifecycle.Form_Load();
        QVERIFY(w.isOpen());
        QCOMPARE(w.g.DiaryPath, diary);
        // The title carries the file name of the reopened diary.
        QCOMPARE(w.f->windowTitle(), QStringLiteral("Velk Diary v1.15 - last.mdb"));
        QVERIFY(w.f->MainText1->toPlainText().contains(QStringLiteral("from the last run")));
        w.f->close();
    }

    void placeWindow_keepsTheWindowsInsideTheScreen_data()
    {
        // Saved places in twips: the main window's left, top, width and height, then the
        // calendar's left and top.
        QTest::addColumn<QList<int>>("place");
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QRect area = screen->availableGeometry();
        // A twip is 1/1440 inch, so twips equal pixels times 1440 divided by dpi. For example,
        // 1920 pixels at 96 dpi gives 28800 twips.
        const int sw = qRound(area.width() * 1440.0 / screen->logicalDotsPerInchX());
        const int sh = qRound(area.height() * 1440.0 / screen->logicalDotsPerInchY());
        QTest::newRow("the default place") << QList<int>{2910, 500, sw - 2910, 6000, 0, 500};
        QTest::newRow("wider and taller than the screen") << QList<int>{2910, 500, 2 * sw, 2 * sh, 0, 500};
        QTest::newRow("past the right and bottom edges")
            << QList<int>{sw - 1500, sh - 1500, 9090, 6000, sw - 600, sh - 600};
        QTest::newRow("above and left of the screen") << QList<int>{-900, -300, 9090, 6000, -900, -300};
    }

    void placeWindow_keepsTheWindowsInsideTheScreen()
    {
        QFETCH(QList<int>, place);
        FilesWorld w;
        w.g.Left = qint16(place[0]);
        w.g.Top = qint16(place[1]);
        w.g.Width = qint16(place[2]);
        w.g.Height = qint16(place[3]);
        w.g.CalLeft = qint16(place[4]);
        w.g.CalTop = qint16(place[5]);
        const QRect area = w.f->screen()->availableGeometry();

        // placeWindow runs before show, so the first shown place is already the adjusted one.
        w.window->lifecycle.placeWindow();
        w.f->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.f));
        // QTRY waits because the window manager may move the window after it is shown. The whole
        // frame, not just the inner area, must fit in the available area.
        QTRY_VERIFY(area.contains(w.f->frameGeometry()));
        // However small the place was forced to be, the client area keeps at least the minimum
        // inner width.
        QVERIFY(w.f->client()->width() >= w.f->minimumInnerSize().width());

        frmCal& cal = CalendarWindow(w.g);
        cal.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cal));
        QTRY_VERIFY(area.contains(cal.frameGeometry()));
    }

    // The place saved at exit is the kind of place the next start restores: under a frame,
    // a window left alone opens where it was, run after run, and so does the calendar.
    void placeWindow_savedAndRestored_staysPutUnderAFrame()
    {
        WindowSnapshot saved;
        saved.left = 600, saved.top = 1200, saved.width = 10500, saved.height = 6000;
        saved.calLeft = 600, saved.calTop = 900;
        // Each run starts from the snapshot the previous run took, so any drift would build up
        // over the three runs and show.
        for (int run = 0; run < 3; ++run) {
            FilesWorld w;
            w.g.Left = qint16(saved.left), w.g.Top = qint16(saved.top);
            w.g.Width = qint16(saved.width), w.g.Height = qint16(saved.height);
            w.g.CalLeft = qint16(saved.calLeft), w.g.CalTop = qint16(saved.calTop);
            w.window->lifecycle.placeWindow();
            w.f->show();
            QVERIFY(QTest::qWaitForWindowExposed(w.f));
            frmCal& cal = CalendarWindow(w.g);
            cal.show();
            QVERIFY(QTest::qWaitForWindowExposed(&cal));
            // The test is only worth its name where the frame moves the inner corner.
            QVERIFY(w.f->frameGeometry().topLeft() != w.f->geometry().topLeft());
            // The saved left and top restore the inner corner, not the frame's corner.
            QCOMPARE(w.f->geometry().topLeft(), QPoint(w.f->toPixelsX(saved.left), w.f->toPixelsY(saved.top)));
            QCOMPARE(cal.geometry().topLeft(), QPoint(w.f->toPixelsX(saved.calLeft), w.f->toPixelsY(saved.calTop)));

            // Taking the snapshot again must give back the same twips, so a save followed by a
            // restore is a fixed point.
            const WindowSnapshot next = w.g.windowSnapshot();
            QCOMPARE(next.left, saved.left);
            QCOMPARE(next.top, saved.top);
            QCOMPARE(next.width, saved.width);
            QCOMPARE(next.height, saved.height);
            QCOMPARE(next.calLeft, saved.calLeft);
            QCOMPARE(next.calTop, saved.calTop);
            saved = next;
        }
    }

    void exit_changedEntryWithAutoSaveOff_asksAndEndsEitherWay_data()
    {
        QTest::addColumn<bool>("answerYes");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }

    void exit_changedEntryWithAutoSaveOff_asksAndEndsEitherWay()
    {
        QFETCH(bool, answerYes);
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("a.mdb"));
        makeDiary(diary, {{Today, QStringLiteral("before")}});
        w.open(diary);
        w.g.AutoSave = 0;
        w.type(QStringLiteral("typed before exit"));
        w.ui.clear();
        w.ui.answer(answerYes ? MsgAnswer::Yes : MsgAnswer::No);
        // close() returning true means the exit completes whichever answer is given.
        QVERIFY(w.f->close());

        QCOMPARE(w.ui.messages().size(), 1);
        QCOMPARE(w.ui.lastMessage(), QStringLiteral("Save Changes to 2026/12/13?"));
        QCOMPARE(w.ui.messages().first().buttons, MsgButtons::YesNo);
        QVERIFY(w.inStateZero());
        QVERIFY(!w.f->isVisible());
        // The diary is closed (no lock left) and holds what the answer said.
        QCOMPARE(storedText(diary, Today).contains(QStringLiteral("typed before exit")), answerYes);
        // After the exit, a.BAK holds the same bytes as the closed diary.
        QCOMPARE(bytesOf(w.path(QStringLiteral("a.BAK"))), bytesOf(diary));
    }

    void exit_entryThatCannotBeWritten_isReportedAndExitCompletes()
    {
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("a.mdb"));
        makeDiary(diary, {{Today, QStringLiteral("before")}});
        w.open(diary);
        w.type(QStringLiteral("typed before exit"));
        // With the recordset gone, writing the entry fails during exit.
        w.g.DiaryRecordset.reset();  // the table went away under the window: the save fails
        w.ui.clear();
        QVERIFY(w.f->close());

        // The failure is reported in one box with an OK button, and the exit still closes the
        // diary and hides the window.
        QCOMPARE(w.ui.messages().size(), 1);
        QCOMPARE(w.ui.lastMessage(), QStringLiteral("Error Saving Diary Entry"));
        QCOMPARE(w.ui.messages().first().buttons, MsgButtons::Ok);
        QVERIFY(w.inStateZero());
        QVERIFY(!w.f->isVisible());
    }
};

QTEST_MAIN(tst_startup)
#include "tst_startup.moc"
