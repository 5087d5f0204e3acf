// The spelling check without widgets: which stretches are words, the installed
// dictionaries and their names, the checker on the system's dictionaries, and the user's
// own word list.
#include "editor/spelling/Dictionaries.h"
#include "editor/spelling/PersonalWords.h"
#include "editor/spelling/SpellChecker.h"
#include "editor/spelling/SpellWords.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace velk::spelling;

namespace {

// Turns each span into its substring so the data rows can list expected words.
QStringList wordsOf(const QString& text)
{
    QStringList out;
    for (const WordSpan& w : wordsToCheck(text))
        out << text.mid(w.start, w.length);
    return out;
}

// A checker on the system's dictionaries with `code` loaded.
bool loadInto(SpellChecker& checker, const QString& code)
{
    // setLanguage may finish at once or enter Loading. Only in Loading does this wait, up to 20
    // seconds, for stateChanged.
    checker.setLanguage(code);
    if (checker.state() == SpellChecker::State::Loading) {
        QSignalSpy ready(&checker, &SpellChecker::stateChanged);
        // A timeout gives false, so the calling QVERIFY fails instead of checking against a
        // dictionary that never loaded.
        if (!ready.wait(20000))
            return false;
    }
    return checker.isReady();
}

}  // namespace

class tst_spelling : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wordsToCheck_takesWordsAndLeavesTheExceptions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        // "Teh" is kept: this finds the words to check, it does not check them.
        QTest::newRow("plain") << "Teh cat sat." << QStringList{"Teh", "cat", "sat"};
        QTest::newRow("apostrophe") << "don't it's" << QStringList{"don't", "it's"};
        QTest::newRow("typographic apostrophe") << "don’t it’s" << QStringList{"don’t", "it’s"};
        QTest::newRow("quotes around") << "'quoted' ‘words’" << QStringList{"quoted", "words"};
        QTest::newRow("hyphen inside") << "a well-known fact" << QStringList{"a", "well-known", "fact"};
        QTest::newRow("dash between") << "one - two -three" << QStringList{"one", "two", "three"};
        // Anything with a digit is skipped, alone or inside a word.
        QTest::newRow("numbers") << "12 3.5 1,000" << QStringList{};
        QTest::newRow("digits in words") << "3rd mp3 A4 x86-64" << QStringList{};
        // Words written all in capitals, such as acronyms, are skipped. A single capital letter
        // like "I" is still checked.
        QTest::newRow("capitals") << "NASA and DON'T OK" << QStringList{"and"};
        QTest::newRow("single capital") << "I went" << QStringList{"I", "went"};
        // Web addresses, bare domains, mail addresses and # tags are skipped as a whole, including
        // the letters in their paths.
        QTest::newRow("web") << "see https://exmaple.com/a-b, www.exmaple.org." << QStringList{"see"};
        QTest::newRow("bare domain") << "at exmaple.org/page now" << QStringList{"at", "now"};
        QTest::newRow("mail") << "mail nmae@exmaple.org" << QStringList{"mail"};
        QTest::newRow("tag") << "a #holidya (#wrk)" << QStringList{"a"};
        // A dot splits words even with no space after it, so "e.g." gives two one-letter words.
        QTest::newRow("sentence dot") << "end.Start e.g." << QStringList{"end", "Start", "e", "g"};
        QTest::newRow("accents") << "café naïve Grüße" << QStringList{"café", "naïve", "Grüße"};
        QTest::newRow("cyrillic") << "Привет мир" << QStringList{"Привет", "мир"};
        // The combining acute accent stays part of its word.
        QTest::newRow("combining mark") << QString::fromUtf8("cafe\u0301 x")
                                        << QStringList{QString::fromUtf8("cafe\u0301"), "x"};
        // A character outside the BMP, stored as a surrogate pair, belongs to the word and is not
        // split in half.
        QTest::newRow("beyond the BMP") << QString::fromUtf8("\U0001D400bc")
                                        << QStringList{QString::fromUtf8("\U0001D400bc")};
        // U+FFFC, the object character standing in for a picture, separates words.
        QTest::newRow("picture between") << QString::fromUtf16(u"one\uFFFCtwo") << QStringList{"one", "two"};
    }
    void wordsToCheck_takesWordsAndLeavesTheExceptions()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QCOMPARE(wordsOf(text), words);
    }

    void tokenRange_widensToWholeTokens()
    {
        // The positions in "one tw-o three": "tw-o" covers 4 to 7 and "three" covers 9 to 13.
        const QString text = QStringLiteral("one tw-o three");
        // The range 5..6 lies inside "tw-o", so it widens to that whole token, {4,4}.
        QCOMPARE(tokenRange(text, 5, 6), (WordSpan{4, 4}));
        QCOMPARE(tokenRange(text, 3, 3), (WordSpan{0, 3}));  // just after "one"
        QCOMPARE(tokenRange(text, 0, 14), (WordSpan{0, 14}));
        // Positions outside the text are clamped to it, so -5..99 gives the whole 14 characters.
        QCOMPARE(tokenRange(text, -5, 99), (WordSpan{0, 14}));
    }

    // In English by the names Qt knows; in another language each by its own name.
    void languageName_namesLanguageAndCountry_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("en en_US") << "C"
                                  << "en_US"
                                  << "English (United States)";
        QTest::newRow("en de_DE") << "C"
                                  << "de_DE"
                                  << "German (Germany)";
        QTest::newRow("en de") << "en_GB"
                               << "de"
                               << "German";
        // An unknown code is given back unchanged as its own name.
        QTest::newRow("en unknown") << "C"
                                    << "xx_unknown"
                                    << "xx_unknown";
        QTest::newRow("de de_DE") << "de_DE"
                                  << "de_DE"
                                  << "Deutsch (Deutschland)";
        QTest::newRow("de fr_FR") << "de_DE"
                                  << "fr_FR"
                                  << "Français (France)";
        QTest::newRow("fr de") << "fr_FR"
                               << "de"
                               << "Deutsch";
        QTest::newRow("fr unknown") << "fr_FR"
                                    << "xx_unknown"
                                    << "xx_unknown";
    }
    void languageName_namesLanguageAndCountry()
    {
        QFETCH(QString, shown);
        QFETCH(QString, code);
        QFETCH(QString, name);
        // The default locale is restored before QCOMPARE, so a failing row does not leave the next
        // test running under another locale.
        QLocale::setDefault(QLocale(shown));
        const QString named = languageName(code);
        QLocale::setDefault(QLocale::system());
        QCOMPARE(named, name);
    }

    void defaultDictionaryCode_followsTheSystemLanguage_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("code");
        const QStringList both{"de_DE", "en_US"};
        // Picking order shown by the rows: the exact code, then the same language in another
        // country, then an English dictionary for the C locale. With no match the result is empty.
        QTest::newRow("exact") << both << "de_DE"
                               << "de_DE";
        QTest::newRow("same language") << both << "de_AT"
                                       << "de_DE";
        QTest::newRow("other country only") << QStringList{"en_GB"} << "en_US"
                                            << "en_GB";
        QTest::newRow("C locale") << both << "C"
                                  << "en_US";
        QTest::newRow("not installed") << both << "fr_FR"
                                       << "";
        QTest::newRow("none installed") << QStringList{} << "en_US"
                                        << "";
    }
    void defaultDictionaryCode_followsTheSystemLanguage()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, system);
        QFETCH(QString, code);
        QList<DictionaryInfo> list;
        for (const QString& c : installed)
            list.append({c, QString(), languageName(c)});
        QCOMPARE(defaultDictionaryCode(list, QLocale(system)), code);
    }

    void findDictionaries_listsPairsByName()
    {
        QTemporaryDir dir;
        // The files are created empty: finding them goes by file names alone.
        for (const char* name :
             {"de_DE.aff", "de_DE.dic", "en_US.aff", "en_US.dic", "fr_FR.aff", "hyph_de.aff", "hyph_de.dic"}) {
            QFile f(dir.filePath(QLatin1String(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const QList<DictionaryInfo> found = findDictionaries({dir.path(), dir.path() + QStringLiteral("/missing")});
        // Results are ordered by name, so "English (United States)" comes before "German
        // (Germany)".
        QCOMPARE(found.size(), 2);  // fr_FR has no word list; hyphenation is no dictionary
        QCOMPARE(found[0].name, QStringLiteral("English (United States)"));
        QCOMPARE(found[1].code, QStringLiteral("de_DE"));
        // affPath gives the full path to the .aff file in the folder where it was found.
        QCOMPARE(found[1].affPath, dir.filePath(QStringLiteral("de_DE.aff")));
    }

    // These rows use the system's installed en_US and de_DE hunspell dictionaries.
    void checker_marksMisspeltWordsOnly_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("misspelt");
        QTest::newRow("wrong") << "en_US"
                               << "teh" << true;
        QTest::newRow("right") << "en_US"
                               << "the" << false;
        QTest::newRow("capitalised wrong") << "en_US"
                                           << "Recieve" << true;
        QTest::newRow("apostrophe") << "en_US"
                                    << "don't" << false;
        QTest::newRow("typographic apostrophe") << "en_US"
                                                << "it’s" << false;
        QTest::newRow("hyphenated") << "en_US"
                                    << "well-known" << false;
        QTest::newRow("hyphenated wrong") << "en_US"
                                          << "well-knwon" << true;
        // A word in a script the dictionary does not cover is left unmarked.
        QTest::newRow("script not covered") << "en_US"
                                            << "Москва" << false;
        QTest::newRow("accented right") << "de_DE"
                                        << "Grüße" << false;
        QTest::newRow("accented inflected") << "de_DE"
                                            << "Grüßen" << false;
        QTest::newRow("accent missing") << "de_DE"
                                        << "Strase" << true;
        // Loading de_DE replaces English, so an English word counts as misspelt.
        QTest::newRow("other language") << "de_DE"
                                        << "house" << true;
    }
    void checker_marksMisspeltWordsOnly()
    {
        QFETCH(QString, code);
        QFETCH(QString, word);
        QFETCH(bool, misspelt);
        SpellChecker checker;
        QVERIFY(loadInto(checker, code));
        QCOMPARE(checker.isMisspelt(word), misspelt);
    }

    void checker_suggestsAtMostSeven()
    {
        SpellChecker checker;
        QVERIFY(loadInto(checker, QStringLiteral("en_US")));
        const QStringList s = checker.suggestions(QStringLiteral("recieve"));
        QVERIFY(!s.isEmpty());
        // Suggestions are capped at MaxSuggestions, and the closest correction comes first.
        QVERIFY(s.size() <= SpellChecker::MaxSuggestions);
        QCOMPARE(s.first(), QStringLiteral("receive"));
    }

    void checker_withoutDictionaries_saysWhatToInstall()
    {
        QTemporaryDir empty;
        SpellChecker checker;
        // An empty folder and an empty language code leave the checker with no dictionary to load,
        // so it never enters Loading.
        checker.setDictionaryFolders({empty.path()});
        checker.setLanguage(QString());
        QCOMPARE(checker.state(), SpellChecker::State::NoDictionary);
        // problem() names the package the user should install.
        QVERIFY2(checker.problem().contains(QLatin1String("hunspell-en-us")), qPrintable(checker.problem()));
        // With no dictionary, nothing is marked misspelt.
        QVERIFY(!checker.isMisspelt(QStringLiteral("teh")));
    }

    void checker_ignoreAllAndAdd_acceptTheWord()
    {
        QTemporaryDir dir;
        SpellChecker checker;
        // The personal words file is set before loading, so addToDictionary has a file to write
        // to.
        checker.setPersonalWordsFile(dir.filePath(QStringLiteral("words.txt")));
        QVERIFY(loadInto(checker, QStringLiteral("en_US")));
        QVERIFY(checker.isMisspelt(QStringLiteral("Velkish")));
        // ignoreAll only accepts the word in this checker. addToDictionary goes through the
        // personal words file and must report success.
        checker.ignoreAll(QStringLiteral("Velkish"));
        QVERIFY(!checker.isMisspelt(QStringLiteral("Velkish")));
        QVERIFY(checker.isMisspelt(QStringLiteral("frobnitz")));
        QVERIFY(checker.addToDictionary(QStringLiteral("frobnitz")));
        QVERIFY(!checker.isMisspelt(QStringLiteral("frobnitz")));
        // A word added in lower case is also accepted capitalised.
        QVERIFY(!checker.isMisspelt(QStringLiteral("Frobnitz")));  // at a sentence's start
    }

    void personalWords_persistOneWordALineInUtf8()
    {
        QTemporaryDir dir;
        // The "sub" folder does not exist yet, so add must create it.
        const QString path = dir.filePath(QStringLiteral("sub/Personal Dictionary.txt"));
        {
            PersonalWords words(path);
            words.load();
            QVERIFY(words.add(QStringLiteral("Größenwahn")));
            QVERIFY(words.add(QStringLiteral("velk")));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // One word per line in UTF-8, each ending in a newline, in the order they were added.
        QCOMPARE(QString::fromUtf8(file.readAll()), QStringLiteral("Größenwahn\nvelk\n"));
        // Neither the group nor others may read the file.
        QCOMPARE(file.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
        PersonalWords again(path);
        again.load();
        QVERIFY(again.contains(QStringLiteral("Größenwahn")));
        // A stored lower-case word matches its capitalised form, but not an all-capital form with
        // other letters.
        QVERIFY(again.contains(QStringLiteral("Velk")));
        QVERIFY(!again.contains(QStringLiteral("VELKS")));
    }
};

QTEST_GUILESS_MAIN(tst_spelling)
#include "tst_spelling.moc"
