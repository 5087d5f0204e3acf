// velkdiary --import as a real process: a new diary made for it, the clash option, the
// summary on standard output, a source that gives nothing, the exit status, and a diary
// replaced under the import.
#include "DiaryFiles.h"
#include "ImportTestFiles.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

using namespace velk;
using namespace velk::test;

// dir lives as long as the test object and is shared by every test, so each test uses its own file
// names.
class tst_import_command : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    struct Run {
        int status;
        QString out;
        QString err;
    };
    // closeWriteChannel gives the child end of input at once, so it cannot wait on a prompt; on
    // the 60-second timeout the status is -1, and the output is decoded with the local 8-bit
    // codec.
    Run velkdiary(const QStringList& arguments)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::SeparateChannels);
        p.start(QStringLiteral(VELKDIARY_BINARY), arguments);
        p.closeWriteChannel();
        if (!p.waitForFinished(60000))
            return {-1, {}, {}};
        return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardOutput()),
                QString::fromLocal8Bit(p.readAllStandardError())};
    }
    // Reads the entry's RTF with storedText and turns it into plain words.
    static QString plain(const QString& diary, const QString& key) { return rtf::plainText(storedText(diary, key)); }

private slots:
    void importIntoNewDiary_thenClashRules()
    {
        const QString source = dir.filePath(QStringLiteral("jrnl.json"));
        // Two jrnl entries, the second with an empty body.
        writeFile(source, R"({"entries": [{"date": "2024-05-17", "title": "Först", "body": "day"},
                                          {"date": "2024-05-18", "title": "Second", "body": ""}]})");
        const QString diary = dir.filePath(QStringLiteral("new.mdb"));
        Run r = velkdiary({QStringLiteral("--import"), QStringLiteral("jrnl"), source, diary});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.contains(QLatin1String("Imported: 2")), qPrintable(r.out + r.err));
        // Title and body become two lines of the entry.
        QCOMPARE(plain(diary, QStringLiteral("2024/05/17")), QStringLiteral("Först\nday"));

        // The source is rewritten with one entry on a date the diary already holds.
        writeFile(source, R"({"entries": [{"date": "2024-05-17", "title": "Again", "body": ""}]})");
        // skip leaves the stored text untouched and reports the entry as Skipped.
        r = velkdiary({QStringLiteral("--import"), QStringLiteral("jrnl"), source, diary, QStringLiteral("--on-clash"),
                       QStringLiteral("skip")});
        QCOMPARE(r.status, 0);
        QVERIFY(r.out.contains(QLatin1String("Skipped: 1")));
        QCOMPARE(plain(diary, QStringLiteral("2024/05/17")), QStringLiteral("Först\nday"));

        r = velkdiary({QStringLiteral("--import"), QStringLiteral("jrnl"), source, diary});  // append by default
        QCOMPARE(r.status, 0);
        QVERIFY(r.out.contains(QLatin1String("Appended: 1")));
        // Append puts the new text below a dashed line under the old.
        QCOMPARE(plain(diary, QStringLiteral("2024/05/17")), QStringLiteral("Först\nday\n----------\nAgain"));

        // Options may come before --import; replace swaps the whole stored entry for the new one.
        r = velkdiary({QStringLiteral("--on-clash"), QStringLiteral("replace"), QStringLiteral("--import"),
                       QStringLiteral("jrnl"), source, diary});
        QCOMPARE(r.status, 0);
        QCOMPARE(plain(diary, QStringLiteral("2024/05/17")), QStringLiteral("Again"));
    }

    void badSource_importsNothing_andFails()
    {
        const QString folder = dir.filePath(QStringLiteral("rn"));
        // A RedNotebook month file whose YAML uses an anchor and aliases, which the importer
        // rejects.
        writeFile(folder + QStringLiteral("/2024-01.txt"), "1: &a [1,2]\n2: [*a,*a]\n");
        const QString diary = dir.filePath(QStringLiteral("never.mdb"));
        const Run r = velkdiary({QStringLiteral("--import"), QStringLiteral("rednotebook"), folder, diary});
        QCOMPARE(r.status, 1);
        // The reason appears on standard output, while the failure line goes to standard error.
        QVERIFY2(r.out.contains(QLatin1String("anchors or aliases")), qPrintable(r.out));
        QVERIFY(r.err.startsWith(QLatin1String("velkdiary: Nothing could be imported")));
        // Once trimmed, the error output has no newline, so it is a single line.
        QVERIFY(r.err.trimmed().count(QLatin1Char('\n')) == 0);
        // No diary file is created when nothing could be imported.
        QVERIFY(!QFile::exists(diary));
    }

    // A script makes a protected diary without a window: the new diary takes the
    // password of --password-file, which must be the user's alone.
    // A sync program puts one copy after another in place of the diary (a rename over it)
    // while imports run: the engine refuses to write into the file that went away, and
    // the import then runs again on the file now at the path, so every one succeeds.
    void diaryReplacedDuringImport_importsIntoTheFileNowThere()
    {
        const QString source = dir.filePath(QStringLiteral("race.json"));
        writeFile(source, R"({"entries": [{"date": "2024-05-17", "title": "Raced", "body": "in"}]})");
        const QString diary = dir.filePath(QStringLiteral("raced.mdb"));
        const QString pristine = dir.filePath(QStringLiteral("pristine.mdb"));
        const QStringList args{QStringLiteral("--import"), QStringLiteral("jrnl"), source, diary};
        // The first import creates the diary, and its copy becomes the file each sync round puts
        // back.
        QCOMPARE(velkdiary(args).status, 0);
        QVERIFY(QFile::copy(diary, pristine));

        // A burst of copies, as a sync program brings in while the imports run.
        std::atomic<bool> done = false;
        // Sixty rounds about 15 ms apart: each copies pristine to incoming and renames it over the
        // diary, so the path is swapped in one step while imports have it open.
        std::thread syncTool([&] {
            const QString incoming = dir.filePath(QStringLiteral("incoming.mdb"));
            for (int i = 0; i < 60; ++i) {
                // The old incoming is removed first because QFile::copy does not overwrite an
                // existing file.
                QFile::remove(incoming);
                QFile::copy(pristine, incoming);
                ::rename(QFile::encodeName(incoming).constData(), QFile::encodeName(diary).constData());
                std::this_thread::sleep_for(std::chrono::milliseconds(15));
            }
            done = true;
        });
        QStringList failures;
        int imports = 0;
        // Imports continue until the sync thread ends, and at least five run.
        for (; !done || imports < 5; ++imports) {
            const Run r = velkdiary(args);
            // Every pristine copy already holds the 17th, so whichever file an import lands in, it
            // must succeed and report Appended: 1.
            if (r.status != 0 || !r.out.contains(QLatin1String("Appended: 1")))
                failures << r.out + r.err;
        }
        // The thread is joined before the check, so no rename is still running when the test ends.
        syncTool.join();
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    void passwordFile_protectsTheNewDiary()
    {
        const QString source = dir.filePath(QStringLiteral("pw-jrnl.json"));
        writeFile(source, R"({"entries": [{"date": "2024-05-17", "title": "Locked", "body": "away"}]})");
        const QString password = QStringLiteral("correct horse battery staple, and more!!");
        const QString passwordFile = dir.filePath(QStringLiteral("pw"));
        writeFile(passwordFile, (password + QLatin1Char('\n')).toUtf8());
        // Group and others can read the file, so the first run must refuse it with advice to chmod
        // 600 and create no diary.
        QFile::setPermissions(passwordFile, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                                QFileDevice::WriteOwner);
        const QString diary = dir.filePath(QStringLiteral("protected.mdb"));
        const QStringList args{QStringLiteral("--import"),
                               QStringLiteral("jrnl"),
                               QStringLiteral("--password-file"),
                               passwordFile,
                               source,
                               diary};
        Run r = velkdiary(args);
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(QLatin1String("chmod 600")), qPrintable(r.err));
        QVERIFY(!QFile::exists(diary));

        // Owner-only, so the same command now goes through.
        QFile::setPermissions(passwordFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        r = velkdiary(args);
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.contains(QLatin1String("Imported: 1")), qPrintable(r.out + r.err));
        // The new diary grants no read to group or others.
        QCOMPARE(QFileInfo(diary).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::Permissions());
        // The new diary must not start with the plain SQLite header.
        QVERIFY(!looksPlain(diary));
        bool needsPassword = false;
        // Opening without a password must throw NotValidPassword; any other error, or none, leaves
        // needsPassword false.
        try {
            store::OpenDiaryFile(diary, QString());
        } catch (const store::DbError& e) {
            needsPassword = e.number() == store::DbErr::NotValidPassword;
        }
        QVERIFY(needsPassword);
        // The password from the file, without its trailing newline, opens the diary and reads the
        // entry back.
        QCOMPARE(rtf::plainText(storedText(diary, QStringLiteral("2024/05/17"), password)),
                 QStringLiteral("Locked\naway"));
    }
};

QTEST_MAIN(tst_import_command)
#include "tst_import_command.moc"
