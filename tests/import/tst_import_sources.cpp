// Each reader on a small source written by its program's rules: formatting carried into
// rich text, non-ASCII text, entries of one date, and the sources that must give nothing
// (invalid dates, broken XML, YAML bombs, files over the caps).
#include "ImportTestFiles.h"
#include "import/Sources.h"

#include "TestEnv.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

using namespace velk;
using namespace velk::import;
using namespace velk::test;

class tst_import_sources : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QFont font{QStringLiteral("DejaVu Sans"), 10};

    QString path(const QString& name) const { return dir.filePath(name); }
    ImportSource read(ImportFormat format, const QString& source, ImportLimits limits = {})
    {
        return ReadImportSource(format, source, limits, font);
    }
    static const ImportedEntry* on(const ImportSource& s, const QDate& d)
    {
        for (const ImportedEntry& e : s.entries)
            if (e.date == d)
                return &e;
        return nullptr;
    }

private slots:
    // Month files are named YYYY-MM.txt and hold a YAML mapping from day number to that day's
    // fields. rednotebook.cfg is not a month file, so it must give neither an entry nor a problem;
    // the single expected problem below proves it is skipped silently.
    void rednotebook_monthsWithMarkup()
    {
        const QString folder = path(QStringLiteral("rn"));
        // PyYAML's forms: a double-quoted scalar, a single-quoted one folded over lines,
        // a category beside the text.
        writeFile(folder + QStringLiteral("/2024-05.txt"),
                  "17:\n  text: \"Met **Zoë** at the //café//.\\n\\nSecond __line__.\"\n"
                  "18: {Work: {Velk: null}, text: 'plain ''quoted''\n\n    next'}\n");
        // June has no 31st, so this whole month is refused and its valid 30th is dropped with it.
        // That is why only May's two days are counted.
        writeFile(folder + QStringLiteral("/2024-06.txt"), "31:\n  text: \"June has no 31st\"\n30:\n  text: \"ok\"\n");
        writeFile(folder + QStringLiteral("/rednotebook.cfg"), "not: a month");
        const ImportSource s = read(ImportFormat::RedNotebook, folder);
        // The two entries are May 17 and May 18.
        QCOMPARE(s.entries.size(), 2);
        const ImportedEntry* may17 = on(s, QDate(2024, 5, 17));
        QVERIFY(may17);
        // The ** markers make bold, // makes italic and __ makes underline, and all of them leave
        // the plain text. The \n\n escapes inside the double-quoted scalar become an empty line
        // between the two paragraphs.
        QCOMPARE(rtf::plainText(may17->rtf), QStringLiteral("Met Zoë at the café.\n\nSecond line."));
        QVERIFY(lookOf(may17->rtf, QStringLiteral("Zoë")).bold);
        QVERIFY(lookOf(may17->rtf, QStringLiteral("café")).italic);
        QVERIFY(lookOf(may17->rtf, QStringLiteral("line")).underline);
        QVERIFY(!lookOf(may17->rtf, QStringLiteral("Met")).bold);
        // The lines of a paragraph join as RedNotebook shows them; the category follows.
        QCOMPARE(rtf::plainText(on(s, QDate(2024, 5, 18))->rtf), QStringLiteral("plain 'quoted' next\n#Work\nVelk"));
        // The month with an impossible day gives nothing, not even its good day.
        QCOMPARE(s.problems.size(), 1);
        // The problem names the month file it came from, and its reason quotes the impossible
        // date.
        QVERIFY(s.problems[0].file.endsWith(QLatin1String("2024-06.txt")));
        QVERIFY2(s.problems[0].why.contains(QLatin1String("2024-06-31")), qPrintable(s.problems[0].why));
    }

    // Each row is one month file that must be refused whole, together with a fragment the single
    // problem's reason has to contain.
    void rednotebook_hostileYaml_data()
    {
        QTest::addColumn<QByteArray>("yaml");
        QTest::addColumn<QString>("why");
        // The aliases nest three deep with nine per level: 9 strings, then 81, then 729, and 6561
        // under the text key if they were expanded. The reader must refuse them, not expand them.
        QTest::newRow("bomb") << QByteArray(
                                     "1: &a [\"lol\",\"lol\",\"lol\",\"lol\",\"lol\",\"lol\",\"lol\",\"lol\",\"lol\"]\n"
                                     "2: &b [*a,*a,*a,*a,*a,*a,*a,*a,*a]\n3: &c [*b,*b,*b,*b,*b,*b,*b,*b,*b]\n"
                                     "4: {text: [*c,*c,*c,*c,*c,*c,*c,*c,*c]}\n")
                              << QStringLiteral("anchors or aliases");
        // Even one harmless alias is refused, so the rule covers any anchor or alias, not just
        // ones that grow large.
        QTest::newRow("alias text") << QByteArray("1: {text: &t \"x\"}\n2: {text: *t}\n")
                                    << QStringLiteral("anchors or aliases");
        // The value is 200 nested flow sequences.
        QTest::newRow("deep") << (QByteArray("1: ") + QByteArray(200, '[') + QByteArray(200, ']') + "\n")
                              << QStringLiteral("deeply");
        QTest::newRow("broken") << QByteArray("1:\n  text: \"unclosed\n") << QStringLiteral("Not valid YAML");
        // The top level is a sequence, not a mapping of days.
        QTest::newRow("list") << QByteArray("- 1\n- 2\n") << QStringLiteral("mapping of days");
    }
    void rednotebook_hostileYaml()
    {
        QFETCH(QByteArray, yaml);
        QFETCH(QString, why);
        // Each data row gets its own folder in the shared temporary directory, so no row reads
        // another row's month file.
        const QString folder = path(QStringLiteral("rnh_") + QTest::currentDataTag());
        writeFile(folder + QStringLiteral("/2024-01.txt"), yaml);
        const ImportSource s = read(ImportFormat::RedNotebook, folder);
        QVERIFY(s.entries.isEmpty());
        QCOMPARE(s.problems.size(), 1);
        QVERIFY2(s.problems[0].why.contains(why), qPrintable(s.problems[0].why));
    }

    // writeAlmanah stores rows of year, month, day and XML content, and almanahXml wraps the
    // markup. The link keeps only its text in the plain text, and the entity &amp; must come out
    // as a single &.
    void almanah_xmlEntries()
    {
        const QString db = path(QStringLiteral("diary.db"));
        writeAlmanah(
            db, {{2024, 5, 17,
                  almanahXml("A <bold>bold</bold> and <italic>slanted</italic> day in Kraków.\n"
                             "See <underline>under</underline> <link uri=\"https://example.org/\">the site</link>.")},
                 {2024, 5, 18, almanahXml("Plain &amp; simple")}});
        const ImportSource s = read(ImportFormat::Almanah, db);
        QVERIFY2(s.problems.isEmpty(), qPrintable(s.problems.value(0).why));
        QCOMPARE(s.entries.size(), 2);
        const QString rtf17 = on(s, QDate(2024, 5, 17))->rtf;
        QCOMPARE(rtf::plainText(rtf17), QStringLiteral("A bold and slanted day in Kraków.\nSee under the site."));
        QVERIFY(lookOf(rtf17, QStringLiteral("bold")).bold);
        QVERIFY(lookOf(rtf17, QStringLiteral("slanted")).italic);
        QVERIFY(lookOf(rtf17, QStringLiteral("under")).underline);
        QCOMPARE(rtf::plainText(on(s, QDate(2024, 5, 18))->rtf), QStringLiteral("Plain & simple"));
    }

    void almanah_badSources_data()
    {
        QTest::addColumn<QList<AlmanahRow>>("rows");
        QTest::addColumn<QString>("why");
        // The first row is good, but one broken row spoils the whole database, so no entry is
        // returned at all.
        QTest::newRow("broken xml") << QList<AlmanahRow>{{2024, 5, 1, almanahXml("fine")},
                                                         {2024, 5, 2, almanahXml("<bold>open")}}
                                    << QStringLiteral("Broken XML");
        // 2023 is not a leap year, so the date is refused even though 2023 and February are each
        // in range.
        QTest::newRow("invalid date") << QList<AlmanahRow>{{2024, 5, 1, almanahXml("fine")},
                                                           {2023, 2, 29, almanahXml("no")}}
                                      << QStringLiteral("2023-02-29 is not a valid date");
        // This content is passed raw, not through almanahXml. It expands to only sixteen letters,
        // so the refusal comes from declaring entities at all, not from their size.
        QTest::newRow("entity bomb") << QList<AlmanahRow>{{2024, 5, 1,
                                                           "<?xml version=\"1.0\"?><!DOCTYPE e [<!ENTITY a \"aaaa\">"
                                                           "<!ENTITY b \"&a;&a;&a;&a;\">]><entry>&b;</entry>"}}
                                     << QStringLiteral("entities");
    }
    void almanah_badSources()
    {
        QFETCH(QList<AlmanahRow>, rows);
        QFETCH(QString, why);
        // Spaces in the data tag become underscores, so each row writes its own database file
        // name.
        const QString db =
            path(QStringLiteral("bad_%1.db").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
        writeAlmanah(db, rows);
        const ImportSource s = read(ImportFormat::Almanah, db);
        QVERIFY(s.entries.isEmpty());
        QCOMPARE(s.problems.size(), 1);
        QVERIFY2(s.problems[0].why.contains(why), qPrintable(s.problems[0].why));
    }

    // Two files that are not readable Almanah databases each get their own reason, and neither
    // gives an entry.
    void almanah_encryptedOrOther()
    {
        const QString encrypted = path(QStringLiteral("diary.db.encrypted"));
        // The file has four fixed leading bytes followed by 100 filler bytes.
        writeFile(encrypted, QByteArray("\x85\x02\x0c\x03", 4) + QByteArray(100, 'x'));
        ImportSource s = read(ImportFormat::Almanah, encrypted);
        QVERIFY(s.entries.isEmpty());
        QVERIFY(s.problems.value(0).why.contains(QLatin1String("encrypted Almanah databases are not supported")));
        const QString text = path(QStringLiteral("notes.txt"));
        writeFile(text, "hello");
        s = read(ImportFormat::Almanah, text);
        QVERIFY(s.problems.value(0).why.contains(QLatin1String("Not an Almanah database")));
    }

    // A file whose "entries" makes the engine run its own SQL: refused before a row is
    // read, in moments and within little memory (a recursive view grew past 11 GB).
    void almanah_hostileSchema_data()
    {
        // Each row builds a database whose "entries" object is not a plain table, or is missing.
        // The reader must refuse it from the schema alone.
        QTest::addColumn<QByteArray>("sql");
        QTest::addColumn<QString>("why");
        // The recursive query doubles content on every step and never ends. It may be refused only
        // because "entries" is a view, before any row is selected.
        QTest::newRow("recursive view")
            << QByteArray(
                   "CREATE VIEW entries AS WITH RECURSIVE r(year, month, day, content) AS "
                   "(SELECT 2024, 1, 1, 'x' UNION ALL SELECT year, month, day, content || content FROM r) "
                   "SELECT year, month, day, content FROM r;")
            << QStringLiteral("defines a view");
        // This is a real table holding a valid row, yet it is still refused because a trigger is
        // defined.
        QTest::newRow("trigger") << QByteArray(
                                        "CREATE TABLE entries (year INTEGER, month INTEGER, day INTEGER, content TEXT);"
                                        "INSERT INTO entries VALUES (2024, 1, 1, 'x');"
                                        "CREATE TRIGGER t AFTER INSERT ON entries BEGIN SELECT 1; END;")
                                 << QStringLiteral("defines a trigger");
        QTest::newRow("virtual table") << QByteArray(
                                              "CREATE VIRTUAL TABLE entries USING fts4(year, month, day, content);")
                                       << QStringLiteral("no plain table");
        QTest::newRow("no entries") << QByteArray("CREATE TABLE other (x);") << QStringLiteral("no table \"entries\"");
    }
    void almanah_hostileSchema()
    {
        QFETCH(QByteArray, sql);
        QFETCH(QString, why);
        const QString db =
            path(QStringLiteral("hostile_%1.db")
                     .arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'))));
        // The raw sqlite3 API runs the SQL exactly as written. Only the exec result is checked,
        // and it must be SQLITE_OK, so a typo in a row fails here, not in the reader.
        sqlite3* raw = nullptr;
        sqlite3_open(db.toUtf8().constData(), &raw);
        QCOMPARE(sqlite3_exec(raw, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);
        // This snapshot shows that reading leaves the file byte for byte unchanged.
        const QByteArray before = bytesOf(db);
        // ru_maxrss is the process's peak resident size, in kilobytes on Linux. The check below
        // therefore allows the peak to grow by less than 64 MiB during the read.
        rusage start{};
        getrusage(RUSAGE_SELF, &start);
        const ImportSource s = read(ImportFormat::Almanah, db);
        rusage end{};
        getrusage(RUSAGE_SELF, &end);
        QVERIFY(s.entries.isEmpty());
        QCOMPARE(s.problems.size(), 1);
        QVERIFY2(s.problems[0].why.contains(why), qPrintable(s.problems[0].why));
        QVERIFY2(end.ru_maxrss - start.ru_maxrss < 64 * 1024,
                 qPrintable(QString::number(end.ru_maxrss - start.ru_maxrss)));
        QCOMPARE(bytesOf(db), before);  // opened read-only
    }

    void lifeograph_diary()
    {
        // The lambda packs the date into one integer: year from bit 19, month from bit 15, day
        // from bit 10, and the low bit set. For example, 2024-05-17 gives 1061158912 + 163840 +
        // 17408 + 1 = 1061340161.
        auto date = [](int y, int m, int d) {
            return QByteArray::number((qint64(y) << 19) | (m << 15) | (d << 10) | 1);
        };
        const QString file = path(QStringLiteral("my.diary"));
        // Each Ep< line is one paragraph. In "5 * 3 stays" the lone asterisks stand between
        // spaces, and they must stay literal instead of opening bold.
        writeFile(file,
                  "LIFEOGRAPHDB\nV 2000\nE n\nId1234\n\nDo_2891\n\nID5\nC ADefault\n\n"
                  "ID10010\nE __n_" +
                      date(2024, 5, 17) +
                      "\nEc1\nEp<Title of the day\nEp<A *bold* and _italic_ walk in Åre.\n"
                      "Ep<5 * 3 stays\n\nID10011\nE __n_" +
                      date(2024, 5, 18) + "\nEp<Next day\n");
        const ImportSource s = read(ImportFormat::Lifeograph, file);
        QVERIFY2(s.problems.isEmpty(), qPrintable(s.problems.value(0).why));
        QCOMPARE(s.entries.size(), 2);
        const QString rtf17 = on(s, QDate(2024, 5, 17))->rtf;
        QCOMPARE(rtf::plainText(rtf17),
                 QStringLiteral("Title of the day\nA bold and italic walk in Åre.\n5 * 3 stays"));
        QVERIFY(lookOf(rtf17, QStringLiteral("bold")).bold);
        QVERIFY(lookOf(rtf17, QStringLiteral("italic")).italic);
        QVERIFY(!lookOf(rtf17, QStringLiteral("stays")).bold);

        // This diary's second entry is dated February 30 of a non-leap year, so the whole diary
        // gives nothing, including its valid first entry.
        const QString bad = path(QStringLiteral("bad.diary"));
        writeFile(bad, "LIFEOGRAPHDB\nV 2000\nE n\n\nID1\nE __n_" + date(2024, 5, 17) + "\nEp<fine\n\nID2\nE __n_" +
                           date(2023, 2, 30) + "\nEp<no\n");
        const ImportSource b = read(ImportFormat::Lifeograph, bad);
        QVERIFY(b.entries.isEmpty());
        QVERIFY2(b.problems.value(0).why.contains(QLatin1String("2023-02-30")), qPrintable(b.problems.value(0).why));

        // The header matches the readable diary's except that the third line reads "E y" instead
        // of "E n". The reader must report this as encrypted.
        const QString locked = path(QStringLiteral("locked.diary"));
        writeFile(locked, "LIFEOGRAPHDB\nV 2000\nE y\n\nbinary");
        QVERIFY(read(ImportFormat::Lifeograph, locked).problems.value(0).why.contains(QLatin1String("encrypted")));
    }

    void jrnl_export()
    {
        const QString file = path(QStringLiteral("jrnl.json"));
        // The top-level "tags" object is ignored. Two entries share the 17th, one of them starred
        // with an empty body, and the 18th has a single entry.
        writeFile(file, R"({"tags": {"@work": 1}, "entries": [
            {"date": "2024-05-17", "time": "09:00", "title": "Morning in Tromsø.", "body": "Snow again.\nCold.", "starred": false},
            {"date": "2024-05-17", "time": "21:00", "title": "Evening.", "body": "", "starred": true},
            {"date": "2024-05-18", "time": "08:00", "title": "Next", "body": "x", "starred": false}]})");
        const ImportSource s = read(ImportFormat::Jrnl, file);
        QVERIFY(s.problems.isEmpty());
        QCOMPARE(s.entries.size(), 3);
        // Two entries on the 17th: each title is led by its time; the starred one is marked.
        QCOMPARE(rtf::plainText(s.entries[0].rtf), QStringLiteral("09:00 Morning in Tromsø.\nSnow again.\nCold."));
        // The 18th's only entry gets no time before its title, so a time is added only when a date
        // holds more than one entry.
        QCOMPARE(rtf::plainText(s.entries[2].rtf), QStringLiteral("Next\nx"));
        // A starred entry gets MarkedEntryColor, and an unstarred one gets color 0.
        QCOMPARE(s.entries[1].color, MarkedEntryColor);
        QCOMPARE(s.entries[0].color, 0);
        // One conversion is recorded for each entry whose heading gained a time, which makes two.
        QCOMPARE(s.conversions.count(Conversion::TimeInHeading), 2);
        // The title is bold and the body is not.
        QVERIFY(lookOf(s.entries[0].rtf, QStringLiteral("Tromsø")).bold);
        QVERIFY(!lookOf(s.entries[0].rtf, QStringLiteral("Snow")).bold);

        const QString bad = path(QStringLiteral("bad.json"));
        // Month 13 makes the whole file give nothing. The reason quotes the bad date, quotation
        // marks included.
        writeFile(bad,
                  R"({"entries": [{"date": "2024-05-17", "title": "ok"}, {"date": "2024-13-01", "title": "no"}]})");
        const ImportSource b = read(ImportFormat::Jrnl, bad);
        QVERIFY(b.entries.isEmpty());
        QVERIFY(b.problems.value(0).why.contains(QLatin1String("\"2024-13-01\" is not a valid date")));
        // JSON cut off mid-array is reported with a reason that starts with "Not valid JSON".
        writeFile(bad, "{\"entries\": [");
        QVERIFY(read(ImportFormat::Jrnl, bad).problems.value(0).why.startsWith(QLatin1String("Not valid JSON")));
    }

    // File names must be YYYY-MM-DD with .md or .txt. Unlike rednotebook.cfg, the undated ideas.md
    // is reported. The impossible 2024-02-30.md is reported too, which gives the two expected
    // problems.
    void datedFiles_folder()
    {
        const QString folder = path(QStringLiteral("files"));
        // In Markdown the heading marker and the link's URL leave the plain text, while bold and
        // italic carry over.
        writeFile(folder + QStringLiteral("/2024-05-17.md"),
                  "# Héllo\n\nA **bold** and *italic* [link](https://example.org/).\n");
        // The CRLF line ends come out as plain \n.
        writeFile(folder + QStringLiteral("/2024-05-18.txt"), "line one\r\nline **two**\r\n");
        writeFile(folder + QStringLiteral("/2024-02-30.md"), "no such day");
        writeFile(folder + QStringLiteral("/ideas.md"), "not dated");
        const ImportSource s = read(ImportFormat::Files, folder);
        QCOMPARE(s.entries.size(), 2);
        const QString md = on(s, QDate(2024, 5, 17))->rtf;
        QCOMPARE(rtf::plainText(md), QStringLiteral("Héllo\nA bold and italic link."));
        QVERIFY(lookOf(md, QStringLiteral("bold")).bold);
        QVERIFY(lookOf(md, QStringLiteral("italic")).italic);
        // Plain text stays as written, marks and all.
        QCOMPARE(rtf::plainText(on(s, QDate(2024, 5, 18))->rtf), QStringLiteral("line one\nline **two**"));
        QCOMPARE(s.problems.size(), 2);
    }

    // Three links are involved. 2024-05-18.md links outside the folder and is refused with a
    // problem. 2024-05-20.md links to a file inside and is imported. sub/2024-05-19.md sits in a
    // subfolder and gives neither an entry nor a problem.
    void folders_doNotFollowLinksOut()
    {
        const QString secret = path(QStringLiteral("secret.md"));
        writeFile(secret, "outside words");
        const QString folder = path(QStringLiteral("linked"));
        writeFile(folder + QStringLiteral("/2024-05-17.md"), "inside words");
        writeFile(folder + QStringLiteral("/sub/2024-05-19.md"), "a folder below");
        // On Unix, QFile::link makes a symbolic link.
        QVERIFY(QFile::link(secret, folder + QStringLiteral("/2024-05-18.md")));
        QVERIFY(QFile::link(folder + QStringLiteral("/2024-05-17.md"), folder + QStringLiteral("/2024-05-20.md")));
        const ImportSource s = read(ImportFormat::Files, folder);
        QCOMPARE(s.entries.size(), 2);  // the 17th and the link to it inside the folder
        QVERIFY(on(s, QDate(2024, 5, 20)));
        QVERIFY(!on(s, QDate(2024, 5, 18)));
        QCOMPARE(s.problems.size(), 1);
        QVERIFY(s.problems[0].why.contains(QLatin1String("outside the folder")));
    }

    void caps_refuseHugeFiles()
    {
        const QString file = path(QStringLiteral("huge.json"));
        // 4096 bytes against a 1024-byte cap. The file is refused for its size, not as broken
        // JSON.
        writeFile(file, QByteArray(4096, ' '));
        ImportLimits limits;
        limits.maxFileBytes = 1024;
        const ImportSource s = read(ImportFormat::Jrnl, file, limits);
        QVERIFY(s.entries.isEmpty());
        QVERIFY2(s.problems.value(0).why.contains(QLatin1String("too large")), qPrintable(s.problems.value(0).why));

        // All files together: the second month goes over the total.
        const QString folder = path(QStringLiteral("total"));
        // Each month file is 11 + 600 + 3 = 614 bytes, under the 1024 per-file cap still set in
        // limits. Together they are 1228 bytes, over the 1000 total, so the first file fits and
        // the next one is refused.
        writeFile(folder + QStringLiteral("/2024-01.txt"), "1: {text: \"" + QByteArray(600, 'a') + "\"}\n");
        writeFile(folder + QStringLiteral("/2024-02.txt"), "1: {text: \"" + QByteArray(600, 'b') + "\"}\n");
        limits.maxTotalBytes = 1000;
        const ImportSource t = read(ImportFormat::RedNotebook, folder, limits);
        QCOMPARE(t.entries.size(), 1);
        QVERIFY(t.problems.value(0).why.contains(QLatin1String("too large")));
    }

    // A folder reader given a missing path names a folder in its reason, and a file reader given a
    // directory names a file.
    void source_mustBeOfItsKind()
    {
        QVERIFY(read(ImportFormat::RedNotebook, path(QStringLiteral("missing")))
                    .problems.value(0)
                    .why.contains(QLatin1String("folder")));
        QVERIFY(read(ImportFormat::Jrnl, dir.path()).problems.value(0).why.contains(QLatin1String("file")));
    }
};

QTEST_MAIN(tst_import_sources)
#include "tst_import_sources.moc"
