// The other programs' markup as those programs show it: RedNotebook's txt2tags (marks
// only where txt2tags applies them, verbatim kept, joined lines, breaks, headings, lists,
// links, tables, pictures from the journal folder only), Lifeograph's links and
// highlights, Markdown without raw HTML or pictures, and link targets other than web and
// mail addresses kept as text, each told in the conversions the summary lists.
#include "ImportTestFiles.h"
#include "TestEnv.h"
#include "import/Sources.h"

#include <QTemporaryDir>
#include <QTextList>
#include <QtTest>

using namespace velk;
using namespace velk::import;
using namespace velk::test;

class tst_import_markup : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QFont font{QStringLiteral("DejaVu Sans"), 10};
    int n = 0;

    // One RedNotebook day of text (YAML double-quoted, as PyYAML writes it).
    ImportSource rednotebook(const QString& text, const QByteArray& more = {})
    {
        // Each call writes its own folder rn1, rn2 and so on, since a RedNotebook source is read
        // as a whole folder of month files.
        const QString folder = dir.filePath(QStringLiteral("rn%1").arg(++n));
        QByteArray quoted = text.toUtf8();
        // Backslashes are doubled first; escaping them after the quotes would double the
        // backslashes added for the quotes too. A newline becomes the two characters backslash and
        // n, so the text stays one YAML line.
        quoted.replace("\\", "\\\\").replace("\"", "\\\"").replace("\n", "\\n");
        // Day key 1 in the file 2024-05.txt makes the entry 1 May 2024; more is appended
        // unchanged, so it can add further keys to that day or further days.
        writeFile(folder + QStringLiteral("/2024-05.txt"), "1:\n  text: \"" + quoted + "\"\n" + more);
        return ReadImportSource(ImportFormat::RedNotebook, folder, ImportLimits(), font);
    }
    ImportSource lifeograph(const QByteArray& entries)
    {
        const QString file = dir.filePath(QStringLiteral("l%1.diary").arg(++n));
        // A fixed header and a blank line come first; the entries bytes follow as given.
        writeFile(file, "LIFEOGRAPHDB\nV 2000\nE n\nId1\n\n" + entries);
        return ReadImportSource(ImportFormat::Lifeograph, file, ImportLimits(), font);
    }
    static QByteArray lifeographDate(int y, int m, int d)
    {
        // Widens the year to 64 bits before the shifts. For 2024-05-17: 2024<<19 is 1061158912,
        // 5<<15 is 163840, 17<<10 is 17408, and with the low bit the number is 1061340161.
        return QByteArray::number((qint64(y) << 19) | (m << 15) | (d << 10) | 1);
    }
    // Gives an empty string unless the source holds exactly one entry, so a wrong entry count also
    // fails the comparison that follows.
    static QString only(const ImportSource& s) { return s.entries.size() == 1 ? s.entries[0].rtf : QString(); }

private slots:
    // Each row is RedNotebook text and the plain text expected after the marks are applied and
    // removed.
    void txt2tags_inline_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plain");
        // Neither star pair here is turned into bold; both are left as typed.
        QTest::newRow("unpaired stars stay")
            << QStringLiteral("Math 2**3 equals 8 and a ** b") << QStringLiteral("Math 2**3 equals 8 and a ** b");
        QTest::newRow("marks") << QStringLiteral("A **bold** //it// __un__ --gone-- end")
                               << QStringLiteral("A bold it un gone end");
        // Inside double backticks or double quotes the marks are kept as literal characters.
        QTest::newRow("mono keeps marks")
            << QStringLiteral("Inline ``mono **kept**`` text") << QStringLiteral("Inline mono **kept** text");
        QTest::newRow("raw keeps marks") << QStringLiteral("Raw \"\"**as is**\"\" here")
                                         << QStringLiteral("Raw **as is** here");
        // A single newline joins lines with a space; a trailing double backslash turns it into a
        // line break instead.
        QTest::newRow("lines join") << QStringLiteral("first line\nsecond line")
                                    << QStringLiteral("first line second line");
        QTest::newRow("break") << QStringLiteral("before\\\\\nafter") << QStringLiteral("before\nafter");
        // The double slashes inside a web address are not read as italics.
        QTest::newRow("address stays") << QStringLiteral("see http://a.example//b// now")
                                       << QStringLiteral("see http://a.example//b// now");
    }
    void txt2tags_inline()
    {
        QFETCH(QString, text);
        QFETCH(QString, plain);
        const ImportSource s = rednotebook(text);
        QCOMPARE(rtf::plainText(only(s)), plain);
    }

    void txt2tags_looks()
    {
        const QString rtf =
            only(rednotebook(QStringLiteral("= Title =\nA **bold** //slanted// __un__ --gone-- ``code **x**`` end\n\n- "
                                            "bullet one\n  - nested\n+ numbered\n\n"
                                            "```\nverbatim **raw**\n```\n|| Head | Other |\n| cell | 2 |\n")));
        const QString body = rtf::plainText(rtf);
        QVERIFY2(body.contains(QLatin1String("verbatim **raw**")), qPrintable(body));
        QVERIFY(lookOf(rtf, QStringLiteral("Title")).bold);
        // The heading must be larger than the base font as well as bold.
        QVERIFY(lookOf(rtf, QStringLiteral("Title")).pointSize > font.pointSizeF());
        QVERIFY(lookOf(rtf, QStringLiteral("bold")).bold);
        QVERIFY(lookOf(rtf, QStringLiteral("slanted")).italic);
        QVERIFY(lookOf(rtf, QStringLiteral("un")).underline);
        QVERIFY(lookOf(rtf, QStringLiteral("gone")).strike);
        const WordLook code = lookOf(rtf, QStringLiteral("code"));
        QVERIFY(code.fixedWidth);
        // The stars inside the code span stay text, and the word after the span is back to plain.
        QVERIFY(!lookOf(rtf, QStringLiteral("x**")).bold);
        QVERIFY(!lookOf(rtf, QStringLiteral("end")).bold);
        QCOMPARE(lookOf(rtf, QStringLiteral("bullet")).listStyle, int(QTextListFormat::ListDisc));
        QVERIFY(lookOf(rtf, QStringLiteral("nested")).listStyle != 0);
        QCOMPARE(lookOf(rtf, QStringLiteral("numbered")).listStyle, int(QTextListFormat::ListDecimal));
        QVERIFY(lookOf(rtf, QStringLiteral("verbatim")).fixedWidth);
        // The verbatim block is fixed width and its marks are not applied.
        QVERIFY(!lookOf(rtf, QStringLiteral("raw")).bold);
        // A row opened with || is a header row with bold cells; ordinary rows are not bold.
        QVERIFY(lookOf(rtf, QStringLiteral("Head")).inTable);
        QVERIFY(lookOf(rtf, QStringLiteral("Head")).bold);
        QVERIFY(lookOf(rtf, QStringLiteral("cell")).inTable);
        QVERIFY(!lookOf(rtf, QStringLiteral("cell")).bold);
    }

    // Each row gives a word of the link text to look up and the anchor it should carry; an empty
    // anchor means the link stays text only.
    void txt2tags_links_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("anchor");
        QTest::newRow("quoted label") << QStringLiteral("[\"\"Example site\"\" http://example.org]")
                                      << QStringLiteral("Example") << QStringLiteral("http://example.org");
        QTest::newRow("label") << QStringLiteral("go [my name http://example.com/x] now") << QStringLiteral("name")
                               << QStringLiteral("http://example.com/x");
        QTest::newRow("quoted target") << QStringLiteral("[Named \"\"https://example.net/y\"\"]")
                                       << QStringLiteral("Named") << QStringLiteral("https://example.net/y");
        // The full stop after a bare address stays out of the link target.
        QTest::newRow("bare") << QStringLiteral("Bare http://bare.example.org/path. ok")
                              << QStringLiteral("bare.example") << QStringLiteral("http://bare.example.org/path");
        QTest::newRow("www") << QStringLiteral("at www.example.org today") << QStringLiteral("www")
                             << QStringLiteral("http://www.example.org");
        // A mail address gets a mailto: target, without the trailing full stop.
        QTest::newRow("mail") << QStringLiteral("Mail someone@example.com.") << QStringLiteral("someone")
                              << QStringLiteral("mailto:someone@example.com");
        // Targets that are neither web nor mail addresses keep their label but get no anchor.
        QTest::newRow("script stays text")
            << QStringLiteral("[bad \"\"javascript:alert(1)\"\"]") << QStringLiteral("bad") << QString();
        QTest::newRow("local file stays text")
            << QStringLiteral("[my file \"\"file:///etc/passwd\"\"]") << QStringLiteral("file") << QString();
    }
    void txt2tags_links()
    {
        QFETCH(QString, text);
        QFETCH(QString, word);
        QFETCH(QString, anchor);
        const ImportSource s = rednotebook(text);
        const WordLook look = lookOf(only(s), word);
        QVERIFY2(look.found, qPrintable(rtf::plainText(only(s))));
        QCOMPARE(look.anchor, anchor);
        // UnsafeLinkAsText is counted once exactly in the rows that expect no anchor, and not at
        // all in the others.
        QCOMPARE(s.conversions.count(Conversion::UnsafeLinkAsText), anchor.isEmpty() ? 1 : 0);
    }

    // Of four pictures only pic.png, a real file in the journal folder, is embedded; an absolute
    // path outside, a link pointing outside and a missing file all count as missing.
    void txt2tags_picturesOnlyFromTheJournal()
    {
        const QString outside = dir.filePath(QStringLiteral("outside.png"));
        QFile::copy(dataPath(QStringLiteral("import/rednotebook/pic.png")), outside);
        const QString folder = dir.filePath(QStringLiteral("pictures"));
        QDir().mkpath(folder);
        QFile::copy(dataPath(QStringLiteral("import/rednotebook/pic.png")), folder + QStringLiteral("/pic.png"));
        QFile::link(outside, folder + QStringLiteral("/sneaky.png"));
        const QString text =
            QStringLiteral("A [\"\"pic\"\".png] B [\"\"%1\"\".png] C [\"\"sneaky\"\".png] D [\"\"gone\"\".jpg]")
                .arg(outside.chopped(4));
        QByteArray quoted = text.toUtf8();
        // Single-quoted YAML takes backslashes and double quotes as they are, so the text is
        // written unescaped here.
        writeFile(folder + QStringLiteral("/2024-05.txt"), "1:\n  text: '" + quoted + "'\n");
        const ImportSource s = ReadImportSource(ImportFormat::RedNotebook, folder, ImportLimits(), font);
        QCOMPARE(s.conversions.count(Conversion::PictureEmbedded), 1);
        QCOMPARE(s.conversions.count(Conversion::PictureMissing), 3);
        QTextDocument doc;
        rtf::read(doc, only(s));
        // One object replacement character stands for the one embedded picture; the missing
        // picture's link text is kept.
        QCOMPARE(rtf::plainText(only(s)).count(QChar::ObjectReplacementCharacter), 1);
        QVERIFY(rtf::plainText(only(s)).contains(QLatin1String("gone.jpg")));
    }

    // Work holds sub-items, holiday and travel have none; day 2 has empty text and only a tag.
    void rednotebook_categoriesBecomeTags()
    {
        const ImportSource s = rednotebook(QStringLiteral("Text"),
                                           "  Work: {Meeting with Bob: null, Review: null}\n  holiday: null\n"
                                           "2:\n  text: ''\n  travel: null\n");
        QCOMPARE(s.entries.size(), 2);
        // The tags follow the text, each as #name, with Work's sub-items on their own lines as a
        // list.
        QCOMPARE(rtf::plainText(s.entries[0].rtf), QStringLiteral("Text\n#holiday\n#Work\nMeeting with Bob\nReview"));
        QVERIFY(lookOf(s.entries[0].rtf, QStringLiteral("Review")).listStyle != 0);
        QCOMPARE(rtf::plainText(s.entries[1].rtf), QStringLiteral("#travel"));
        // Work counts as a category, holiday and travel as tags, and day 2 as a day holding only a
        // tag.
        QCOMPARE(s.conversions.count(Conversion::CategoryToTag), 1);
        QCOMPARE(s.conversions.count(Conversion::TagToTag), 2);
        QCOMPARE(s.conversions.count(Conversion::TagOnlyDay), 1);
    }

    // The first entry has a title line, a highlight, three link forms, entry links and a tag; the
    // second, ID11, is expected to be read as undated and go to the notes.
    void lifeograph_linksHighlightsAndNotes()
    {
        const ImportSource s = lifeograph("ID10\nE F_n_" + lifeographDate(2024, 5, 17) +
                                          "\nEp<Title\n"
                                          "Ep<A #marked# word and <https://example.org/a\tthe site>, "
                                          "<http://old.example/b|old form>, http://bare.example/c.\n"
                                          "Ep<deid:##### and snake_case_name and <deid:12\tanother entry>\n"
                                          "Ep<.\tAs *typed* here\n"
                                          "Ep<:example tag:\n\n"
                                          "ID11\nE __n_3221226496\nEp<Undated title\nEp<Its text\n");
        QCOMPARE(s.entries.size(), 1);
        const QString rtf = s.entries[0].rtf;
        // The entry gets the marked colour, counted once as MarkedToColor.
        QCOMPARE(s.entries[0].color, MarkedEntryColor);
        QVERIFY(lookOf(rtf, QStringLiteral("marked")).highlighted);
        QVERIFY(!lookOf(rtf, QStringLiteral("word")).highlighted);
        QCOMPARE(lookOf(rtf, QStringLiteral("site")).anchor, QStringLiteral("https://example.org/a"));
        QCOMPARE(lookOf(rtf, QStringLiteral("old form")).anchor, QStringLiteral("http://old.example/b"));
        QCOMPARE(lookOf(rtf, QStringLiteral("bare.example")).anchor, QStringLiteral("http://bare.example/c"));
        // A link to another entry keeps its label with no anchor; deid:##### without angle
        // brackets stays as typed.
        QCOMPARE(lookOf(rtf, QStringLiteral("another")).anchor, QString());
        // The leading "." and tab of a line are dropped but the stars are kept, and the tag's
        // space becomes an underscore.
        QCOMPARE(rtf::plainText(rtf),
                 QStringLiteral("Title\nA marked word and the site, old form, http://bare.example/c.\n"
                                "deid:##### and snake_case_name and another entry\nAs *typed* here\n#example_tag"));
        QCOMPARE(s.notes.size(), 1);
        QCOMPARE(rtf::plainText(s.notes[0].rtf), QStringLiteral("Undated title\nIts text"));
        // The undated entry's first line is bold, as a title.
        QVERIFY(lookOf(s.notes[0].rtf, QStringLiteral("Undated")).bold);
        QCOMPARE(s.conversions.count(Conversion::UndatedToNotes), 1);
        QCOMPARE(s.conversions.count(Conversion::MarkedToColor), 1);
        QCOMPARE(s.conversions.count(Conversion::EntryLinkAsText), 1);
    }

    // Raw HTML is kept as literal text, the picture as its own Markdown text, and the javascript
    // link as its label only.
    void markdown_noHtmlNoPictures()
    {
        const QString folder = dir.filePath(QStringLiteral("md"));
        writeFile(folder + QStringLiteral("/2024-05-17.md"),
                  "Before <style>body{}</style> after.\n\n<img src=x> stays.\n\n![pic](/etc/hostname) and "
                  "[bad](javascript:fetch(1)) and [good](https://example.org/).\n\nLast line.\n");
        const ImportSource s = ReadImportSource(ImportFormat::Files, folder, ImportLimits(), font);
        QCOMPARE(s.entries.size(), 1);
        const QString rtf = s.entries[0].rtf;
        // Blank lines between paragraphs become single line breaks.
        QCOMPARE(rtf::plainText(rtf), QStringLiteral("Before <style>body{}</style> after.\n<img src=x> stays.\n"
                                                     "[pic](/etc/hostname) and bad and good.\nLast line."));
        QCOMPARE(lookOf(rtf, QStringLiteral("good")).anchor, QStringLiteral("https://example.org/"));
        QCOMPARE(lookOf(rtf, QStringLiteral("bad")).anchor, QString());
        QCOMPARE(s.conversions.count(Conversion::RemotePictureAsText), 1);
        QCOMPARE(s.conversions.count(Conversion::UnsafeLinkAsText), 1);
    }

    // is_important is set on every entry, and the tag table adds a tag to 17 May and one to 18
    // May, a day with no entry.
    void almanah_unsafeLinksAndTags()
    {
        const QString db = dir.filePath(QStringLiteral("links.db"));
        writeAlmanah(db,
                     {{2024, 5, 17,
                       almanahXml("<link uri=\"javascript:fetch('x')\">click</link> <link uri=\"data:text/html,x\">"
                                  "data</link> <link uri=\"https://example.org/\">site</link>")}},
                     "UPDATE entries SET is_important = 1; CREATE TABLE entry_tag (year INTEGER, month INTEGER, day "
                     "INTEGER, tag TEXT);"
                     "INSERT INTO entry_tag VALUES (2024, 5, 17, 'old town'), (2024, 5, 18, 'only a tag');");
        const ImportSource s = ReadImportSource(ImportFormat::Almanah, db, ImportLimits(), font);
        QVERIFY2(s.problems.isEmpty(), qPrintable(s.problems.value(0).why));
        QCOMPARE(s.entries.size(), 2);
        QCOMPARE(lookOf(s.entries[0].rtf, QStringLiteral("click")).anchor, QString());
        QCOMPARE(lookOf(s.entries[0].rtf, QStringLiteral("data")).anchor, QString());
        QCOMPARE(lookOf(s.entries[0].rtf, QStringLiteral("site")).anchor, QStringLiteral("https://example.org/"));
        // The tag follows the text, its space turned into an underscore.
        QCOMPARE(rtf::plainText(s.entries[0].rtf), QStringLiteral("click data site\n#old_town"));
        QCOMPARE(s.entries[0].color, MarkedEntryColor);
        QCOMPARE(rtf::plainText(s.entries[1].rtf), QStringLiteral("#only_a_tag"));
        // Both the javascript link and the data link count as unsafe, and the 18 May tag makes a
        // tag-only day.
        QCOMPARE(s.conversions.count(Conversion::UnsafeLinkAsText), 2);
        QCOMPARE(s.conversions.count(Conversion::TagOnlyDay), 1);
    }
};

QTEST_MAIN(tst_import_markup)
#include "tst_import_markup.moc"
