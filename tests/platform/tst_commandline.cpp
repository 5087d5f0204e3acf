// The command line, read without widgets: which diary start-up opens, and what --help,
// --version and wrong arguments answer.
#include "platform/CommandLine.h"

#include <QTest>

using namespace velk;

class tst_commandline : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void file_isMadeAbsolute_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        const QString prog = QStringLiteral("velkdiary");
        QTest::newRow("no file") << QStringList{prog} << QString();
        QTest::newRow("relative") << QStringList{prog, QStringLiteral("My Diary.mdb")}
                                  << QStringLiteral("/home/ann/diaries/My Diary.mdb");
        QTest::newRow("relative with ..") << QStringList{prog, QStringLiteral("../old/./a.mdb")}
                                          << QStringLiteral("/home/ann/old/a.mdb");
        QTest::newRow("absolute") << QStringList{prog, QStringLiteral("/srv/x.mdb")} << QStringLiteral("/srv/x.mdb");
        // A file whose name starts with a dash is still a file after "--".
        QTest::newRow("after --") << QStringList{prog, QStringLiteral("--"), QStringLiteral("-odd.mdb")}
                                  << QStringLiteral("/home/ann/diaries/-odd.mdb");
    }

    void file_isMadeAbsolute()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        const CommandLine line = ParseCommandLine(arguments, QStringLiteral("/home/ann/diaries"));
        QCOMPARE(line.action, CommandLine::Action::Run);
        QCOMPARE(line.file, file);
        QVERIFY(line.output.isEmpty());
    }

    void helpAndVersion_printAndEnd_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("expected");
        QTest::newRow("--version") << QStringLiteral("--version") << QStringLiteral("velkdiary 1.15.14\n");
        QTest::newRow("-v") << QStringLiteral("-v") << QStringLiteral("velkdiary 1.15.14\n");
        QTest::newRow("--help") << QStringLiteral("--help") << QStringLiteral("Usage: velkdiary [options] [FILE]");
        QTest::newRow("-h") << QStringLiteral("-h") << QStringLiteral("Usage: velkdiary [options] [FILE]");
    }

    void helpAndVersion_printAndEnd()
    {
        QFETCH(QString, option);
        QFETCH(QString, expected);
        // Even beside a file or a wrong option, --help and --version only print.
        const CommandLine line = ParseCommandLine(
            {QStringLiteral("velkdiary"), QStringLiteral("a.mdb"), option, QStringLiteral("--bogus")},
            QStringLiteral("/tmp"));
        QCOMPARE(line.action, CommandLine::Action::Print);
        QVERIFY2(line.output.startsWith(expected), qPrintable(line.output));
        QVERIFY(line.file.isEmpty());
    }

    void wrongArguments_fail_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("why");
        QTest::newRow("unknown option") << QStringList{QStringLiteral("velkdiary"), QStringLiteral("--bogus")}
                                        << QStringLiteral("Unknown option 'bogus'.");
        QTest::newRow("two files") << QStringList{QStringLiteral("velkdiary"), QStringLiteral("a.mdb"),
                                                  QStringLiteral("b.mdb")}
                                   << QStringLiteral("Only one FILE can be opened.");
    }

    void wrongArguments_fail()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, why);
        const CommandLine line = ParseCommandLine(arguments, QStringLiteral("/tmp"));
        QCOMPARE(line.action, CommandLine::Action::Fail);
        QVERIFY2(line.output.startsWith(why), qPrintable(line.output));
        QVERIFY(line.output.contains(QStringLiteral("velkdiary --help")));
        QVERIFY(line.file.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_commandline)
#include "tst_commandline.moc"
