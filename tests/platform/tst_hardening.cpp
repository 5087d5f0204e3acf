// What keeps secrets out of reach on the machine itself: no core file from a crash
// (the limit and the dumpable flag, checked in a child and in the real program), the
// one-instance files only in a folder that is the user's alone, the mail link built so
// that nothing in an address becomes a header, and a password file others can read
// refused.
#include "TestEnv.h"
#include "platform/Desktop.h"
#include "platform/SingleInstance.h"
#include "platform/TerminalPassword.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <sys/stat.h>

using namespace velk;

namespace {

// Wraps chmod with the file name in the local 8-bit encoding and reports success only when chmod
// returns 0, so each QVERIFY around it stops the test rather than letting it go on with the wrong
// mode.
bool setMode(const QString& path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// Sets an environment variable for the life of the object.
struct ScopedEnv {
    // The variable's name and the value it had before the object was made, put back by the
    // destructor.
    QByteArray name, old;
    // Kept apart from old because qgetenv gives empty bytes both for an unset variable and for one
    // set to empty, so old alone cannot say which state to restore.
    bool had;
    // The old value and whether it was set are read in the initialiser list, before qputenv in the
    // body overwrites them.
    ScopedEnv(const char* n, const QString& value) : name(n), old(qgetenv(n)), had(qEnvironmentVariableIsSet(n))
    {
        qputenv(n, QFile::encodeName(value));
    }
    // Restores the earlier value, or removes the variable if it was not set before.
    ~ScopedEnv() { had ? qputenv(name.constData(), old) : qunsetenv(name.constData()); }
};

}  // namespace

class tst_hardening : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::enterTestMode(); }

    // Raises the core limit to unlimited for the helper child, then expects the child to report
    // both limits and the dumpable flag as 0, to crash, and to leave no core file, so the child
    // must lower them itself despite what it inherits.
    void crashingChild_leavesNoCore()
    {
        // An empty temporary folder as the working directory, so any core file written on the
        // crash would be the only entry the check at the end looks for.
        QTemporaryDir dir;
        QProcess child;
        child.setWorkingDirectory(dir.path());
        // As with `ulimit -c unlimited` in the shell that started it.
        child.setChildProcessModifier([] {
            // Both the soft and the hard limit are raised. The modifier runs in the child after
            // fork and before exec, so only the started program inherits them.
            const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
            ::setrlimit(RLIMIT_CORE, &unlimited);
        });
        child.start(QStringLiteral(HARDENING_CHILD), {});
        // Fails after 30 seconds rather than blocking if the child hangs.
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(QString::fromLatin1(child.readAllStandardOutput()).trimmed(), QStringLiteral("core 0 0 dumpable 0"));
        // A crash exit shows the child really died on a signal, so an empty folder means no core
        // was written rather than no crash happening.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        // The pattern core* matches both a plain "core" and names with a process number after
        // them.
        QVERIFY(QDir(dir.path()).entryList({QStringLiteral("core*")}, QDir::Files).isEmpty());
    }

    // Starts the real program with an unlimited core limit inherited and reads its limits from
    // /proc while it runs, expecting both soft and hard to become 0.
    void program_runsWithoutCoreDumps()
    {
        // Both HOME and XDG_CONFIG_HOME point into this temporary folder, so the run neither reads
        // nor writes the user's own settings.
        QTemporaryDir home;
        QProcess program;
        program.setWorkingDirectory(home.path());
        program.setChildProcessModifier([] {
            const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
            ::setrlimit(RLIMIT_CORE, &unlimited);
        });
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(VELKDIARY), {});
        // processId is only meaningful once the process has started, so the /proc path is built
        // after this wait.
        QVERIFY(program.waitForStarted());
        const QString limits = QStringLiteral("/proc/%1/limits").arg(program.processId());
        // Matches the "Max core file size" row with 0 in both the soft and the hard column. The
        // trailing \s requires whitespace after the second 0.
        const QRegularExpression none(QStringLiteral("Max core file size\\s+0\\s+0\\s"));
        // Polls for up to 20 seconds, since right after start the file can still show the
        // unlimited value the program inherited.
        const bool off =
            QTest::qWaitFor([&] { return none.match(QString::fromLatin1(test::bytesOf(limits))).hasMatch(); }, 20000);
        // The program is killed before the result is checked, because a failing QVERIFY returns at
        // once and would leave it running.
        program.kill();
        program.waitForFinished(10000);
        QVERIFY(off);
    }

    // The runtime column is an octal mode as text, "link" or "unset". When cacheUsable is false,
    // the cache path is an ordinary file, so no folder can be made there.
    void singleInstance_onlyInAPrivateFolder_data()
    {
        QTest::addColumn<QString>("runtime");  // how the runtime folder is
        QTest::addColumn<bool>("cacheUsable");
        QTest::addColumn<QString>("where");  // "runtime", "cache" or "none"
        QTest::newRow("private runtime folder") << "0700" << true << "runtime";
        // A runtime folder that others can write is passed over for the cache folder.
        QTest::newRow("shared runtime folder") << "0777" << true << "cache";
        // The link's target is made 0700, so the link itself is the only thing that rules it out.
        QTest::newRow("runtime folder is a link") << "link" << true << "cache";
        QTest::newRow("no runtime folder") << "unset" << true << "cache";
        // The runtime folder is not private and the cache path is a file, so no private folder
        // exists anywhere.
        QTest::newRow("nothing private") << "0755" << false << "none";
    }
    void singleInstance_onlyInAPrivateFolder()
    {
        QFETCH(QString, runtime);
        QFETCH(bool, cacheUsable);
        QFETCH(QString, where);
        QTemporaryDir dir;
        const QString real = dir.filePath(QStringLiteral("run"));
        QVERIFY(QDir().mkpath(real));
        QString runtimePath = real;
        if (runtime == QLatin1String("link")) {
            QVERIFY(setMode(real, 0700));
            runtimePath = dir.filePath(QStringLiteral("run-link"));
            QVERIFY(QFile::link(real, runtimePath));
        } else if (runtime != QLatin1String("unset")) {
            // The mode text is read in base 8, so "0700" becomes 448, the same value as 0700.
            QVERIFY(setMode(real, mode_t(runtime.toInt(nullptr, 8))));
        }
        // A different name is used for the unusable case, because a plain file is written at that
        // path.
        const QString cache = dir.filePath(cacheUsable ? QStringLiteral("cache") : QStringLiteral("cache-file"));
        if (!cacheUsable)
            QVERIFY(test::writeBytes(cache, "not a folder"));
        // The "unset" row gives the variable an empty value.
        ScopedEnv runtimeEnv("XDG_RUNTIME_DIR", runtime == QLatin1String("unset") ? QString() : runtimePath);
        ScopedEnv cacheEnv("XDG_CACHE_HOME", cache);

        // The ScopedEnv objects are declared first, so they are destroyed after the instance and
        // the variables stay in place for its whole life.
        SingleInstance instance(QStringLiteral("velk-private"));
        // Without a private folder, acquiring fails and there is no channel path at all.
        if (where == QLatin1String("none")) {
            QVERIFY(!instance.hasPrivateFolder());
            QVERIFY(!instance.tryAcquire());
            QVERIFY(instance.channelPath().isEmpty());
            return;
        }
        QVERIFY(instance.hasPrivateFolder());
        // A private runtime folder is used as it is, while the cache fallback puts a subfolder
        // named after the instance key under the cache folder.
        const QString folder =
            where == QLatin1String("runtime") ? real : QDir(cache).filePath(QStringLiteral("velk-private"));
        QCOMPARE(QFileInfo(instance.lockPath()).absolutePath(), folder);
        QCOMPARE(QFileInfo(instance.channelPath()).absolutePath(), folder);
        QVERIFY(instance.tryAcquire());
        struct stat info;
        QVERIFY(::stat(QFile::encodeName(folder).constData(), &info) == 0);
        // Masking with 0777 keeps only the permission bits, dropping the file-type bits from
        // st_mode.
        QCOMPARE(info.st_mode & 0777, mode_t(0700));
        // The lock may lie under the system temporary folder only when the chosen folder is inside
        // this test's own temporary directory.
        QVERIFY(!instance.lockPath().startsWith(QDir::tempPath() + QLatin1Char('/')) || folder.startsWith(dir.path()));
    }

    void mailLink_cannotCarryHeaders_data()
    {
        QTest::addColumn<QString>("link");
        // Once decoded, %3F becomes a question mark, which in the address would begin a query such
        // as attach=.
        QTest::newRow("encoded question mark") << "mailto:a@example.com%3Fattach=/home/u/.ssh/id_rsa";
        QTest::newRow("encoded ampersand") << "mailto:a@example.com%26attach=/etc/passwd";
        QTest::newRow("plain address") << "mailto:a@example.com";
    }
    void mailLink_cannotCarryHeaders()
    {
        QFETCH(QString, link);
        // What the editor hands over: the link's decoded address.
        const QString address = QUrl(link, QUrl::StrictMode).path();
        // Built from the decoded address, which for the first two rows holds a literal ? or &.
        const QUrl mail = MailUrl(address);
        QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
        QVERIFY(!mail.hasQuery());
        // The encoded form must hold no literal "?", so the question mark that came from the
        // address has to be percent-encoded.
        QVERIFY(!mail.toEncoded().contains("?"));
        // Parsing the encoded link again gives back exactly the address, so nothing in it was
        // dropped or turned into a header.
        QCOMPARE(QUrl(QString::fromLatin1(mail.toEncoded())).path(), address);
    }

    void passwordFile_othersMayNotReadIt_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("taken");
        // Owner-only modes are accepted. Each refused row sets a group or other bit; 0602 sets
        // only the others' write bit.
        QTest::newRow("0600") << 0600 << true;
        QTest::newRow("0400") << 0400 << true;
        QTest::newRow("0644") << 0644 << false;
        QTest::newRow("0640") << 0640 << false;
        QTest::newRow("0602") << 0602 << false;
    }
    void passwordFile_othersMayNotReadIt()
    {
        QFETCH(int, mode);
        QFETCH(bool, taken);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("pw"));
        // 1024 characters followed by words with spaces, so the comparison below fails if the
        // reader cuts the line at a length or at a blank.
        const QString password = QString(1024, QLatin1Char('k')) + QStringLiteral(" and the rest");
        // The file ends with a newline, but the read value is compared without one, so the reader
        // must drop it.
        QVERIFY(test::writeBytes(file, (password + QLatin1Char('\n')).toUtf8()));
        QVERIFY(setMode(file, mode_t(mode)));
        QString why;
        const std::optional<QString> read = ReadPasswordFile(file, &why);
        QCOMPARE(read.has_value(), taken);
        if (taken)
            QCOMPARE(*read, password);
        else
            QVERIFY2(why.contains(QLatin1String("chmod 600")), qPrintable(why));
    }
};

// The GUI-less main runs with a core application, since nothing in this test shows a window.
QTEST_GUILESS_MAIN(tst_hardening)
#include "tst_hardening.moc"
