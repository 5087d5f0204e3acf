// velkdiary --merge as a real process: the summary and exit status, both copies with one
// password, a copy that is no diary refused and left as it was, and a merge killed at
// any moment, which leaves both files as they were or the merge complete.
#include "SyncFixtures.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace velk;
using namespace velk::test;

namespace {

// status is the exit code, or -1 when the process did not finish within a minute.
struct Run {
    int status;
    QString out;
    QString err;
};

// Runs the program built with the tests, passing the arguments as they are.
Run velkdiary(const QStringList& arguments)
{
    // As in a desktop session: a runtime folder of the user's own.
    static QTemporaryDir runtime;
    // Owner-only rights, as a desktop session's runtime folder has.
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VELKDIARY_BINARY), arguments);
    // Closing standard input at once means any read from it sees end of file instead of waiting.
    p.closeWriteChannel();
    if (!p.waitForFinished(60000))
        return {-1, {}, {}};
    // Output is decoded in the local encoding, as the program writes it to the terminal.
    return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardOutput()),
            QString::fromLocal8Bit(p.readAllStandardError())};
}

// The key of the i-th day after a fixed first day, so the indexes used here give distinct pages.
QString dayKey(int i)
{
    return store::DateKey(QDate(2020, 1, 1).addDays(i));
}

}  // namespace

class tst_merge_command : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }

    // A base of entries, and two copies of it: theirs with `changed` entries rewritten
    // and one added, ours with one entry of its own.
    void makePair(const QString& password, int entries, int changed)
    {
        // ours.MRG is removed too, since a merge leaves the replaced copy under that name.
        for (const QString& name : {QStringLiteral("base.mdb"), QStringLiteral("ours.mdb"),
                                    QStringLiteral("theirs.mdb"), QStringLiteral("ours.MRG")})
            QFile::remove(path(name));
        store::CreateDiaryFile(path(QStringLiteral("base.mdb")), false);
        {
            DiaryCopy base(path(QStringLiteral("base.mdb")));
            for (int i = 0; i < entries; ++i)
                base.save(dayKey(i), QStringLiteral("day %1 as written first").arg(i));
            // The password is set on the base, so both copies made from it share it.
            if (!password.isEmpty())
                base.db().NewPassword(QString(), password);
        }
        QVERIFY(QFile::copy(path(QStringLiteral("base.mdb")), path(QStringLiteral("ours.mdb"))));
        QVERIFY(QFile::copy(path(QStringLiteral("base.mdb")), path(QStringLiteral("theirs.mdb"))));
        {
            DiaryCopy theirs(path(QStringLiteral("theirs.mdb")), password);
            // Theirs rewrites every second entry: for changed 2 that is days 0 and 2, so
            // 2*(changed-1) must stay below entries.
            for (int i = 0; i < changed; ++i)
                theirs.save(dayKey(i * 2), QStringLiteral("day %1 as the laptop has it").arg(i * 2));
            // Theirs adds day entries+5 and ours adds day entries+9, so each side has one page the
            // other lacks.
            theirs.save(dayKey(entries + 5), QStringLiteral("written on the laptop"));
        }
        {
            DiaryCopy ours(path(QStringLiteral("ours.mdb")), password);
            ours.save(dayKey(entries + 9), QStringLiteral("written on the desktop"));
        }
    }

private slots:
    void merge_printsSummary_andTakesTheOtherCopysEntries()
    {
        makePair(QString(), 10, 2);
        Run r = velkdiary(
            {QStringLiteral("--merge"), path(QStringLiteral("theirs.mdb")), path(QStringLiteral("ours.mdb"))});
        QCOMPARE(r.status, 0);
        // For 10 entries and 2 changed: added 1 (day 15), updated 2 (days 0 and 2), unchanged 10,
        // which is 8 untouched entries, day 19 only ours has, and the notes page.
        QCOMPARE(r.out.trimmed(),
                 QStringLiteral("added 1, updated 2, deleted 0, kept both 0, unchanged 10"));  // the notes page too
        DiaryCopy merged(path(QStringLiteral("ours.mdb")));
        QCOMPARE(merged.words(dayKey(0)), std::optional<QString>(QStringLiteral("day 0 as the laptop has it")));
        QCOMPARE(merged.words(dayKey(15)), std::optional<QString>(QStringLiteral("written on the laptop")));
        QCOMPARE(merged.words(dayKey(19)), std::optional<QString>(QStringLiteral("written on the desktop")));
    }

    void bothCopiesWithOnePassword_openWithTheOneGiven()
    {
        // With 6 entries and 1 changed, theirs rewrites only day 0 and adds day 11.
        makePair(QStringLiteral("s3cret"), 6, 1);
        const QString passwordFile = path(QStringLiteral("pw.txt"));
        // The test passes only if the trailing newline is not read as part of the password.
        QVERIFY(writeBytes(passwordFile, "s3cret\n"));
        // The password file is readable by its owner alone.
        QFile::setPermissions(passwordFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        Run r = velkdiary({QStringLiteral("--merge"), path(QStringLiteral("theirs.mdb")),
                           path(QStringLiteral("ours.mdb")), QStringLiteral("--password-file"), passwordFile});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.startsWith(QLatin1String("added 1, updated 1")), qPrintable(r.out + r.err));
        QCOMPARE(storedText(path(QStringLiteral("ours.mdb")), dayKey(0), QStringLiteral("s3cret")),
                 entryRtf(QStringLiteral("day 0 as the laptop has it")));
    }

    void copyThatIsNoDiary_isRefusedAndLeftAlone_data()
    {
        // A plain text, an empty file and the first bytes of an image; the image is given a length
        // of 16 because it holds NUL bytes.
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("text") << QByteArray("Dear diary, this is a plain text file.\n");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("image") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    }
    void copyThatIsNoDiary_isRefusedAndLeftAlone()
    {
        QFETCH(QByteArray, bytes);
        makePair(QString(), 4, 1);
        const QString other = path(QStringLiteral("other.mdb"));
        QVERIFY(writeBytes(other, bytes));
        const QByteArray ours = bytesOf(path(QStringLiteral("ours.mdb")));
        Run r = velkdiary({QStringLiteral("--merge"), other, path(QStringLiteral("ours.mdb"))});
        // Refusal is exit status 1 with exactly one line on standard error naming the file.
        QCOMPARE(r.status, 1);
        QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
        QVERIFY2(r.err.contains(QLatin1String("other.mdb")), qPrintable(r.err));
        QCOMPARE(bytesOf(other), bytes);
        QCOMPARE(bytesOf(path(QStringLiteral("ours.mdb"))), ours);
    }

    void damagedCopy_isRefusedAndLeftAlone()
    {
        // 40 entries make the file large enough that 2000 bytes from its middle lie past the
        // header and schema.
        makePair(QString(), 40, 1);
        const QString other = path(QStringLiteral("theirs.mdb"));
        QByteArray bytes = bytesOf(other);
        // A page in the middle overwritten: header, key and schema still read.
        for (qsizetype i = bytes.size() / 2; i < bytes.size() / 2 + 2000; ++i)
            bytes[i] = char(0x5a);
        QVERIFY(writeBytes(other, bytes));
        const QByteArray ours = bytesOf(path(QStringLiteral("ours.mdb")));
        Run r = velkdiary({QStringLiteral("--merge"), other, path(QStringLiteral("ours.mdb"))});
        QCOMPARE(r.status, 1);
        QCOMPARE(bytesOf(other), bytes);
        QCOMPARE(bytesOf(path(QStringLiteral("ours.mdb"))), ours);
    }

    // Killed anywhere from the start of the process to its end: the other copy is as it
    // was, and the diary either is too or holds the whole merge.
    void killedAtRandomPoints_leavesBothOrTheWholeMerge()
    {
        // 400 entries with 150 rewritten make the merge long enough for kills to land inside it.
        const int entries = 400;
        const int changed = 150;
        makePair(QString(), entries, changed);
        const QByteArray oursBefore = bytesOf(path(QStringLiteral("ours.mdb")));
        const QByteArray theirsBefore = bytesOf(path(QStringLiteral("theirs.mdb")));
        // The template restores ours before each run, since the measuring run below merges it for
        // real.
        QVERIFY(QFile::copy(path(QStringLiteral("ours.mdb")), path(QStringLiteral("ours.template"))));
        QElapsedTimer whole;
        whole.start();
        QCOMPARE(
            velkdiary({QStringLiteral("--merge"), path(QStringLiteral("theirs.mdb")), path(QStringLiteral("ours.mdb"))})
                .status,
            0);
        // The measured length of a whole merge, at least 50 ms, so each run's window is not empty.
        const qint64 span = qMax<qint64>(whole.elapsed(), 50);

        int complete = 0;
        int untouched = 0;
        const int runs = 16;
        // Run r kills within its own slice of the span: for a span of 800 ms, run 3 picks a delay
        // from 150 to 199 ms.
        for (int run = 0; run < runs; ++run) {
            QFile::remove(path(QStringLiteral("ours.mdb")));
            QVERIFY(QFile::copy(path(QStringLiteral("ours.template")), path(QStringLiteral("ours.mdb"))));
            QProcess p;
            p.start(QStringLiteral(VELKDIARY_BINARY),
                    {QStringLiteral("--merge"), path(QStringLiteral("theirs.mdb")), path(QStringLiteral("ours.mdb"))});
            QVERIFY(p.waitForStarted());
            // bounded needs a limit above zero, hence the floor of 1.
            const int delay =
                int(span * run / runs + QRandomGenerator::global()->bounded(qMax<qint64>(span / runs, 1)));
            QSignalSpy finished(&p, &QProcess::finished);
            // The kill is queued on the event loop that finished.wait keeps running.
            QTimer::singleShot(delay, &p, &QProcess::kill);
            QVERIFY(finished.wait(60000));

            // The other copy must be untouched on every run.
            QCOMPARE(bytesOf(path(QStringLiteral("theirs.mdb"))), theirsBefore);
            // A diary that changed at all must hold the whole merge: every rewritten entry and
            // ours' own page.
            if (bytesOf(path(QStringLiteral("ours.mdb"))) == oursBefore) {
                ++untouched;
                continue;
            }
            DiaryCopy merged(path(QStringLiteral("ours.mdb")));
            for (int i = 0; i < changed; ++i)
                QCOMPARE(merged.words(dayKey(i * 2)),
                         std::optional<QString>(QStringLiteral("day %1 as the laptop has it").arg(i * 2)));
            QCOMPARE(merged.words(dayKey(entries + 9)),
                     std::optional<QString>(QStringLiteral("written on the desktop")));
            ++complete;
        }
        // Both counts are only reported; the test requires neither to be above zero.
        qInfo("%d runs left the diary as it was, %d found the merge complete", untouched, complete);
        // A stale work copy is cleared by the next merge, which then completes.
        QCOMPARE(
            velkdiary({QStringLiteral("--merge"), path(QStringLiteral("theirs.mdb")), path(QStringLiteral("ours.mdb"))})
                .status,
            0);
        // Day entries+5 comes only from theirs, so finding it proves the final merge completed.
        DiaryCopy merged(path(QStringLiteral("ours.mdb")));
        QCOMPARE(merged.words(dayKey(entries + 5)), std::optional<QString>(QStringLiteral("written on the laptop")));
    }
};

// The process tests need no GUI, so they run under a core application.
QTEST_GUILESS_MAIN(tst_merge_command)
#include "tst_merge_command.moc"
