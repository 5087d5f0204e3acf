// A later start with a FILE hands it to the running program: between two instances of
// the one-instance lock, between two real processes (the program itself as the later
// start), and in the running window, which opens it as File > Open would.
#include "MainWindowFixture.h"
#include "platform/SingleInstance.h"
#include "shell/HandedOverFiles.h"
#include "shell/StartupSteps.h"

#include <QProcess>
#include <QSignalSpy>
#include <atomic>
#include <thread>

using namespace velk;
using namespace velk::test;

class tst_handover : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { enterTestMode(); }

    void laterStart_handsItsFileToTheRunningInstance()
    {
        SingleInstance running(QStringLiteral("velk-handover-test"));
        QVERIFY(running.tryAcquire());
        QVERIFY(running.listen());
        QSignalSpy handed(&running, &SingleInstance::fileHandedOver);

        SingleInstance later(QStringLiteral("velk-handover-test"));
        QVERIFY(!later.tryAcquire());
        const QString file = QStringLiteral("/home/someone/My Diary ü.mdb");
        // The later start waits for the answer, which the running one gives from its
        // event loop: the two sides run on two threads here as they would in two processes.
        std::atomic<int> taken{-1};
        std::thread start([&] { taken = later.handOver(file) ? 1 : 0; });
        QTRY_VERIFY(taken != -1);
        start.join();
        QCOMPARE(taken.load(), 1);
        QTRY_COMPARE(handed.count(), 1);
        QCOMPARE(handed.first().first().toString(), file);
    }

    void laterStart_withNobodyListening_isRefusedWithTheBox()
    {
        // The lock is held but no channel answers (a program that hangs, or one still
        // starting for too long): the later start shows the box rather than waiting forever.
        SingleInstance running(QStringLiteral("velk-handover-deaf"));
        QVERIFY(running.tryAcquire());
        SingleInstance later(QStringLiteral("velk-handover-deaf"));
        QVERIFY(!later.handOver(QStringLiteral("/tmp/x.mdb"), 300));

        ScriptedInteraction ui;
        SingleInstance third(QStringLiteral("velk-handover-deaf"));
        // Without a file the box is shown whatever the channel says.
        QCOMPARE(CheckSingleInstance(third, ui, QStringLiteral("velkdiary"), QString()), InstanceCheck::Refused);
        QCOMPARE(ui.messages().size(), 1);
        QCOMPARE(ui.messages().first().text, QStringLiteral("velkdiary is already Running !!"));
        QCOMPARE(ui.messages().first().title, QStringLiteral("ERROR"));
    }

    void secondProgram_withRelativeFile_handsTheAbsolutePathOverAndEnds()
    {
        QTemporaryDir dir;
        QProcess running;
        running.setProgram(QStringLiteral(INSTANCE_HOLDER));
        running.setArguments({QStringLiteral("velkdiary")});
        running.start();
        QVERIFY(running.waitForStarted());
        QTRY_VERIFY(running.canReadLine());
        QCOMPARE(running.readLine().trimmed(), QByteArray("ready"));

        QProcess later;
        later.setWorkingDirectory(dir.path());
        later.setProcessChannelMode(QProcess::MergedChannels);
        later.start(QStringLiteral(VELKDIARY), {QStringLiteral("diaries/../mine.mdb")});
        QVERIFY(later.waitForFinished(30000));
        QCOMPARE(later.exitStatus(), QProcess::NormalExit);
        QCOMPARE(later.exitCode(), 0);  // handed over: no box, no window

        QTRY_VERIFY(running.canReadLine());
        QCOMPARE(QString::fromLocal8Bit(running.readLine().trimmed()), QDir(dir.path()).filePath(QStringLiteral("mine.mdb")));
        running.kill();
        running.waitForFinished();
    }

    void handedFile_isOpenedAsFileOpenWouldAfterTheSaveQuestion()
    {
        FilesWorld w;
        w.g.AutoSave = 0;
        const QString first = w.path(QStringLiteral("first.mdb"));
        const QString second = w.path(QStringLiteral("second.mdb"));
        makeDiary(first, {});
        makeDiary(second, {{Today, QStringLiteral("from the second diary")}});
        QVERIFY(w.openAsFileCommand(first));
        w.type(QStringLiteral("unsaved words"));
        w.ui.clear();
        w.ui.answer(MsgAnswer::Yes);

        w.window->handedOver.open(second);

        QCOMPARE(w.ui.messages().size(), 1);
        QCOMPARE(w.ui.messages().first().text, QStringLiteral("Save Changes to %1?").arg(Today));
        QCOMPARE(w.g.DiaryPath, second);
        QCOMPARE(w.shown(), QStringLiteral("from the second diary"));
        QCOMPARE(w.g.RecentFiles[1], second);
        QVERIFY(storedText(first, Today).contains(QStringLiteral("unsaved words")));
        QVERIFY(w.window->handedOver.pending().isEmpty());
    }

    void handedFile_missing_reportsAndKeepsTheOpenDiary()
    {
        FilesWorld w;
        const QString first = w.path(QStringLiteral("first.mdb"));
        makeDiary(first, {});
        QVERIFY(w.openAsFileCommand(first));
        w.ui.clear();
        const QString gone = w.path(QStringLiteral("gone.mdb"));
        w.window->handedOver.open(gone);
        QCOMPARE(w.ui.lastMessage(), QStringLiteral("File not found: ") + gone);
        QCOMPARE(w.g.DiaryPath, first);
        QVERIFY(w.isOpen());
    }

    void handedFile_protectedDiary_asksForItsPassword()
    {
        FilesWorld w;
        const QString locked = w.path(QStringLiteral("locked.mdb"));
        makeDiary(locked, {{Today, QStringLiteral("secret")}}, false, QStringLiteral("abcd"));
        w.ui.dialogStep(typePassword(QStringLiteral("abcd")));
        w.window->handedOver.open(locked);
        QCOMPARE(w.g.DiaryPath, locked);
        QCOMPARE(w.shown(), QStringLiteral("secret"));
    }
};

QTEST_MAIN(tst_handover)
#include "tst_handover.moc"
