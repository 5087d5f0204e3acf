// Writing imported entries into a diary: the clash rules, entries of one date joined,
// the stamps, and one transaction (a failure or a cancel midway leaves the diary as it was).
#include "DiaryFiles.h"
#include "ImportTestFiles.h"
#include "TestEnv.h"
#include "import/DiaryImport.h"
#include "platform/Translations.h"
#include "store/diary/DiaryEntries.h"
#include "store/engine/DbError.h"

#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

using namespace velk;
using namespace velk::import;
using namespace velk::test;

// Registers ClashRule as a metatype so it can be a column in the data-driven clash test; addColumn
// and QFETCH need this.
Q_DECLARE_METATYPE(velk::import::ClashRule)

namespace {

// Turns plain text into RTF by way of a QTextDocument and the program's own rtf writer, so
// imported entries carry the same kind of RTF the diary stores.
QString importedRtf(const QString& text)
{
    QTextDocument doc;
    doc.setPlainText(text);
    return rtf::write(doc);
}

// Keeps the pairs in their given order and labels each entry "src"; two pairs with one date stay
// two entries here, and the joining of same-day texts is left to ImportIntoDiary.
ImportSource sourceOf(const QList<std::pair<QDate, QString>>& entries)
{
    ImportSource s;
    for (const auto& [date, text] : entries)
        s.entries.append({date, importedRtf(text), QStringLiteral("src")});
    return s;
}

}  // namespace

class tst_import_diary : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QFont font{QStringLiteral("DejaVu Sans"), 10};
    // Numbers the diary files d1.mdb, d2.mdb and so on inside the temporary folder, so every test
    // row works on a diary of its own.
    int n = 0;

    // Each call creates a new diary holding one entry for 2024/05/17; the WriteEntry after opening
    // gives that entry colour 2 and a "1/1/2020" stamp, which the clash test expects to survive
    // each rule.
    store::OpenedDiary freshDiary()
    {
        const QString file = dir.filePath(QStringLiteral("d%1.mdb").arg(++n));
        makeDiary(file, {{QStringLiteral("2024/05/17"), QStringLiteral("Existing words")}});
        store::OpenedDiary d = store::OpenDiaryFile(file, QString());
        // The existing entry is coloured: appending keeps its colour.
        store::WriteEntry(*d.recordset, QStringLiteral("2024/05/17"), entryRtf(QStringLiteral("Existing words")), 2,
                          QStringLiteral("1/1/2020"));
        return d;
    }
    static QString plain(store::Recordset& rs, const QString& key)
    {
        const auto e = readEntry(rs, key);
        return e ? rtf::plainText(e->text) : QStringLiteral("<none>");
    }

private slots:
    void initTestCase()
    {
        test::enterTestMode();
        // The summaries in English as the program writes them, singulars and all.
        InstallTranslations(QStringLiteral("en"), false);
    }
    // Each row names a rule, the text the 17 May entry should read afterwards, and the appended,
    // replaced and skipped counts the summary should give.
    void clashRules_data()
    {
        QTest::addColumn<ClashRule>("rule");
        QTest::addColumn<QString>("clashed");
        QTest::addColumn<int>("appended");
        QTest::addColumn<int>("replaced");
        QTest::addColumn<int>("skipped");
        // Append keeps the old text first, then a line of ten dashes, then the imported text.
        QTest::newRow("append") << ClashRule::Append << QStringLiteral("Existing words\n----------\nImported words")
                                << 1 << 0 << 0;
        QTest::newRow("skip") << ClashRule::Skip << QStringLiteral("Existing words") << 0 << 0 << 1;
        QTest::newRow("replace") << ClashRule::Replace << QStringLiteral("Imported words") << 0 << 1 << 0;
    }
    void clashRules()
    {
        QFETCH(ClashRule, rule);
        QFETCH(QString, clashed);
        QFETCH(int, appended);
        QFETCH(int, replaced);
        QFETCH(int, skipped);
        store::OpenedDiary d = freshDiary();
        // One text clashes with the existing 17 May entry; two texts share 18 May, a date the
        // diary does not hold yet.
        const ImportSource s = sourceOf({{QDate(2024, 5, 17), QStringLiteral("Imported words")},
                                         {QDate(2024, 5, 18), QStringLiteral("New day")},
                                         {QDate(2024, 5, 18), QStringLiteral("Same day, later")}});
        // Only 17 May clashes: the two 18 May texts are not counted against each other.
        QCOMPARE(CountClashes(*d.recordset, s), 1);
        const ImportSummary sum =
            ImportIntoDiary(*d.database, *d.recordset, s, rule, QStringLiteral("13/12/2026"), font);
        QVERIFY2(sum.failure.isEmpty(), qPrintable(sum.failure));
        // imported counts new dates only, so the two 18 May texts give 1 under every rule, while
        // the clash lands in exactly one of appended, replaced or skipped.
        QCOMPARE(sum.imported, 1);
        QCOMPARE(sum.appended, appended);
        QCOMPARE(sum.replaced, replaced);
        QCOMPARE(sum.skipped, skipped);
        QCOMPARE(plain(*d.recordset, QStringLiteral("2024/05/17")), clashed);
        // Colour 2 stays under every rule, Replace included.
        QCOMPARE(readEntry(*d.recordset, QStringLiteral("2024/05/17"))->color, 2);
        QCOMPARE(sum.addedKeys, QStringList{QStringLiteral("2024/05/18")});
        // Two texts of one day in the source become one entry, an empty paragraph between.
        QCOMPARE(plain(*d.recordset, QStringLiteral("2024/05/18")), QStringLiteral("New day\n\nSame day, later"));
        const auto added = readEntry(*d.recordset, QStringLiteral("2024/05/18"));
        // A new entry gets the stamp passed to ImportIntoDiary as both its created and its updated
        // value.
        QCOMPARE(added->created, QStringLiteral("13/12/2026"));
        QCOMPARE(added->updated, QStringLiteral("13/12/2026"));
    }

    // Two ways to stop midway: the progress callback throws an engine error, or it returns false
    // to cancel.
    void failureMidway_leavesDiaryAsItWas_data()
    {
        QTest::addColumn<bool>("throwing");
        QTest::newRow("engine failure") << true;
        QTest::newRow("cancel") << false;
    }
    void failureMidway_leavesDiaryAsItWas()
    {
        QFETCH(bool, throwing);
        store::OpenedDiary d = freshDiary();
        const ImportSource s = sourceOf({{QDate(2024, 5, 17), QStringLiteral("Imported words")},
                                         {QDate(2024, 5, 18), QStringLiteral("one")},
                                         {QDate(2024, 5, 19), QStringLiteral("two")},
                                         {QDate(2024, 5, 20), QStringLiteral("three")}});
        // The callback lets done values 0, 1 and 2 go on and stops at 3, after three of the four
        // dates have been written.
        const ImportSummary sum = ImportIntoDiary(
            *d.database, *d.recordset, s, ClashRule::Replace, QStringLiteral("x"), font, [throwing](int done, int) {
                if (done < 3)
                    return true;
                if (throwing)
                    throw store::DbError(store::DbErr::NotADatabase, QStringLiteral("disk I/O error"));
                return false;
            });
        // Either way the summary carries a failure text that mentions "unchanged", and no counts
        // or changed keys are reported.
        QVERIFY(!sum.failure.isEmpty());
        QVERIFY(sum.failure.contains(QLatin1String("unchanged")));
        QCOMPARE(sum.imported + sum.replaced, 0);
        QVERIFY(sum.changedKeys.isEmpty());
        // Three dates were written before the failure; none of them stays.
        QCOMPARE(plain(*d.recordset, QStringLiteral("2024/05/17")), QStringLiteral("Existing words"));
        QCOMPARE(plain(*d.recordset, QStringLiteral("2024/05/18")), QStringLiteral("<none>"));
        QCOMPARE(plain(*d.recordset, QStringLiteral("2024/05/19")), QStringLiteral("<none>"));
        // One record means the original entry alone: the replaced 17 May text and the two added
        // dates were all undone together.
        QCOMPARE(d.recordset->RecordCount(), 1);
        // And the diary goes on working: the same import afterwards goes through.
        const ImportSummary again =
            ImportIntoDiary(*d.database, *d.recordset, s, ClashRule::Skip, QStringLiteral("x"), font);
        QVERIFY(again.failure.isEmpty());
        QCOMPARE(again.imported, 3);
        QCOMPARE(d.recordset->RecordCount(), 4);
    }

    // Undated entries go below what the notes page holds; a marked entry is coloured,
    // also where it is appended to an existing entry of another colour.
    void notesAndMarks()
    {
        store::OpenedDiary d = freshDiary();
        {
            // The block ends this recordset's life before the import runs; the page starts with
            // one note of the user's own.
            std::unique_ptr<store::Recordset> notes = d.database->OpenRecordset(store::NotesTable);
            notes->AddNew();
            notes->SetField(store::DiaryField::Text, entryRtf(QStringLiteral("My own notes")));
            notes->Update();
        }
        ImportSource s =
            sourceOf({{QDate(2024, 5, 17), QStringLiteral("Marked")}, {QDate(2024, 5, 18), QStringLiteral("Plain")}});
        // The marked entry falls on 17 May, where the existing entry has colour 2; the check below
        // expects the mark's colour to win even under Append.
        s.entries[0].color = MarkedEntryColor;
        s.notes = {{importedRtf(QStringLiteral("First note")), QStringLiteral("src")},
                   {importedRtf(QStringLiteral("Second note")), QStringLiteral("src")}};
        // The conversion is counted by hand here, as a reader would count it, so the summary line
        // can be checked.
        s.conversions.add(Conversion::UndatedToNotes, 2);
        const ImportSummary sum =
            ImportIntoDiary(*d.database, *d.recordset, s, ClashRule::Append, QStringLiteral("x"), font);
        QVERIFY(sum.failure.isEmpty());
        QCOMPARE(sum.notes, 2);
        QCOMPARE(readEntry(*d.recordset, QStringLiteral("2024/05/17"))->color, MarkedEntryColor);
        QCOMPARE(readEntry(*d.recordset, QStringLiteral("2024/05/18"))->color, 0);
        std::unique_ptr<store::Recordset> notes = d.database->OpenRecordset(store::NotesTable);
        // The notes page stays one record: each imported note is appended after an empty
        // paragraph.
        QCOMPARE(notes->RecordCount(), 1);
        notes->MoveFirst();
        QCOMPARE(rtf::plainText(notes->FieldText(store::DiaryField::Text)),
                 QStringLiteral("My own notes\n\nFirst note\n\nSecond note"));
        QVERIFY(SummaryText(sum).contains(QLatin1String("Converted:\n  2 undated entries went to the notes page")));
    }

    // Conversions are printed under "Converted:", losses such as missing pictures under "Not
    // carried over as it was:", each with its count and a singular or plural wording.
    void summaryText_conversionsByKind()
    {
        ImportSummary sum;
        sum.imported = 2;
        sum.conversions.add(Conversion::CategoryToTag, 12);
        // add without a count counts one, which gives the singular line.
        sum.conversions.add(Conversion::MarkedToColor);
        sum.conversions.add(Conversion::PictureMissing, 2);
        QCOMPARE(SummaryText(sum),
                 QStringLiteral("Imported: 2\nAppended: 0\nReplaced: 0\nSkipped: 0\nConverted:\n"
                                "  12 categories became tags\n"
                                "  1 important or starred entry got the red colour code\n"
                                "Not carried over as it was:\n"
                                "  2 pictures were not found beside the journal or are no PNG or JPEG; "
                                "their link texts were kept"));
    }

    // Counters of zero still print; problems are headed by their count and listed as file path,
    // colon, reason.
    void summaryText_namesFilesAndWhy()
    {
        ImportSummary sum;
        sum.imported = 3;
        sum.appended = 1;
        sum.skipped = 2;
        sum.problems = {{QStringLiteral("/j/2024-06.txt"), QStringLiteral("2024-06-31 is not a valid date.")}};
        QCOMPARE(SummaryText(sum),
                 QStringLiteral("Imported: 3\nAppended: 1\nReplaced: 0\nSkipped: 2\nNot imported (1):\n"
                                "  /j/2024-06.txt: 2024-06-31 is not a valid date."));
    }
};

QTEST_MAIN(tst_import_diary)
#include "tst_import_diary.moc"
