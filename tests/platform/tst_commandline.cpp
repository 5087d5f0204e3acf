// The command line, read without widgets: which diary start-up opens, and what --help,
// --version and wrong arguments answer.
#include "platform/CommandLine.h"

#include <QTest>

using namespace velk;

// Each slot ending in _data fills a table of rows, and QtTest runs the slot of the same name once
// per row, reading the columns back with QFETCH.
class tst_commandline : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row pairs the arguments with the absolute path expected in line.file. Relative names
    // are resolved against the folder given to the parser, /home/ann/diaries, and "." and ".." are
    // folded away, so ../old/./a.mdb becomes /home/ann/old/a.mdb.
    void file_isMadeAbsolute_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        const QString prog = QStringLiteral("velkdiary");
        // With no file argument the expected file is a null QString, while the action must still
        // be Run.
        QTest::newRow("no file") << QStringList{prog} << QString();
        QTest::newRow("relative") << QStringList{prog, QStringLiteral("My Diary.mdb")}
                                  << QStringLiteral("/home/ann/diaries/My Diary.mdb");
        QTest::newRow("relative with ..")
            << QStringList{prog, QStringLiteral("../old/./a.mdb")} << QStringLiteral("/home/ann/old/a.mdb");
        QTest::newRow("absolute") << QStringList{prog, QStringLiteral("/srv/x.mdb")} << QStringLiteral("/srv/x.mdb");
        // A file whose name starts with a dash is still a file after "--".
        QTest::newRow("after --") << QStringList{prog, QStringLiteral("--"), QStringLiteral("-odd.mdb")}
                                  << QStringLiteral("/home/ann/diaries/-odd.mdb");
    }

    void file_isMadeAbsolute()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        // The second argument is the folder that relative names are resolved against, so these
        // rows never depend on the real current directory.
        const CommandLine line = ParseCommandLine(arguments, QStringLiteral("/home/ann/diaries"));
        // Every row, including the one without a file, must give Run with no output, so naming a
        // file alone never prints anything.
        QCOMPARE(line.action, CommandLine::Action::Run);
        QCOMPARE(line.file, file);
        QVERIFY(line.output.isEmpty());
    }

    // The short and long forms must give the same text. The version row checks the whole line,
    // newline included, while the help rows only check how the usage text begins.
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
        const CommandLine line =
            ParseCommandLine({QStringLiteral("velkdiary"), QStringLiteral("a.mdb"), option, QStringLiteral("--bogus")},
                             QStringLiteral("/tmp"));
        QCOMPARE(line.action, CommandLine::Action::Print);
        // On failure the whole output is printed, so a wrong message can be read in the test log.
        QVERIFY2(line.output.startsWith(expected), qPrintable(line.output));
        QVERIFY(line.file.isEmpty());
    }

    // Each row gives the arguments and the start of the one error message expected for them. The
    // rows cover bad values, missing positional names and options used with the wrong mode.
    void wrongArguments_fail_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("why");
        QTest::newRow("unknown option") << QStringList{QStringLiteral("velkdiary"), QStringLiteral("--bogus")}
                                        << QStringLiteral("Unknown option 'bogus'.");
        QTest::newRow("two files") << QStringList{QStringLiteral("velkdiary"), QStringLiteral("a.mdb"),
                                                  QStringLiteral("b.mdb")}
                                   << QStringLiteral("Only one FILE can be opened.");
        // The helper puts the program name first and splits the rest on single spaces, so
        // "--export html a.mdb" becomes four arguments. None of these rows can therefore hold a
        // name with a space.
        const auto line = [](const char* text) {
            return QStringList{QStringLiteral("velkdiary")} + QString::fromLatin1(text).split(QLatin1Char(' '));
        };
        QTest::newRow("unknown export format")
            << line("--export docx a.mdb out.docx")
            << QStringLiteral("Unknown format 'docx': use one of html, markdown, text, pdf.");
        QTest::newRow("export without output")
            << line("--export html a.mdb") << QStringLiteral("--export needs DIARY and OUTPUT.");
        // February 2024 has only 29 days, so 2024-02-30 must be refused as a date.
        QTest::newRow("bad date") << line("--export text --from 2024-02-30 a.mdb o.txt")
                                  << QStringLiteral("Not a date for --from: '2024-02-30'");
        // Both dates are valid here; only their order, 1 March before 1 February, makes the range
        // wrong.
        QTest::newRow("from after to") << line("--export text --from 2024-03-01 --to 2024-02-01 a.mdb o.txt")
                                       << QStringLiteral("--from comes after --to.");
        QTest::newRow("both directions") << line("--export text --import files a b")
                                         << QStringLiteral("--export and --import cannot be given together.");
        QTest::newRow("unknown import format")
            << line("--import evernote in a.mdb") << QStringLiteral("Unknown format 'evernote'");
        QTest::newRow("unknown clash rule") << line("--import jrnl --on-clash merge in.json a.mdb")
                                            << QStringLiteral("Unknown rule 'merge' for --on-clash");
        QTest::newRow("dates on import") << line("--import jrnl --from 2024-01-01 in.json a.mdb")
                                         << QStringLiteral("--from and --to go with --export.");
        QTest::newRow("clash on export") << line("--export html --on-clash skip a.mdb o.html")
                                         << QStringLiteral("--on-clash goes with --import.");
        QTest::newRow("merge without diary")
            << line("--merge other.mdb") << QStringLiteral("--merge needs OTHER and DIARY.");
        QTest::newRow("merge with import") << line("--merge --import files a b")
                                           << QStringLiteral("--merge cannot be given with --export or --import.");
        QTest::newRow("dates on merge") << line("--merge --from 2024-01-01 a.mdb b.mdb")
                                        << QStringLiteral("--from does not go with --merge.");
        QTest::newRow("password file alone")
            << line("--password-file p a.mdb")
            << QStringLiteral("--password-file goes with --export, --import or --merge.");
    }

    void wrongArguments_fail()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, why);
        const CommandLine line = ParseCommandLine(arguments, QStringLiteral("/tmp"));
        // Every wrong row must end in Fail, never in a partly read Run or Export.
        QCOMPARE(line.action, CommandLine::Action::Fail);
        QVERIFY2(line.output.startsWith(why), qPrintable(line.output));
        // Besides the reason, each failure text must point the user to velkdiary --help.
        QVERIFY(line.output.contains(QStringLiteral("velkdiary --help")));
        QVERIFY(line.file.isEmpty());
    }

    // Checks the fields filled for the three batch modes; everything here is resolved against
    // /home/ann.
    void exportAndImport_areRead()
    {
        const QString folder = QStringLiteral("/home/ann");
        const CommandLine out =
            ParseCommandLine({QStringLiteral("velkdiary"), QStringLiteral("--export"), QStringLiteral("HTML"),
                              QStringLiteral("--to"), QStringLiteral("2024-05-17"), QStringLiteral("--password-file"),
                              QStringLiteral("pw"), QStringLiteral("d.mdb"), QStringLiteral("/tmp/out.html")},
                             folder);
        QCOMPARE(out.action, CommandLine::Action::Export);
        // The format is given as "HTML" but is expected back in lower case.
        QCOMPARE(out.format, QStringLiteral("html"));
        // The relative diary name is made absolute, while the absolute target is kept as given.
        QCOMPARE(out.diary, QStringLiteral("/home/ann/d.mdb"));
        QCOMPARE(out.target, QStringLiteral("/tmp/out.html"));
        // A bound that was not given stays a null QDate, while --to is parsed into a real date.
        QVERIFY(out.from.isNull());
        QCOMPARE(out.to, QDate(2024, 5, 17));
        // The password file is resolved against the folder like any other relative name.
        QCOMPARE(out.passwordFile, QStringLiteral("/home/ann/pw"));

        const CommandLine in =
            ParseCommandLine({QStringLiteral("velkdiary"), QStringLiteral("--import"), QStringLiteral("rednotebook"),
                              QStringLiteral("journal"), QStringLiteral("new.mdb")},
                             folder);
        QCOMPARE(in.action, CommandLine::Action::Import);
        QCOMPARE(in.source, QStringLiteral("/home/ann/journal"));
        QCOMPARE(in.diary, QStringLiteral("/home/ann/new.mdb"));
        // When --on-clash is not given, import falls back to "append".
        QCOMPARE(in.onClash, QStringLiteral("append"));
        QVERIFY(in.passwordFile.isEmpty());

        // Here --password-file comes after both positional names. The first name, with its spaces
        // and parentheses, is still one argument because the list is built item by item.
        const CommandLine merge =
            ParseCommandLine({QStringLiteral("velkdiary"), QStringLiteral("--merge"),
                              QStringLiteral("d (conflicted copy 2026-12-14).mdb"), QStringLiteral("d.mdb"),
                              QStringLiteral("--password-file"), QStringLiteral("pw")},
                             folder);
        QCOMPARE(merge.action, CommandLine::Action::Merge);
        QCOMPARE(merge.source, QStringLiteral("/home/ann/d (conflicted copy 2026-12-14).mdb"));
        QCOMPARE(merge.diary, QStringLiteral("/home/ann/d.mdb"));
        QCOMPARE(merge.passwordFile, QStringLiteral("/home/ann/pw"));
    }
};

// Builds a main that runs the tests without a widget application, since the parser needs no GUI.
QTEST_GUILESS_MAIN(tst_commandline)
#include "tst_commandline.moc"
