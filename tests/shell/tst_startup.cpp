// Start-up and exit around the main window: one instance only, reopening the last
// diary, and the exit that saves, closes and ends whatever the answer.
#include "MainWindowFixture.h"
#include "platform/SingleInstance.h"
#include "shell/MainLifecycle.h"
#include "shell/StartupSteps.h"

#include <QAction>

using namespace velk;
using namespace velk::test;

class tst_startup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { enterTestMode(); }

    void secondInstance_showsErrorAndLeavesFirstAlone()
    {
        SingleInstance first(QStringLiteral("velk-files-test"));
        QVERIFY(first.tryAcquire());
        ScriptedInteraction ui;
        SingleInstance second(QStringLiteral("velk-files-test"));
        QVERIFY(!EnsureSingleInstance(second, ui, QStringLiteral("velkdiary")));
        QCOMPARE(ui.messages().size(), 1);
        const RecordedCall box = ui.messages().first();
        QCOMPARE(box.text, QStringLiteral("velkdiary is already Running !!"));
        QCOMPARE(box.title, QStringLiteral("ERROR"));
        QCOMPARE(box.icon, MsgIcon::Critical);
        QVERIFY(first.tryAcquire());  // still held by the first
        ScriptedInteraction quiet;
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
        w.ui.dialogStep(typePassword(QStringLiteral("abcd")));
        ReopenLastDiary(w.g);
        QCOMPARE(w.ui.calls().first().kind, QStringLiteral("dialog"));
        QCOMPARE(w.ui.calls().first().text, QStringLiteral("frmPass"));
        QVERIFY(w.isOpen());
        QVERIFY(w.f->MainText1->toPlainText().contains(QStringLiteral("secret")));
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
        QCOMPARE(w.f->windowTitle(), QStringLiteral("Velk Diary v1.15 - last.mdb"));
        QVERIFY(w.f->MainText1->toPlainText().contains(QStringLiteral("from the last run")));
        w.f->close();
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
        QVERIFY(w.f->close());

        QCOMPARE(w.ui.messages().size(), 1);
        QCOMPARE(w.ui.lastMessage(), QStringLiteral("Save Changes to 2026/12/13?"));
        QCOMPARE(w.ui.messages().first().buttons, MsgButtons::YesNo);
        QVERIFY(w.inStateZero());
        QVERIFY(!w.f->isVisible());
        // The diary is closed (no lock left) and holds what the answer said.
        QCOMPARE(storedText(diary, Today).contains(QStringLiteral("typed before exit")), answerYes);
        QCOMPARE(bytesOf(w.path(QStringLiteral("a.BAK"))), bytesOf(diary));
    }

    void exit_entryThatCannotBeWritten_isReportedAndExitCompletes()
    {
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("a.mdb"));
        makeDiary(diary, {{Today, QStringLiteral("before")}});
        w.open(diary);
        w.type(QStringLiteral("typed before exit"));
        w.g.DiaryRecordset.reset();  // the table went away under the window: the save fails
        w.ui.clear();
        QVERIFY(w.f->close());

        QCOMPARE(w.ui.messages().size(), 1);
        QCOMPARE(w.ui.lastMessage(), QStringLiteral("Error Saving Diary Entry"));
        QCOMPARE(w.ui.messages().first().buttons, MsgButtons::Ok);
        QVERIFY(w.inStateZero());
        QVERIFY(!w.f->isVisible());
    }
};

QTEST_MAIN(tst_startup)
#include "tst_startup.moc"
