// `cmake --install` with a prefix and a DESTDIR: the program, the menu entry, the icon and
// the AppStream description land where the desktop looks for them, and pass the
// desktop's own validators.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// initTestCase runs the install once into a temporary DESTDIR with the prefix /opt/velk, and every
// test then reads from m_root. In QtTest, a failure in initTestCase skips every test function that
// follows.
class tst_install : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_destDir;
    QString m_root;  // DESTDIR + prefix

    // Merged channels let the returned text carry stderr as well. A run longer than 120 s, or one
    // that crashes, sets exitCode to -1.
    static QString run(const QString& program, const QStringList& arguments, int* exitCode,
                       const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, arguments);
        if (!p.waitForFinished(120000)) {
            *exitCode = -1;
            return QStringLiteral("did not finish: ") + p.errorString();
        }
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        return QString::fromLocal8Bit(p.readAll());
    }

    // An unreadable file gives an empty string, so the checks that follow fail instead of stopping
    // the test.
    static QString readText(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_destDir.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The DESTDIR variable places every installed path under the temporary directory, so the
        // files land at m_destDir/opt/velk.
        env.insert(QStringLiteral("DESTDIR"), m_destDir.path());
        int code = 0;
        const QString out = run(QStringLiteral(VELK_CMAKE_COMMAND),
                                {QStringLiteral("--install"), QStringLiteral(VELK_BUILD_DIR),
                                 QStringLiteral("--prefix"), QStringLiteral("/opt/velk")},
                                &code, env);
        QVERIFY2(code == 0, qPrintable(out));
        m_root = m_destDir.path() + QStringLiteral("/opt/velk");
    }

    // These paths are relative to m_root, and installedTree_holdsEveryFile checks each one.
    void installedTree_holdsEveryFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("program") << QStringLiteral("bin/velkdiary");
        QTest::newRow("menu entry") << QStringLiteral("share/applications/org.example.velkdiary.desktop");
        QTest::newRow("icon") << QStringLiteral("share/icons/hicolor/scalable/apps/velkdiary.svg");
        QTest::newRow("metainfo") << QStringLiteral("share/metainfo/org.example.velkdiary.metainfo.xml");
        QTest::newRow("spelling module") << QStringLiteral("lib/velkdiary/velk_spell.so");
        QTest::newRow("manual page") << QStringLiteral("share/man/man1/velkdiary.1.gz");
        QTest::newRow("copyright") << QStringLiteral("share/doc/velkdiary/copyright");
        QTest::newRow("changelog") << QStringLiteral("share/doc/velkdiary/changelog.gz");
    }

    void installedTree_holdsThePngIconInEveryThemeSize_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QStringLiteral("%1x%1").arg(size))) << size;
    }

    // The file is forced to load as PNG at exactly size by size, with alpha. For 16 the centre
    // pixel is (8, 8), and it must be drawn, while the corner at (0, 0) must stay fully
    // transparent.
    void installedTree_holdsThePngIconInEveryThemeSize()
    {
        QFETCH(int, size);
        const QString file = m_root + QStringLiteral("/share/icons/hicolor/%1x%1/apps/velkdiary.png").arg(size);
        QImage picture;
        QVERIFY2(picture.load(file, "PNG"), qPrintable(file));
        QCOMPARE(picture.size(), QSize(size, size));
        QVERIFY(picture.hasAlphaChannel());
        // Drawn, not empty: the middle of the icon is the diary's cover, corners stay clear.
        QVERIFY(qAlpha(picture.pixel(size / 2, size / 2)) > 0);
        QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
    }

    void installedTree_holdsEveryFile()
    {
        QFETCH(QString, file);
        // Checking isFile together with a non-zero size also rejects a directory or an empty file
        // left at that path.
        const QFileInfo info(m_root + QLatin1Char('/') + file);
        QVERIFY2(info.isFile(), qPrintable(info.filePath()));
        QVERIFY(info.size() > 0);
    }

    void installedProgram_reportsItsVersion()
    {
        int code = 0;
        const QString out = run(m_root + QStringLiteral("/bin/velkdiary"), {QStringLiteral("--version")}, &code);
        QCOMPARE(code, 0);
        // The whole output is compared, trailing newline included.
        QCOMPARE(out, QStringLiteral("velkdiary 1.15.14\n"));
    }

    // The manual page renders and names every option the program's --help lists.
    void manualPage_rendersWithEveryOptionOfHelp()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("man")).isEmpty())
            QSKIP("man is not installed (scripts/install-deps installs man-db)");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A fixed width of 80 keeps the rendering the same whatever terminal the tests run in.
        env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
        env.insert(QStringLiteral("MAN_KEEP_FORMATTING"), QString());
        int code = 0;
        // "-P cat" bypasses the pager, and "-l" reads the path as a local page file instead of
        // searching the manual.
        const QString page = run(QStringLiteral("man"),
                                 {QStringLiteral("-P"), QStringLiteral("cat"), QStringLiteral("-l"),
                                  m_root + QStringLiteral("/share/man/man1/velkdiary.1.gz")},
                                 &code, env);
        QVERIFY2(code == 0, qPrintable(page));
        // Any renderer warning in the output fails the check.
        QVERIFY2(!page.contains(QStringLiteral("warning")), qPrintable(page));
        QVERIFY(page.contains(QStringLiteral("velkdiary - a desktop diary")));
        QVERIFY(page.contains(QStringLiteral("Velk Diary 1.15.14")));
        const QString help = run(m_root + QStringLiteral("/bin/velkdiary"), {QStringLiteral("--help")}, &code);
        QCOMPARE(code, 0);
        // At least two characters must follow "--": "--version" matches, while "--" or "--x" alone
        // do not.
        static const QRegularExpression option(QStringLiteral("--[a-z][a-z-]+"));
        QStringList options;
        for (const QRegularExpressionMatch& m : option.globalMatch(help))
            options << m.captured();
        options.removeDuplicates();
        // Requiring eight distinct options stops a short or broken --help from passing trivially.
        QVERIFY(options.size() >= 8);
        // man may hyphenate or set "-" as U+2010; compare with plain hyphens.
        QString plain = page;
        plain.replace(QChar(0x2010), QLatin1Char('-')).replace(QChar(0x2212), QLatin1Char('-'));
        for (const QString& o : options)
            QVERIFY2(plain.contains(o), qPrintable(o));
    }

    void menuEntry_startsTheProgramWithTheChosenFile()
    {
        const QString entry = readText(m_root + QStringLiteral("/share/applications/org.example.velkdiary.desktop"));
        const QStringList lines = entry.split(QLatin1Char('\n'));
        // Each of these must be a whole line, so an extra suffix or a different value fails.
        for (const char* line : {"Name=Velk Diary", "GenericName=Diary", "Exec=velkdiary %f", "Icon=velkdiary",
                                 "Categories=Office;Calendar;"})
            QVERIFY2(lines.contains(QLatin1String(line)), line);
        // The leading newline ties Comment= and Keywords= to the start of a line that is not the
        // first.
        QVERIFY(entry.contains(QStringLiteral("\nComment=")));
        QVERIFY(entry.contains(QStringLiteral("\nKeywords=")));
    }

    void metainfo_namesTheReleaseAndTheMenuEntry()
    {
        const QString info = readText(m_root + QStringLiteral("/share/metainfo/org.example.velkdiary.metainfo.xml"));
        QVERIFY(info.contains(QStringLiteral("<release version=\"1.15.14\"")));
        QVERIFY(info.contains(
            QStringLiteral("<launchable type=\"desktop-id\">org.example.velkdiary.desktop</launchable>")));
        QVERIFY(info.contains(QStringLiteral("<description>")));
    }

    void validators_pass_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("desktop-file-validate")
            << QStringLiteral("desktop-file-validate")
            << QStringList{QStringLiteral("share/applications/org.example.velkdiary.desktop")};
        QTest::newRow("appstreamcli") << QStringLiteral("appstreamcli")
                                      << QStringList{
                                             QStringLiteral("validate"), QStringLiteral("--no-net"),
                                             QStringLiteral("share/metainfo/org.example.velkdiary.metainfo.xml")};
    }

    void validators_pass()
    {
        QFETCH(QString, tool);
        QFETCH(QStringList, arguments);
        // The test is skipped, not failed, when the validator is missing from PATH.
        const QString program = QStandardPaths::findExecutable(tool);
        if (program.isEmpty())
            QSKIP(qPrintable(tool + QStringLiteral(" is not installed (scripts/install-deps installs it)")));
        QStringList paths;
        for (const QString& a : arguments)
            paths << (a.startsWith(QStringLiteral("share/")) ? m_root + QLatin1Char('/') + a : a);
        int code = 0;
        const QString out = run(program, paths, &code);
        QVERIFY2(code == 0, qPrintable(out));
        // desktop-file-validate is silent when all is well; its warnings count as failures too.
        if (tool == QStringLiteral("desktop-file-validate"))
            QVERIFY2(out.trimmed().isEmpty(), qPrintable(out));
    }
};

QTEST_GUILESS_MAIN(tst_install)
#include "tst_install.moc"
