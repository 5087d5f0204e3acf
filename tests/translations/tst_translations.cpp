// Which translation a run shows, what installing it changes (texts, plural forms, dates),
// and the program itself speaking German on the command line.
#include "TsFile.h"
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace velk;

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test function and after every data row, so a German or French install from
    // one row never carries into the next; commandLine relies on this because it installs the
    // expected language itself and leaves it installed.
    void cleanup() { InstallTranslations(QStringLiteral("en"), false); }

    // An empty choice lets the desktop list decide, and the first entry that has a translation
    // wins: in "first with a translation" pl-PL is skipped and fr-CA gives "fr" before "de" is
    // reached. The POSIX form "de_AT.UTF-8" is cut down to its language, while "C" and an empty
    // list both end at "en".
    void resolve_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<QString>("expected");
        QTest::newRow("desktop German") << QString() << QStringList{"de-DE", "en-US"} << "de";
        QTest::newRow("first with a translation") << QString() << QStringList{"pl-PL", "fr-CA", "de"} << "fr";
        QTest::newRow("POSIX form") << QString() << QStringList{"de_AT.UTF-8"} << "de";
        QTest::newRow("none translated") << QString() << QStringList{"pl", "ja-JP"} << "en";
        QTest::newRow("C locale") << QString() << QStringList{"C"} << "en";
        QTest::newRow("no desktop language") << QString() << QStringList{} << "en";
        QTest::newRow("choice beats desktop") << "fr" << QStringList{"de-DE"} << "fr";
        // An explicit "en" is a real choice and beats the German desktop, unlike the empty choice
        // in the first row.
        QTest::newRow("English chosen on German desktop") << "en" << QStringList{"de-DE"} << "en";
        // A choice with no translation counts as no choice, so the desktop's German is used.
        QTest::newRow("unknown choice follows desktop") << "xx" << QStringList{"de-DE"} << "de";
    }
    void resolve()
    {
        QFETCH(QString, choice);
        QFETCH(QStringList, desktop);
        QFETCH(QString, expected);
        QCOMPARE(ResolveProgramLanguage(choice, desktop), expected);
    }

    // The program's texts and Qt's own change with the language, and installing again
    // replaces the previous language instead of stacking on it.
    void texts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("yes");
        QTest::newRow("German") << "de"
                                << "&Datei"
                                << "&Ja";
        QTest::newRow("French") << "fr"
                                << "&Fichier"
                                << "&Oui";
        QTest::newRow("English") << "en"
                                 << "&File"
                                 << "&Yes";
    }
    void texts()
    {
        QFETCH(QString, language);
        QFETCH(QString, file);
        QFETCH(QString, yes);
        // German goes in first so that each row checks replacement: in the English row, a German
        // install left behind would still turn "&File" into "&Datei".
        QVERIFY(InstallTranslations(QStringLiteral("de"), false));
        QVERIFY(InstallTranslations(language, false));
        QCOMPARE(InstalledProgramLanguage(), language);
        QCOMPARE(QCoreApplication::translate("velk::frmMain", "&File"), file);
        // Qt's own, for the standard dialogs' buttons.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), yes);
    }

    // Each language counts with its own forms: English its singular, French the singular
    // for 0 and 1 too, as the files give them.
    void pluralForms_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("form");
        QTest::newRow("en 1") << "en" << 1 << 0;
        QTest::newRow("en 2") << "en" << 2 << 1;
        QTest::newRow("de 1") << "de" << 1 << 0;
        QTest::newRow("de 0") << "de" << 0 << 1;
        QTest::newRow("de 5") << "de" << 5 << 1;
        QTest::newRow("fr 0") << "fr" << 0 << 0;
        QTest::newRow("fr 1") << "fr" << 1 << 0;
        QTest::newRow("fr 3") << "fr" << 3 << 1;
    }
    void pluralForms()
    {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(int, form);
        const char* context = "velk::frmFindAll";
        const char* source = "%n pages hold \"%1\":";
        // The expected texts are read from the row's .ts file in the source tree, not written into
        // the test. A change of wording in a file therefore does not break the test; only which
        // form a count selects is checked.
        const test::TsFile ts = test::readTsFile(QStringLiteral(VELK_SOURCE_DIR "/translations/velkdiary_") + language +
                                                 QStringLiteral(".ts"));
        const auto message = std::find_if(ts.messages.cbegin(), ts.messages.cend(), [&](const test::TsMessage& m) {
            return m.context == QLatin1String(context) && m.source == QLatin1String(source);
        });
        QVERIFY(message != ts.messages.cend());
        // Exactly two forms in each file, so the form column indexes them: 0 is the singular and 1
        // the other form.
        QCOMPARE(message->translations.size(), 2);
        QVERIFY(InstallTranslations(language, false));
        // Traced: "de" with count 0 takes form 1, while "fr" with count 0 takes form 0, so one
        // count gives different forms in different languages.
        QString expected = message->translations[form];
        // translate() with a count puts the number in for %n and leaves %1 untouched; the expected
        // copy gets the same %n replacement by hand before the comparison.
        QCOMPARE(QCoreApplication::translate(context, source, nullptr, count),
                 expected.replace(QLatin1String("%n"), QString::number(count)));
        // For English the singular is also checked against fixed text, so a form 0 that came from
        // the file but was wrong would still be caught.
        if (language == QLatin1String("en"))
            QCOMPARE(QCoreApplication::translate(context, source, nullptr, 1), QStringLiteral("1 page holds \"%1\":"));
    }

    // A language chosen in the options brings its month names and date forms with it; the
    // desktop's own language keeps the desktop's forms.
    void dates_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("shortDate");
        QTest::newRow("German") << "de"
                                << "März"
                                << "14.03.26";
        QTest::newRow("French") << "fr"
                                << "mars"
                                << "14/03/2026";
    }
    void dates()
    {
        QFETCH(QString, language);
        QFETCH(QString, month);
        QFETCH(QString, shortDate);
        // With true, the language also sets the default QLocale. QLocale() then gives that
        // language's month names, and 14 March 2026 prints as "14.03.26" in German (two-digit
        // year) and "14/03/2026" in French.
        QVERIFY(InstallTranslations(language, true));
        QCOMPARE(QLocale().monthName(3), month);
        QCOMPARE(QLocale().toString(QDate(2026, 3, 14), QLocale::ShortFormat), shortDate);
        // Installing the same language again with false must put the default locale back to the
        // system's, so the flag alone decides whether dates follow the chosen language.
        QVERIFY(InstallTranslations(language, false));
        QCOMPARE(QLocale(), QLocale::system());
    }

    // The built program, on a German desktop and by the options' choice, from --help to
    // a wrong line's error.
    void commandLine_data()
    {
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("expected");
        QTest::newRow("German desktop") << "de_DE.UTF-8" << QString() << "de";
        QTest::newRow("French chosen") << "de_DE.UTF-8"
                                       << "fr"
                                       << "fr";
        QTest::newRow("English desktop") << "C.UTF-8" << QString() << "en";
    }
    void commandLine()
    {
        QFETCH(QString, desktop);
        QFETCH(QString, setting);
        QFETCH(QString, expected);
        // The temporary directory becomes the child's config home. The child starts from no
        // settings unless this test writes some, and the directory is deleted when the test ends.
        QTemporaryDir home;
        if (!setting.isEmpty()) {
            QDir().mkpath(home.filePath(QStringLiteral("Velk Diary")));
            QFile ini(home.filePath(QStringLiteral("Velk Diary/Velk Diary.ini")));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            // For the "French chosen" row this writes "[Options]\nLanguage=fr\n", and the child
            // must prefer it over the German desktop.
            ini.write("[Options]\nLanguage=" + setting.toUtf8() + "\n");
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
        env.insert(QStringLiteral("LANG"), desktop);
        // LANG and LC_ALL together make the row's desktop the child's system locale. LANGUAGE is
        // removed so that a value from the test's own environment cannot put another language
        // ahead of the desktop's.
        env.insert(QStringLiteral("LC_ALL"), desktop);
        env.remove(QStringLiteral("LANGUAGE"));
        QProcess program;
        program.setProcessEnvironment(env);
        // VELK_PROGRAM is the built program's path, given at build time. With --help it prints its
        // usage to standard output and must exit with code 0 within 30 seconds.
        program.start(QStringLiteral(VELK_PROGRAM), {QStringLiteral("--help")});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 0);
        const QString help = QString::fromUtf8(program.readAllStandardOutput());

        // One of the options' lines, and Qt's own heading of them.
        InstallTranslations(expected, false);
        const QString line = QCoreApplication::translate("CommandLine", "Export up to this date.");
        QVERIFY2(help.contains(line), qPrintable(help));
        QVERIFY2(help.contains(QCoreApplication::translate("QCommandLineParser", "Options:")), qPrintable(help));
        // The English source line may appear only when English is expected. For "de" and "fr" this
        // proves the child did not fall back to English; for "en" the translated line equals the
        // source and must be there.
        QCOMPARE(help.contains(QLatin1String("Export up to this date.")), expected == QLatin1String("en"));
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
