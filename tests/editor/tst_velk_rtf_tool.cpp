// The velk-rtf developer tool: its three commands, bad usage and an unreadable file.
#include "TestEnv.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// exitCode -1 stands for a timeout or a crash; an actual exit code replaces it.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run runTool(const QStringList& arguments)
{
    QProcess p;
    p.start(QStringLiteral(VELK_RTF_TOOL), arguments);
    // The tool gets 60 seconds. A timeout returns the default Run with empty output.
    if (!p.waitForFinished(60000))
        return {};
    // A crash gives -1 rather than whatever exitCode() reports.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

}  // namespace

class VelkRtfTool : public QObject {
    Q_OBJECT

private slots:
    // Every test reads the one RTF file written here to the temporary folder.
    void initTestCase()
    {
        velk::test::enterTestMode();
        QVERIFY(dir_.isValid());
        file_ = dir_.filePath(QStringLiteral("entry.rtf"));
        QFile f(file_);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Arial;}}\\f0\\fs20 caf\\'e9 \\b bold\\b0\\par second\\par}");
    }

    void text_printsPlainText()
    {
        const Run r = runTool({QStringLiteral("text"), file_});
        QCOMPARE(r.exitCode, 0);
        // The \'e9 escape comes out as UTF-8 é. Each \par ends a line with "\n", so the output
        // ends in a newline.
        QCOMPARE(QString::fromUtf8(r.out), QStringLiteral("café bold\nsecond\n"));
    }

    void roundtrip_printsRtfOfTheWriter()
    {
        const Run r = runTool({QStringLiteral("roundtrip"), file_});
        QCOMPARE(r.exitCode, 0);
        // The writer's header includes \ansicpg1252 and \deff0, which the input lacks.
        QVERIFY2(r.out.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0"), r.out.constData());
        // The writer puts CRLF after each \par.
        QVERIFY2(r.out.contains("\\f0\\fs20 caf\\'e9 \\b bold\\b0\\par\r\nsecond\\par\r\n}"), r.out.constData());
    }

    void html_printsDocumentAsHtml()
    {
        const Run r = runTool({QStringLiteral("html"), file_});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.out.contains("<html>"));
        QVERIFY(r.out.contains("font-weight:700;\">bold</span>"));
    }

    void badUsage_printsUsageAndExits2_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no arguments") << QStringList();
        QTest::newRow("no file") << QStringList{QStringLiteral("text")};
        QTest::newRow("unknown command") << QStringList{QStringLiteral("pdf"), QStringLiteral("x.rtf")};
        QTest::newRow("too many") << QStringList{QStringLiteral("text"), QStringLiteral("a"), QStringLiteral("b")};
    }

    void badUsage_printsUsageAndExits2()
    {
        QFETCH(QStringList, arguments);
        const Run r = runTool(arguments);
        QCOMPARE(r.exitCode, 2);
        // Every bad use gives exit code 2, the usage text on stderr and nothing on stdout.
        QVERIFY(r.err.contains("usage: velk-rtf"));
        QVERIFY(r.out.isEmpty());
    }

    void unreadableFile_printsMessageAndExits1()
    {
        const Run r = runTool({QStringLiteral("text"), dir_.filePath(QStringLiteral("missing.rtf"))});
        // A file that cannot be read gives exit code 1, a "cannot read" message on stderr and
        // nothing on stdout.
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("cannot read"), r.err.constData());
        QVERIFY(r.out.isEmpty());
    }

private:
    QTemporaryDir dir_;
    QString file_;
};

QTEST_GUILESS_MAIN(VelkRtfTool)
#include "tst_velk_rtf_tool.moc"
