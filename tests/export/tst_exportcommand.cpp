// velkdiary --export as a backup script runs it: its own process, no window, the
// password of a protected diary from --password-file, exit status 0 or 1 with one line
// on standard error, and nothing written at the target when it fails.
#include "DiaryFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace velk::test;

namespace {

// Outcome of one child run; exitCode stays -1 when the process times out or crashes, so a
// comparison with 0 or 1 fails rather than passing by chance.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Starts the program at VELK_PROGRAM and blocks for up to two minutes; standard output and error
// are read only after it has finished, and both are decoded as UTF-8.
Run velkdiary(const QStringList& args)
{
    QProcess p;
    p.setProgram(QStringLiteral(VELK_PROGRAM));
    p.setArguments(args);
    // No terminal to ask on: a missing password is an error, never a wait.
    p.setStandardInputFile(QProcess::nullDevice());
    // The usual umask, under which new files used to be readable by everyone.
    p.setChildProcessModifier([] { ::umask(022); });
    p.start();
    Run run;
    // On timeout the run keeps exitCode -1 and empty text, and the QProcess destructor stops the
    // child.
    if (!p.waitForFinished(120000))
        return run;
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = QString::fromUtf8(p.readAllStandardOutput());
    run.err = QString::fromUtf8(p.readAllStandardError());
    return run;
}

// Gives an empty string when the file cannot be opened, so a missing target matches only an empty
// expectation.
QString readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A password-protected three-entry diary with a matching owner-only password file in a fresh
// temporary folder; members are initialised in declaration order, so dir exists before both paths
// are taken from it.
struct ProtectedDiary {
    QTemporaryDir dir;
    QString diary = dir.filePath(QStringLiteral("kept.mdb"));
    QString passwordFile = dir.filePath(QStringLiteral("password"));

    ProtectedDiary()
    {
        // Entries on 16, 17 and 18 May 2024, the middle one carrying RTF bold control words; false
        // leaves the file unencrypted and the last argument protects it with the password.
        makeDiary(diary,
                  {{QStringLiteral("2024/05/16"), QStringLiteral("before")},
                   {QStringLiteral("2024/05/17"), QStringLiteral("\\b Stra\\u223?e\\b0  day")},
                   {QStringLiteral("2024/05/18"), QStringLiteral("after")}},
                  false, QStringLiteral("s3cret pass"));
        // The file holds the password followed by a newline, so an export succeeds only if the
        // program does not take that newline as part of the password.
        writePassword(QStringLiteral("s3cret pass"));
    }
    // Overwrites the password file and then resets its mode to owner read and write, even if the
    // open failed, so a rewrite also drops any wider bits.
    void writePassword(const QString& password)
    {
        QFile f(passwordFile);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write((password + QLatin1Char('\n')).toUtf8());
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    QString path(const QString& name) const { return dir.filePath(name); }
};

}  // namespace

class tst_ExportCommand : public QObject {
    Q_OBJECT

private slots:
    void protectedDiary_withPasswordFile_exportsTheRange()
    {
        ProtectedDiary d;
        // The diary must not begin with the plain SQLite header, so the export can only have read
        // it through the password.
        QVERIFY(!looksPlain(d.diary));
        const QString out = d.path(QStringLiteral("may.md"));
        const Run run = velkdiary({QStringLiteral("--export"), QStringLiteral("markdown"), QStringLiteral("--from"),
                                   QStringLiteral("2024-05-17"), QStringLiteral("--to"), QStringLiteral("2024-05-18"),
                                   QStringLiteral("--password-file"), d.passwordFile, d.diary, out});
        // Standard error is compared before the exit code, so a failed run shows the program's own
        // message.
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, 0);
        // Whatever the umask, what is exported from a diary is the user's alone.
        QCOMPARE(QFileInfo(out).permissions() & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::Permissions());
        // --from and --to are inclusive: the 17th and 18th appear and the 16th's "before" does
        // not; dates are headed in long form and the bold RTF span comes out as **...** in
        // Markdown.
        QCOMPARE(readText(out), QStringLiteral("## Velk Diary: May 17, 2024\n\n**Straße** day\n\n"
                                               "## Velk Diary: May 18, 2024\n\nafter\n"));
    }

    void pdf_isWrittenWithoutAWindow()
    {
        ProtectedDiary d;
        const QString out = d.path(QStringLiteral("all.pdf"));
        const Run run = velkdiary({QStringLiteral("--export"), QStringLiteral("pdf"), QStringLiteral("--password-file"),
                                   d.passwordFile, d.diary, out});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, 0);
        // %PDF is the header every PDF file begins with.
        QVERIFY(readText(out).startsWith(QLatin1String("%PDF")));
        QProcess text;
        // pdftotext must be installed; "-" sends the extracted text to standard output, so the
        // check looks at words and ignores layout.
        text.start(QStringLiteral("pdftotext"), {out, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(60000));
        const QString words = QString::fromUtf8(text.readAllStandardOutput());
        // With no --from or --to the export covers every entry, so the 16th appears.
        QVERIFY2(words.contains(QLatin1String("Velk Diary: May 16, 2024")), qPrintable(words));
        QVERIFY(words.contains(QStringLiteral("Straße")));
    }

    // Each row names one way to break the export and the start of its one-line error; only that
    // prefix is compared, and whatever follows it is ignored.
    void failures_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("message");
        QTest::newRow("wrong password") << "password"
                                        << "velkdiary: Not a valid password for ";
        QTest::newRow("no password file") << "nofile"
                                          << "velkdiary: Cannot read the password file ";
        QTest::newRow("password file others can read") << "readable"
                                                       << "velkdiary: The password file ";
        QTest::newRow("target folder missing") << "folder"
                                               << "velkdiary: Cannot write ";
    }
    void failures()
    {
        QFETCH(QString, how);
        QFETCH(QString, message);
        ProtectedDiary d;
        // An earlier backup already sits at the target, and every failure must leave its bytes
        // unchanged.
        QString out = d.path(QStringLiteral("backup.html"));
        {
            QFile earlier(out);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            // The block closes the file so its bytes are on disk before the child runs.
            earlier.write("last night's backup");
        }
        // args[3] is the password file's path, which the nofile case replaces with a path where no
        // file exists.
        QStringList args{QStringLiteral("--export"), QStringLiteral("html"), QStringLiteral("--password-file"),
                         d.passwordFile};
        // "password" writes a different owner-only password, "readable" adds the read-by-others
        // bit, and the last branch points the target into a folder that does not exist.
        if (how == QLatin1String("password"))
            d.writePassword(QStringLiteral("guess"));
        else if (how == QLatin1String("nofile"))
            args[3] = d.path(QStringLiteral("nothing-here"));
        else if (how == QLatin1String("readable"))
            QFile::setPermissions(d.passwordFile, QFile::permissions(d.passwordFile) | QFileDevice::ReadOther);
        else
            out = d.path(QStringLiteral("missing/backup.html"));
        // Diary and target are appended last, the same order the other runs use.
        const Run run = velkdiary(args << d.diary << out);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.startsWith(message), qPrintable(run.err));
        // Exactly one newline, and it is the final character: a single line on standard error.
        QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
        QVERIFY(run.err.endsWith(QLatin1Char('\n')));
        // The earlier file is read at its own path rather than at out, because the folder case has
        // moved out elsewhere.
        QCOMPARE(readText(d.path(QStringLiteral("backup.html"))), QStringLiteral("last night's backup"));
        // Diary, password and backup only: the failed export leaves no partial or temporary file
        // beside them.
        QCOMPARE(QDir(d.dir.path()).entryList(QDir::Files).size(), 3);  // diary, password, backup
    }
};

QTEST_GUILESS_MAIN(tst_ExportCommand)
#include "tst_exportcommand.moc"
