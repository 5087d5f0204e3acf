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
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace velk;
using namespace velk::test;

namespace {

// A caller of the running instance's channel that is not a later start of ours: a plain
// connected socket, or -1.
int connectRaw(const QString& channel)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(channel);
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd != -1 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
        return fd;
    if (fd != -1)
        ::close(fd);
    return -1;
}

// True once the other end has closed fd (without waiting when it has not).
bool hungUp(int fd)
{
    char byte;
    const ssize_t n = ::recv(fd, &byte, 1, MSG_DONTWAIT);
    return n == 0 || (n == -1 && errno != EAGAIN);
}

// The later start waits for the answer, which the running one gives from its event loop:
// the two sides run on two threads here as they would in two processes.
bool handOverFromAnotherThread(SingleInstance& later, const QString& file)
{
    std::atomic<int> taken{-1};
    std::thread start([&] { taken = later.handOver(file) ? 1 : 0; });
    (void)QTest::qWaitFor([&] { return taken != -1; }, 20000);
    start.join();
    return taken == 1;
}

// A program that stands for the running one in another process, once it listens.
bool startHolder(QProcess& holder, const QString& name)
{
    holder.setProgram(QStringLiteral(INSTANCE_HOLDER));
    holder.setArguments({name});
    holder.start();
    return holder.waitForStarted() && QTest::qWaitFor([&] { return holder.canReadLine(); }, 20000) &&
           holder.readLine().trimmed() == "ready";
}

}  // namespace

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
        QVERIFY(handOverFromAnotherThread(later, file));
        QTRY_COMPARE(handed.count(), 1);
        QCOMPARE(handed.first().first().toString(), file);
    }

    // Whoever else may reach the runtime folder cannot hand the program a file.
    void channelAndLock_arePrivateToTheUser()
    {
        SingleInstance running(QStringLiteral("velk-handover-private"));
        QVERIFY(running.tryAcquire());
        QVERIFY(running.listen());
        for (const QString& path : {running.channelPath(), running.lockPath()}) {
            struct stat file;
            QVERIFY2(::stat(QFile::encodeName(path).constData(), &file) == 0, qPrintable(path));
            QCOMPARE(file.st_mode & 0777, mode_t(0600));
        }
        struct stat channel;
        QVERIFY(::stat(QFile::encodeName(running.channelPath()).constData(), &channel) == 0);
        QVERIFY(S_ISSOCK(channel.st_mode));
    }

    // A program killed outright leaves its lock file and its socket behind; the next
    // start must not take that for a running program.
    void killedProgram_itsLockAndChannelAreTakenOver()
    {
        const QString name = QStringLiteral("velk-handover-killed");
        QProcess holder;
        QVERIFY(startHolder(holder, name));
        SingleInstance next(name);
        QVERIFY(!next.tryAcquire());  // held by the other process
        holder.kill();
        QVERIFY(holder.waitForFinished());
        QVERIFY(QFileInfo::exists(next.lockPath()));
        QVERIFY(QFileInfo::exists(next.channelPath()));

        QVERIFY(next.tryAcquire());
        QVERIFY(next.listen());
        QSignalSpy handed(&next, &SingleInstance::fileHandedOver);
        SingleInstance later(name);
        QVERIFY(!later.tryAcquire());
        QVERIFY(handOverFromAnotherThread(later, QStringLiteral("/tmp/after the crash.mdb")));
        QTRY_COMPARE(handed.count(), 1);
        QCOMPARE(handed.first().first().toString(), QStringLiteral("/tmp/after the crash.mdb"));
    }

    void strayCaller_doesNotStopTheNextHandOver_data()
    {
        QTest::addColumn<QByteArray>("says");
        QTest::addColumn<bool>("droppedAtOnce");
        QTest::newRow("connects and says nothing") << QByteArray() << false;
        QTest::newRow("half a line") << QByteArray("/tmp/half") << false;
        // More than any path can be, with no line end: not a later start of ours.
        QTest::newRow("too long without a line end") << QByteArray(64 * 1024 + 1, 'x') << true;
    }

    void strayCaller_doesNotStopTheNextHandOver()
    {
        QFETCH(QByteArray, says);
        QFETCH(bool, droppedAtOnce);
        SingleInstance running(QStringLiteral("velk-handover-stray"));
        QVERIFY(running.tryAcquire());
        QVERIFY(running.listen());
        QSignalSpy handed(&running, &SingleInstance::fileHandedOver);

        const int stray = connectRaw(running.channelPath());
        QVERIFY(stray != -1);
        // On a thread: the running instance reads only from its event loop, here the test's.
        std::thread send([&] { (void)::send(stray, says.constData(), size_t(says.size()), MSG_NOSIGNAL); });
        if (droppedAtOnce)
            QTRY_VERIFY(hungUp(stray));
        send.join();

        // The stray caller still holds its connection (unless dropped) while a later start comes.
        SingleInstance later(QStringLiteral("velk-handover-stray"));
        QVERIFY(handOverFromAnotherThread(later, QStringLiteral("/tmp/real.mdb")));
        QTRY_COMPARE(handed.count(), 1);
        QCOMPARE(handed.first().first().toString(), QStringLiteral("/tmp/real.mdb"));
        QVERIFY(droppedAtOnce || !hungUp(stray));
        ::close(stray);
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
        QVERIFY(startHolder(running, QStringLiteral("velkdiary")));

        QProcess later;
        later.setWorkingDirectory(dir.path());
        later.setProcessChannelMode(QProcess::MergedChannels);
        later.start(QStringLiteral(VELKDIARY), {QStringLiteral("diaries/../mine.mdb")});
        QVERIFY(later.waitForFinished(30000));
        QCOMPARE(later.exitStatus(), QProcess::NormalExit);
        QCOMPARE(later.exitCode(), 0);  // handed over: no box, no window

        QTRY_VERIFY(running.canReadLine());
        QCOMPARE(QString::fromLocal8Bit(running.readLine().trimmed()),
                 QDir(dir.path()).filePath(QStringLiteral("mine.mdb")));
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
