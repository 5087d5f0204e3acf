// The Debian package CPack makes of the install rules: its name, its control fields, the
// files it carries (owned by root), and lintian's verdict, which must hold no error.
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The test functions run after initTestCase, which builds the package once into m_out and sets
// m_deb. Every later case reads that one file, so a failed build stops the run and shows CPack's
// output.
class tst_package : public QObject {
    Q_OBJECT
private:
    // Directory CPack writes into. It is removed with the test object, and the built package goes
    // with it.
    QTemporaryDir m_out;
    // Full path of the built .deb. It stays empty until initTestCase has found the file.
    QString m_deb;

    // Runs a program to completion and returns everything it printed, with stdout and stderr
    // merged so a failure message carries both. The exit code is -1 when the program did not
    // finish within 600000 ms (ten minutes), crashed or could not start. Callers that pass no
    // exitCode ignore it.
    static QString run(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, arguments);
        const bool finished = p.waitForFinished(600000);
        const int code = finished && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        if (exitCode)
            *exitCode = code;
        return QString::fromLocal8Bit(p.readAll());
    }

    // Reads one control field through dpkg-deb -f. Trimming drops the trailing newline, so
    // anchored patterns such as ^velkdiary$ can match the whole value. A multi-line field such as
    // Description keeps its inner newlines.
    QString field(const QString& name) const
    {
        return run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), m_deb, name}).trimmed();
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("dpkg-deb")).isEmpty())
            QSKIP("dpkg-deb is not installed");
        int code = 0;
        // -B puts the package into the temporary directory and --config points at the build tree's
        // CPackConfig.cmake. The merged output becomes the failure message.
        const QString out = run(QStringLiteral(VELK_CPACK_COMMAND),
                                {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), m_out.path(),
                                 QStringLiteral("--config"), QStringLiteral(VELK_BUILD_DIR "/CPackConfig.cmake")},
                                &code);
        QVERIFY2(code == 0, qPrintable(out));
        // The file name ends in dpkg's own architecture name, for example amd64, so dpkg is asked
        // for it.
        const QString arch = run(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")}).trimmed();
        m_deb = m_out.filePath(QStringLiteral("velkdiary_1.15.14_%1.deb").arg(arch));
        // On failure the message lists what CPack did write there, which shows a mismatch of name,
        // version or architecture.
        QVERIFY2(QFile::exists(m_deb), qPrintable(QDir(m_out.path()).entryList().join(QLatin1Char(' '))));
    }

    void controlFields_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pattern");
        // Patterns with ^ and $ must match the whole trimmed field. The unanchored Depends
        // patterns may match anywhere in the comma-separated list, so several rows can check one
        // field.
        QTest::newRow("Package") << QStringLiteral("Package") << QStringLiteral("^velkdiary$");
        QTest::newRow("Version") << QStringLiteral("Version") << QStringLiteral("^1\\.15\\.14$");
        QTest::newRow("Section") << QStringLiteral("Section") << QStringLiteral("^editors$");
        // dpkg-shlibdeps found the libraries the program links.
        QTest::newRow("Depends Qt") << QStringLiteral("Depends") << QStringLiteral("libqt6widgets6 \\(>= 6");
        QTest::newRow("Depends SQLCipher") << QStringLiteral("Depends") << QStringLiteral("libsqlcipher0 \\(>= ");
        QTest::newRow("Depends C library") << QStringLiteral("Depends") << QStringLiteral("libc6 \\(>= ");
        QTest::newRow("Recommends") << QStringLiteral("Recommends") << QStringLiteral("^hunspell-en-us");
        QTest::newRow("Suggests") << QStringLiteral("Suggests") << QStringLiteral("^sqlcipher$");
        QTest::newRow("Homepage") << QStringLiteral("Homepage") << QStringLiteral("^https://");
        // The pattern spans the synopsis line and the first line of the extended description,
        // which dpkg-deb prints after a newline and one space.
        QTest::newRow("Description")
            << QStringLiteral("Description")
            << QStringLiteral("^desktop diary with one rich-text entry per day\\n Velk Diary keeps a diary");
    }
    void controlFields()
    {
        QFETCH(QString, name);
        QFETCH(QString, pattern);
        const QString value = field(name);
        // The failure message shows the field name next to the value actually found.
        QVERIFY2(QRegularExpression(pattern).match(value).hasMatch(), qPrintable(name + QStringLiteral(": ") + value));
    }

    void contents_data()
    {
        QTest::addColumn<QString>("path");
        // Paths are written as dpkg-deb -c prints them, relative with a leading "./". Each path
        // becomes a row named after itself.
        for (const char* path :
             {"./usr/bin/velkdiary", "./usr/share/applications/org.example.velkdiary.desktop",
              "./usr/share/icons/hicolor/scalable/apps/velkdiary.svg",
              "./usr/share/icons/hicolor/48x48/apps/velkdiary.png",
              "./usr/share/metainfo/org.example.velkdiary.metainfo.xml", "./usr/share/man/man1/velkdiary.1.gz",
              "./usr/share/doc/velkdiary/copyright", "./usr/share/doc/velkdiary/changelog.gz"})
            QTest::newRow(path) << QString::fromLatin1(path);
    }
    void contents()
    {
        QFETCH(QString, path);
        const QStringList lines =
            run(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), m_deb}).split(QLatin1Char('\n'));
        // A listing line ends in the path after a space, so matching " " plus the path requires
        // the whole path and not just its tail.
        const auto line = std::find_if(lines.begin(), lines.end(),
                                       [&path](const QString& l) { return l.endsWith(QLatin1Char(' ') + path); });
        QVERIFY2(line != lines.end(), qPrintable(path));
        // dpkg-deb -c prints owner and group as one column. Any owner other than root/root fails
        // and shows the whole line.
        QVERIFY2(line->contains(QStringLiteral(" root/root ")), qPrintable(*line));
    }

    void lintian_findsNoError()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("lintian")).isEmpty())
            QSKIP("lintian is not installed (scripts/install-deps installs it)");
        // --allow-root lets lintian run when the tests themselves run as root.
        const QString out = run(QStringLiteral("lintian"), {QStringLiteral("--allow-root"), m_deb});
        QStringList errors;
        // Only lines tagged "E: " count. Warnings and informational tags pass.
        for (const QString& line : out.split(QLatin1Char('\n')))
            if (line.startsWith(QStringLiteral("E: ")))
                errors << line;
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(tst_package)
#include "tst_package.moc"
