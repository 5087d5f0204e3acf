// The search through the stored entries: it finds exactly what loading every entry into
// a scratch editor and searching it finds (same entry, same position, same order and
// wrap), over a varied diary, and its range rules at the edges.
#include "DiaryFiles.h"
#include "TestEnv.h"
#include "VariedDiary.h"
#include "editor/richtext/ClipboardFilter.h"
#include "editor/richtext/TextPositions.h"
#include "editor/richtext/TextSearch.h"
#include "search/DiaryScan.h"
#include "search/PlainCopies.h"
#include "store/diary/DiaryFile.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <optional>

using namespace velk;
using velk::search::Query;
using velk::search::ScanHit;

namespace {

// What the scratch rich text box reads after its TextRTF is set to a stored text: RTF
// goes through the reader, anything else in as plain text.
QString scratchEditorText(const QString& stored)
{
    // The function mirrors the scratch editor: a stored text that starts with "{\rtf", after
    // leading blanks are trimmed, goes through the RTF reader. Anything else is cleaned and set as
    // plain text.
    QTextDocument doc;
    if (stored.trimmed().startsWith(QLatin1String("{\\rtf")))
        rtf::read(doc, stored);
    else
        doc.setPlainText(richtext::cleanPlainText(stored));
    // The result is the document's text as the editor's search sees it, which is the reference
    // every scan result is compared against.
    return richtext::documentText(doc);
}

// The whole-diary search as the dialog first did it: the Diary recordset walked on
// DateIndex, each entry's Text put into a scratch editor and searched whole.
class ScratchSearch {
public:
    // DateIndex makes MoveFirst, MoveNext and Seek follow the date keys in order.
    explicit ScratchSearch(store::Recordset& records) : rs(records) { rs.SetIndex(store::DateIndex); }

    std::optional<ScanHit> fromFirst(const Query& q)
    {
        // The first entry in date order whose text holds the query wins, searched from position 0.
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            if (auto hit = searchRecord(q))
                return hit;
        return std::nullopt;
    }

    std::optional<ScanHit> onwards(const QString& current, const Query& q)
    {
        bool wrapped = false;
        // The Seek finds the first entry after current. NoMatch means nothing lies after current,
        // so the search starts over at the first entry with wrapped already set.
        rs.Seek(QStringLiteral(">"), current);
        if (rs.NoMatch()) {
            rs.MoveFirst();
            wrapped = true;
        }
        // Reaching the end wraps once. A second end after wrapping, or an end right after
        // MoveFirst (an empty diary), finds nothing.
        for (;;) {
            if (rs.Eof()) {
                if (wrapped)
                    return std::nullopt;
                rs.MoveFirst();
                wrapped = true;
                if (rs.Eof())
                    return std::nullopt;
            }
            // After the wrap, the loop stops at the first key at or past current, so each other
            // entry is searched at most once and current itself never is. For example, with 01, 05
            // and 09 and current 05, the order is 09, wrap, 01, then stop at 05.
            if (wrapped && rs.FieldText(store::DiaryField::Date) >= current)
                return std::nullopt;
            if (auto hit = searchRecord(q))
                return hit;
            rs.MoveNext();
        }
    }

private:
    std::optional<ScanHit> searchRecord(const Query& q)
    {
        const QString key = rs.FieldText(store::DiaryField::Date);
        // The converted text is cached by date, so the many queries and starting points of one
        // test row convert each entry only once.
        auto cached = texts.find(key);
        if (cached == texts.end())
            cached = texts.insert(key, scratchEditorText(rs.FieldText(store::DiaryField::Text)));
        // The whole text is searched, from 0 to its length.
        const int at = richtext::findText(*cached, q.text, 0, int(cached->size()), q.options);
        if (at < 0)
            return std::nullopt;
        return ScanHit{key, at};
    }

    store::Recordset& rs;
    QHash<QString, QString> texts;  // the scratch editor's text of each entry, read once
};

QString describe(const std::optional<ScanHit>& hit)
{
    // A hit is shown as "key@position" and no hit as "none", so one string comparison checks both
    // parts and a failure prints them.
    return hit ? QStringLiteral("%1@%2").arg(hit->key).arg(hit->position) : QStringLiteral("none");
}

}  // namespace

class tst_search_scan : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        test::enterTestMode();
        // The 220 varied entries are made once and shared by every test function. initTestCase
        // runs only once.
        entries = test::variedEntries(220);
        path = dir.filePath(QStringLiteral("varied.mdb"));
        store::CreateDiaryFile(path, false);
        store::OpenedDiary d = store::OpenDiaryFile(path, QString());
        test::writeVariedDiary(*d.recordset, entries);
        // The opened diary is moved into the member so it stays open for all tests until
        // cleanupTestCase.
        diary = std::move(d);
        // The same diary with every entry's plain copy, and with a copy for some only
        // (the filling cut short, one copy of an older reader, one entry changed by
        // another program after its copy was made).
        for (int state : {1, 2}) {
            const QString file = dir.filePath(QStringLiteral("copies%1.mdb").arg(state));
            // Each state starts from a byte copy of the same diary, so the only difference between
            // the files is their plain copies.
            QVERIFY(QFile::copy(path, file));
            copies[state - 1] = store::OpenDiaryFile(file, QString());
            store::Database& db = *copies[state - 1].database;
            if (state == 1) {
                QVERIFY(search::FillPlainCopies(db, std::chrono::hours(1)));
                QCOMPARE(search::MissingPlainCopies(db), 0);
                continue;
            }
            // Eighty zero-limit calls fill only part of 220 entries; the next line checks that
            // some remain missing.
            for (int i = 0; i < 80; ++i)
                search::FillPlainCopies(db, std::chrono::milliseconds(0));
            QVERIFY(search::MissingPlainCopies(db) > 0);
            // Entry 3's row, if it has one, is made to look like another reader's copy.
            db.Execute(QStringLiteral("UPDATE PlainText SET Reader = 0 WHERE Date = '%1'").arg(entries[3].key));
            // Entry 5 is rewritten behind the program's back. The query "changed" can then match
            // it only in this file.
            db.Execute(QStringLiteral("UPDATE Diary SET Text = '%1' WHERE Date = '%2'")
                           .arg(test::entryRtf(QStringLiteral("garden changed")), entries[5].key));
        }
    }
    void cleanupTestCase()
    {
        diary.recordset.reset();
        diary.database.reset();
        for (store::OpenedDiary& d : copies) {
            d.recordset.reset();
            d.database.reset();
        }
    }

    void storedText_readsAsTheEditorReadsIt()
    {
        // The stored-text reader must give the scratch editor's text for every entry. The scan
        // comparisons below rest on this.
        for (const test::VariedEntry& e : entries)
            QCOMPARE(search::storedPlainText(e.text.toUtf8()), scratchEditorText(e.text));
    }

    void scan_findsWhatTheScratchEditorFinds_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("copyKind");  // plain copies: 0 none, 1 every entry, 2 some
        // There are 23 words times three copy kinds, so 69 rows.
        for (int copyKind : {0, 1, 2})
            for (const char* w :
                 {"garden",  "GARDEN", "cat",   "café",           "CAFÉ",   "école", "É",  "naïve", "STRASSE",
                  "straße",  "日本",   "😀",     "ωMEGA",          "x_y",    "2024",  "an", "the",   "cat cat",
                  "rden ri", "привет", "ÄRGER", "nowhere at all", "changed"})
                QTest::addRow("%s, copies %d", w, copyKind) << QString::fromUtf8(w) << copyKind;
    }
    void scan_findsWhatTheScratchEditorFinds()
    {
        QFETCH(QString, what);
        QFETCH(int, copyKind);
        // Kind 0 searches the diary with no copies; kinds 1 and 2 search copies[0] and copies[1].
        store::OpenedDiary& searched = copyKind ? copies[copyKind - 1] : diary;
        // The reference search reads the RTF of the same file, so its answers do not depend on
        // which copies exist.
        ScratchSearch scratch(*searched.recordset);
        QStringList currents{QStringLiteral("1999/01/01"), QStringLiteral("2100/01/01")};
        for (std::size_t i : {std::size_t(0), std::size_t(1), entries.size() / 3, entries.size() / 2,
                              entries.size() - 2, entries.size() - 1}) {
            currents << entries[i].key;
            // A date between two entries (the gaps are at least a day when not zero).
            currents << entries[i].key.left(8) + QStringLiteral("00");
        }
        // The four options are none, whole word, match case, and both together.
        for (int options : {0, richtext::SearchWholeWord, richtext::SearchMatchCase,
                            richtext::SearchWholeWord + richtext::SearchMatchCase}) {
            const Query q{what, options};
            QCOMPARE(describe(search::scanFromFirst(*searched.database, q)), describe(scratch.fromFirst(q)));
            for (const QString& current : currents)
                QVERIFY2(describe(search::scanOnwards(*searched.database, current, q)) ==
                             describe(scratch.onwards(current, q)),
                         qPrintable(QStringLiteral("from %1, options %2").arg(current).arg(options)));
            // The list of every entry holding it is the sequence of Find Next from the first.
            QStringList listed, stepped;
            search::scanAll(*searched.database, q, [&](const search::ScanFind& f) {
                listed << describe(f.hit);
                return true;
            });
            // Stepping stops when there is no hit or when a hit repeats because the search has
            // wrapped back around. stepped therefore holds each hit once, in order from the first.
            for (auto hit = search::scanFromFirst(*searched.database, q); hit && !stepped.contains(describe(hit));
                 hit = search::scanOnwards(*searched.database, hit->key, q))
                stepped << describe(hit);
            // scanAll must list the same hits in the same order as Find Next stepped from the
            // first.
            QCOMPARE(listed, stepped);
        }
    }

    void caseAndWordRules_beyondAscii()
    {
        const QByteArray entry =
            test::entryRtf(
                QStringLiteral("Les \\'c9l\\'e8ves, na\\u239?ve \\u1055?\\u1088?\\u1080?\\u1074?\\u1077?\\u1090? ok"))
                .toUtf8();
        // "Les " is 4 characters long. The stored word differs from the query only in case, so it
        // is found without MatchCase and missed with it.
        QCOMPARE(search::findInStored(entry, {QStringLiteral("élèves"), 0}), 4);
        QCOMPARE(search::findInStored(entry, {QStringLiteral("élèves"), richtext::SearchMatchCase}), -1);
        // "Les ", then the 6-letter word with its comma and space, then "naïve ", come to 18
        // characters. An upper-case Cyrillic query finds the stored word as a whole word.
        QCOMPARE(search::findInStored(entry, {QStringLiteral("ПРИВЕТ"), richtext::SearchWholeWord}), 18);
        // "ve" ends "naïve": not a whole word, the letter before it counts.
        QCOMPARE(search::findInStored(entry, {QStringLiteral("ve"), richtext::SearchWholeWord}), -1);
        // "ïve" starts at 14, after "na" at 12 and 13.
        QCOMPARE(search::findInStored(entry, {QStringLiteral("ïve"), 0}), 14);
    }

    void quickTest_neverHidesAMatch_data()
    {
        // Each row gives a stored text, a query, the options and the position expected from both
        // the scratch editor and the stored search.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("options");
        QTest::addColumn<int>("expected");
        const auto rtf = [](const char* body) { return test::entryRtf(QString::fromLatin1(body)); };
        // In these rows the query's letters are hidden in raw bytes behind escapes, markup or
        // case, and the stored search must still report them.
        QTest::newRow("letter from a hex escape") << rtf("\\'7aoo") << "zoo" << 0 << 0;
        QTest::newRow("other case from a hex escape") << rtf("\\'5aoo") << "zoo" << 0 << 0;
        QTest::newRow("case matters") << rtf("\\'5aoo") << "zoo" << int(richtext::SearchMatchCase) << -1;
        QTest::newRow("letter from a unicode escape") << rtf("\\u122?oo") << "zoo" << 0 << 0;
        QTest::newRow("unicode escape beyond 16 bits") << rtf("\\u65658?oo") << "zoo" << 0 << -1;
        QTest::newRow("kelvin sign folds to k") << rtf("\\u8490?elvin") << "kelvin" << 0 << 0;
        QTest::newRow("long s folds to s") << rtf("\\u383?ee") << "see" << 0 << 0;
        // "year " is 5 characters, so the escaped digits put "2024" at 5.
        QTest::newRow("digit from an escape") << rtf("year 2\\'30\\'32\\'34") << "2024" << 0 << 5;
        QTest::newRow("word split by markup") << rtf("gar{\\b den}") << "garden" << 0 << 0;
        // "just " is 5 characters, and the plain-text entry is found without regard to case.
        QTest::newRow("plain text entry") << "just zoo\r\nkeeper"
                                          << "ZOO" << 0 << 5;
        QTest::newRow("absent letter") << rtf("no such animal") << "zoo" << 0 << -1;
        QTest::newRow("uc is no escape") << rtf("\\uc1 oo") << "coo" << 0 << -1;
    }
    void quickTest_neverHidesAMatch()
    {
        QFETCH(QString, stored);
        QFETCH(QString, what);
        QFETCH(int, options);
        QFETCH(int, expected);
        const QString text = scratchEditorText(stored);
        // The first check ties each row to the scratch editor; the second holds the stored search
        // to the same answer.
        QCOMPARE(richtext::findText(text, what, 0, int(text.size()), options), expected);
        QCOMPARE(search::StoredTextSearch({what, options}).find(stored.toUtf8()), expected);
    }

    void positions_beyond16Bits()
    {
        // 40000 x's and a space put "needle" at 40001, above 32767.
        const QString filler(40000, QLatin1Char('x'));
        const QByteArray entry = test::entryRtf(filler + QStringLiteral(" needle")).toUtf8();
        QCOMPARE(search::findInStored(entry, {QStringLiteral("needle"), 0}), 40001);
    }

    void onwards_leavesTheCurrentEntryToTheCaller()
    {
        QTemporaryDir local;
        const QString file = local.filePath(QStringLiteral("d.mdb"));
        test::makeDiary(file, {{"2020/01/01", "word one"}, {"2020/01/05", "word five"}, {"2020/01/09", "other"}});
        store::OpenedDiary d = store::OpenDiaryFile(file, QString());
        const Query q{QStringLiteral("word"), 0};
        // Onwards from the 5th: the 9th has none, the wrap reaches the 1st; the 5th itself is not scanned.
        QCOMPARE(describe(search::scanOnwards(*d.database, QStringLiteral("2020/01/05"), q)),
                 QStringLiteral("2020/01/01@0"));
        // From 01/01, the next entry, 05, holds "word" at 0.
        QCOMPARE(describe(search::scanOnwards(*d.database, QStringLiteral("2020/01/01"), q)),
                 QStringLiteral("2020/01/05@0"));
        // The only entry holding it is the current one: nothing.
        QCOMPARE(describe(search::scanOnwards(*d.database, QStringLiteral("2020/01/09"), {QStringLiteral("other"), 0})),
                 QStringLiteral("none"));
        // After the last entry: every entry once, from the first.
        QCOMPARE(describe(search::scanOnwards(*d.database, QStringLiteral("2030/01/01"), {QStringLiteral("other"), 0})),
                 QStringLiteral("2020/01/09@0"));
        // An empty query finds nothing, even in a non-empty diary.
        QCOMPARE(describe(search::scanFromFirst(*d.database, {QString(), 0})), QStringLiteral("none"));
    }

    void scan_passesOverKeysThatNameNoDate()
    {
        QTemporaryDir local;
        const QString file = local.filePath(QStringLiteral("k.mdb"));
        // Month 00, 31 February and "hello" are not real dates. Only 2020/03/01 is one, so the
        // scan passes over the rest.
        test::makeDiary(file,
                        {{"2020/00/10", "word"}, {"2020/02/31", "word"}, {"2020/03/01", "word"}, {"hello", "word"}});
        store::OpenedDiary d = store::OpenDiaryFile(file, QString());
        const Query q{QStringLiteral("word"), 0};
        QCOMPARE(describe(search::scanFromFirst(*d.database, q)), QStringLiteral("2020/03/01@0"));
        // From the only real date, the other keys are passed over and current is never rescanned,
        // so there is no hit.
        QCOMPARE(describe(search::scanOnwards(*d.database, QStringLiteral("2020/03/01"), q)), QStringLiteral("none"));
    }

    void scan_ofAnEmptyDiary_findsNothing()
    {
        QTemporaryDir local;
        const QString file = local.filePath(QStringLiteral("e.mdb"));
        test::makeDiary(file, {});
        store::OpenedDiary d = store::OpenDiaryFile(file, QString());
        // With no entries, both the first scan and the onwards scan return nothing.
        QVERIFY(!search::scanFromFirst(*d.database, {QStringLiteral("a"), 0}));
        QVERIFY(!search::scanOnwards(*d.database, QStringLiteral("2020/01/01"), {QStringLiteral("a"), 0}));
    }

private:
    QTemporaryDir dir;
    QString path;
    std::vector<test::VariedEntry> entries;
    store::OpenedDiary diary;
    // copies[0] has every plain copy and copies[1] only some; the data column copyKind indexes
    // them as copyKind - 1.
    store::OpenedDiary copies[2];
};

QTEST_GUILESS_MAIN(tst_search_scan)
#include "tst_search_scan.moc"
