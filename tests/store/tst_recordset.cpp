// The table-type recordset: seeks, walks, edits and positions on Diary and Notes.
#include "StoreFixtures.h"
#include "store/engine/SqliteHandle.h"
#include "TestEnv.h"

#include <QTemporaryDir>
#include <QTest>

using namespace velk;
using namespace velk::store;
using velk::test::errorNumberOf;

// Each test builds its own diary file inside the one temporary folder, so edits, deletes and
// closes in one test never reach another. Tests read fields only through Recordset and report
// failures as DbErr numbers caught by errorNumberOf.
class tst_recordset : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Counts the diaries made by threeEntries so each gets its own file name: the first call makes
    // diary1.mdb, the second diary2.mdb, and so on for the life of the test object.
    int m_serial = 0;

    // A fresh diary holding entries on the 3rd, 10th and 20th of May 2001.
    OpenedDiary threeEntries()
    {
        // Pre-increment, so numbering starts at 1 and a name is never reused within one run.
        const QString path = m_dir.filePath(QStringLiteral("diary%1.mdb").arg(++m_serial));
        // The entries go in out of date order (10th, 3rd, 20th), so any walk that comes back as
        // 3rd, 10th, 20th proves key order rather than insertion order.
        test::makeDiary(path, {{QStringLiteral("2001/05/10"), QStringLiteral("ten")},
                               {QStringLiteral("2001/05/03"), QStringLiteral("three")},
                               {QStringLiteral("2001/05/20"), QStringLiteral("twenty")}});
        OpenedDiary d = OpenDiaryFile(path, QString());
        // Seek needs a current index. Without this call Seek fails with NoCurrentIndex, as
        // seekWithoutIndex_refused shows.
        d.recordset->SetIndex(QStringLiteral("DateIndex"));
        return d;
    }

    // Starts from MoveFirst and collects Date until Eof, so it leaves the recordset past the last
    // record; a further MoveNext then fails with NoCurrentRecord.
    static QStringList walkForward(Recordset& rs)
    {
        QStringList dates;
        rs.MoveFirst();
        while (!rs.Eof()) {
            dates << rs.FieldText(QStringLiteral("Date"));
            rs.MoveNext();
        }
        return dates;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Runs once before every test; the temporary folder must exist, or every file path below
        // would be unusable.
        test::enterTestMode();
        QVERIFY(m_dir.isValid());
    }

    // Each row gives an operator, a key, the date the seek should land on (empty for NoMatch) and
    // the expected Eof and Bof flags. For example, "<" with 2001/05/15 lands on 2001/05/10, the
    // greatest key below it. "<" with 2001/05/03 finds nothing and sets Bof. ">" with 2001/05/20
    // finds nothing and sets Eof. An "=" miss sets neither flag, yet still leaves no current
    // record.
    void seek_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("found");  // "" for no match
        QTest::addColumn<bool>("eof");
        QTest::addColumn<bool>("bof");
        QTest::newRow("= hit") << "="
                               << "2001/05/10"
                               << "2001/05/10" << false << false;
        QTest::newRow("= miss") << "="
                                << "2001/05/11"
                                << "" << false << false;
        QTest::newRow("< greatest below") << "<"
                                          << "2001/05/10"
                                          << "2001/05/03" << false << false;
        QTest::newRow("< between") << "<"
                                   << "2001/05/15"
                                   << "2001/05/10" << false << false;
        QTest::newRow("< below first") << "<"
                                       << "2001/05/03"
                                       << "" << false << true;
        QTest::newRow("> least above") << ">"
                                       << "2001/05/10"
                                       << "2001/05/20" << false << false;
        QTest::newRow("> before first") << ">"
                                        << "1999/01/01"
                                        << "2001/05/03" << false << false;
        QTest::newRow("> past last") << ">"
                                     << "2001/05/20"
                                     << "" << true << false;
        QTest::newRow(">= exact") << ">="
                                  << "2001/05/10"
                                  << "2001/05/10" << false << false;
        QTest::newRow(">= between") << ">="
                                    << "2001/05/11"
                                    << "2001/05/20" << false << false;
        QTest::newRow(">= past last") << ">="
                                      << "2001/05/21"
                                      << "" << true << false;
        QTest::newRow("<= between") << "<="
                                    << "2001/05/19"
                                    << "2001/05/10" << false << false;
    }
    // NoMatch is checked against whether a date was expected. A hit is read back with the
    // lower-case field name "date". On a miss, reading any field must fail with NoCurrentRecord,
    // even when neither Eof nor Bof is set.
    void seek()
    {
        QFETCH(QString, op);
        QFETCH(QString, key);
        QFETCH(QString, found);
        QFETCH(bool, eof);
        QFETCH(bool, bof);
        OpenedDiary d = threeEntries();
        d.recordset->Seek(op, key);
        QCOMPARE(d.recordset->NoMatch(), found.isEmpty());
        QCOMPARE(d.recordset->Eof(), eof);
        QCOMPARE(d.recordset->Bof(), bof);
        if (!found.isEmpty())
            QCOMPARE(d.recordset->FieldText(QStringLiteral("date")), found);
        else
            QCOMPARE(errorNumberOf([&] { d.recordset->Field(QStringLiteral("Text")); }), DbErr::NoCurrentRecord);
    }

    // A failed "=" seek must not leave the recordset unusable: the next seek, for 2001/05/20,
    // finds its record and reads "twenty".
    void seekAfterMiss_nextSeekFindsAgain()
    {
        OpenedDiary d = threeEntries();
        d.recordset->Seek(QStringLiteral("="), QStringLiteral("2001/05/11"));
        QVERIFY(d.recordset->NoMatch());
        d.recordset->Seek(QStringLiteral("="), QStringLiteral("2001/05/20"));
        QVERIFY(!d.recordset->NoMatch());
        QCOMPARE(d.recordset->FieldText(QStringLiteral("Text")), QStringLiteral("twenty"));
    }

    // The diary here is opened without SetIndex, so the first Seek has no index to use and is
    // refused with NoCurrentIndex.
    void seekWithoutIndex_refused()
    {
        const QString path = m_dir.filePath(QStringLiteral("noindex.mdb"));
        test::makeDiary(path, {{QStringLiteral("2001/05/10"), QStringLiteral("ten")}});
        OpenedDiary d = OpenDiaryFile(path, QString());
        QCOMPARE(errorNumberOf([&] { d.recordset->Seek(QStringLiteral("="), QStringLiteral("2001/05/10")); }),
                 DbErr::NoCurrentIndex);
        // An index name the table does not have is refused with NoSuchIndex.
        QCOMPARE(errorNumberOf([&] { d.recordset->SetIndex(QStringLiteral("NoSuchIndex")); }), DbErr::NoSuchIndex);
        d.recordset->SetIndex(QStringLiteral("dateindex"));  // any case
        // After SetIndex with the lower-case name, the same seek that was refused now finds
        // 2001/05/10.
        d.recordset->Seek(QStringLiteral("="), QStringLiteral("2001/05/10"));
        QVERIFY(!d.recordset->NoMatch());
    }

    void walk_inKeyOrderBothWays()
    {
        OpenedDiary d = threeEntries();
        Recordset& rs = *d.recordset;
        // Opening stands on the first record.
        QCOMPARE(rs.FieldText(QStringLiteral("Date")), QStringLiteral("2001/05/03"));
        QCOMPARE(walkForward(rs), (QStringList{"2001/05/03", "2001/05/10", "2001/05/20"}));
        // Once walkForward has reached Eof there is no current record, so a further MoveNext fails
        // rather than staying put.
        QCOMPARE(errorNumberOf([&] { rs.MoveNext(); }), DbErr::NoCurrentRecord);

        QStringList backwards;
        rs.MoveLast();
        // Walks back from the last record until Bof, collecting dates in descending key order.
        while (!rs.Bof()) {
            backwards << rs.FieldText(QStringLiteral("Date"));
            rs.MovePrevious();
        }
        QCOMPARE(backwards, (QStringList{"2001/05/20", "2001/05/10", "2001/05/03"}));
        // From BOF a step forward is the first record again.
        rs.MoveNext();
        QCOMPARE(rs.FieldText(QStringLiteral("Date")), QStringLiteral("2001/05/03"));
    }

    // A table with no rows reports Eof and Bof together. MoveFirst on it raises no error and
    // leaves both flags set, and PercentPosition reads 0.0.
    void emptyTable_bofAndEofWithoutError()
    {
        const QString path = m_dir.filePath(QStringLiteral("empty.mdb"));
        CreateDiaryFile(path, false);
        OpenedDiary d = OpenDiaryFile(path, QString());
        QVERIFY(d.recordset->Eof());
        QVERIFY(d.recordset->Bof());
        QCOMPARE(d.recordset->RecordCount(), 0);
        QVERIFY(!d.recordset->HasRecords());
        d.recordset->MoveFirst();
        QVERIFY(d.recordset->Eof() && d.recordset->Bof());
        QCOMPARE(d.recordset->PercentPosition(), 0.0);
    }

    // Each step is checked through the recordset. After both handles are closed, the file itself
    // is read back with test::readEntry, to prove that Update wrote to disk and CancelUpdate did
    // not.
    void addEditUpdate_writeThroughToTheFile()
    {
        OpenedDiary d = threeEntries();
        Recordset& rs = *d.recordset;
        rs.AddNew();
        // Field names are given in mixed case (DATE, text); SetField matches them in any case.
        rs.SetField(QStringLiteral("DATE"), QVariant(QStringLiteral("2001/05/15")));
        rs.SetField(QStringLiteral("text"), QVariant(QStringLiteral("fifteen")));
        rs.SetField(QStringLiteral("Created"), QVariant(QStringLiteral("15/05/2001")));
        rs.Update();
        // The added row counts at once: three entries became four.
        QCOMPARE(rs.RecordCount(), 4);
        QVERIFY(rs.HasRecords());

        // Edit works on the current record, so the seek must come first to choose which record it
        // changes.
        rs.Seek(QStringLiteral("="), QStringLiteral("2001/05/10"));
        rs.Edit();
        rs.SetField(QStringLiteral("Text"), QVariant(QStringLiteral("TEN")));
        rs.SetField(QStringLiteral("Color"), QVariant(3));
        // Pending values read back before Update.
        QCOMPARE(rs.FieldText(QStringLiteral("Text")), QStringLiteral("TEN"));
        rs.Update();
        // After Update the edited record stays current, so the reads that follow need no new seek.
        QCOMPARE(rs.FieldText(QStringLiteral("Date")), QStringLiteral("2001/05/10"));  // stays current
        QCOMPARE(rs.Field(QStringLiteral("Color"))->toInt(), 3);

        rs.Seek(QStringLiteral("="), QStringLiteral("2001/05/03"));
        rs.Edit();
        rs.SetField(QStringLiteral("Text"), QVariant(QStringLiteral("discarded")));
        // CancelUpdate drops the pending "discarded" text, and the record reads its stored "three"
        // again.
        rs.CancelUpdate();
        QCOMPARE(rs.FieldText(QStringLiteral("Text")), QStringLiteral("three"));

        // The path is taken while the database is open. The recordset is closed before its
        // database, and both are closed before the file is read independently.
        const QString path = d.database->path();
        d.recordset->Close();
        d.database->Close();
        QCOMPARE(test::readEntry(path, QString(), QStringLiteral("2001/05/15")), QStringLiteral("fifteen"));
        QCOMPARE(test::readEntry(path, QString(), QStringLiteral("2001/05/10")), QStringLiteral("TEN"));
        QCOMPARE(test::readEntry(path, QString(), QStringLiteral("2001/05/03")), QStringLiteral("three"));
    }

    // Each scenario names one wrong use of the recordset and the DbErr it must raise.
    void updateErrors_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<int>("error");
        QTest::newRow("update without edit") << "update" << DbErr::UpdateWithoutEdit;
        QTest::newRow("set field without edit") << "set" << DbErr::UpdateWithoutEdit;
        QTest::newRow("duplicate date") << "duplicate" << DbErr::DuplicateKey;
        QTest::newRow("null date") << "nullkey" << DbErr::NullKey;
        QTest::newRow("unknown field") << "field" << DbErr::NoSuchField;
    }
    // Every scenario runs inside one lambda, and errorNumberOf returns the error number it raised.
    // A count still at 3 afterwards shows that no failed attempt left a row behind.
    void updateErrors()
    {
        QFETCH(QString, scenario);
        QFETCH(int, error);
        OpenedDiary d = threeEntries();
        Recordset& rs = *d.recordset;
        const int got = errorNumberOf([&] {
            if (scenario == QLatin1String("update")) {
                rs.Update();
            } else if (scenario == QLatin1String("set")) {
                rs.SetField(QStringLiteral("Text"), QVariant(QStringLiteral("x")));
            } else if (scenario == QLatin1String("duplicate")) {
                rs.AddNew();
                rs.SetField(QStringLiteral("Date"), QVariant(QStringLiteral("2001/05/10")));
                rs.Update();
            } else if (scenario == QLatin1String("nullkey")) {
                rs.AddNew();
                rs.SetField(QStringLiteral("Text"), QVariant(QStringLiteral("no date")));
                rs.Update();
            } else {
                // The diary table has no field of this name, so even reading it fails.
                rs.Field(QStringLiteral("Weather"));
            }
        });
        QCOMPARE(got, error);
        QCOMPARE(rs.RecordCount(), 3);  // nothing was written
    }

    // Delete leaves no current record, but the position is kept, so MoveNext and MovePrevious step
    // on from where the deleted record was.
    void delete_leavesNoCurrentRecordAndMovesOnFromIt()
    {
        OpenedDiary d = threeEntries();
        Recordset& rs = *d.recordset;
        rs.Seek(QStringLiteral("="), QStringLiteral("2001/05/10"));
        rs.Delete();
        QCOMPARE(errorNumberOf([&] { rs.Field(QStringLiteral("Text")); }), DbErr::NoCurrentRecord);
        QCOMPARE(errorNumberOf([&] { rs.Delete(); }), DbErr::NoCurrentRecord);
        // The 10th was deleted, so the next record is the 20th.
        rs.MoveNext();
        QCOMPARE(rs.FieldText(QStringLiteral("Date")), QStringLiteral("2001/05/20"));
        rs.Seek(QStringLiteral("="), QStringLiteral("2001/05/20"));
        rs.Delete();
        // The 20th is now gone and the 10th went before, so the record before it is the 3rd, the
        // only one left.
        rs.MovePrevious();
        QCOMPARE(rs.FieldText(QStringLiteral("Date")), QStringLiteral("2001/05/03"));
        QCOMPARE(rs.RecordCount(), 1);
        rs.Delete();
        // With every record deleted, a step forward reaches Eof.
        rs.MoveNext();
        QVERIFY(rs.Eof());
    }

    // The diary table has five fields. Updated is never set by makeDiary, so it reads as an empty
    // FieldValue and as empty text.
    void nullFields_readAsNulloptAndEmptyText()
    {
        OpenedDiary d = threeEntries();
        Recordset& rs = *d.recordset;
        QCOMPARE(rs.FieldCount(), 5);
        QCOMPARE(rs.Field(QStringLiteral("Updated")), FieldValue());
        QCOMPARE(rs.FieldText(QStringLiteral("Updated")), QString());
        rs.Edit();
        // Both std::nullopt and an invalid QVariant store Null, and after Update both fields read
        // back without a value.
        rs.SetField(QStringLiteral("Color"), std::nullopt);
        rs.SetField(QStringLiteral("Text"), QVariant());  // an invalid QVariant is Null too
        rs.Update();
        QVERIFY(!rs.Field(QStringLiteral("Color")).has_value());
        QVERIFY(!rs.Field(QStringLiteral("Text")).has_value());
    }

    // Four spellings of the same field name, one test row each.
    void fieldNames_anyCase_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* n : {"Text", "TEXT", "text", "tExT"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }
    void fieldNames_anyCase()
    {
        QFETCH(QString, name);
        OpenedDiary d = threeEntries();
        // The first record after opening is 2001/05/03, whose text is "three", whatever case the
        // name is given in.
        QCOMPARE(d.recordset->FieldText(name), QStringLiteral("three"));
    }

    // Ten entries, 1 to 10 February 2002, check that writing and reading PercentPosition agree on
    // which record is meant.
    void percentPosition_readsAndSelects()
    {
        const QString path = m_dir.filePath(QStringLiteral("ten.mdb"));
        QList<test::Entry> entries;
        for (int day = 1; day <= 10; ++day)
            entries.append({DateKey(2002, 2, day), QString::number(day)});
        test::makeDiary(path, entries);
        OpenedDiary d = OpenDiaryFile(path, QString());
        Recordset& rs = *d.recordset;
        const int n = rs.RecordCount();
        QCOMPARE(n, 10);
        // With n = 10: v = 0 writes 100/11 ≈ 9.09 and lands on the 1st entry, and v = 9 writes
        // 1000/11 ≈ 90.9 and lands on the 10th. Each written value falls inside entry v's tenth of
        // the range.
        for (int v = 0; v < n; ++v) {
            // The print dialog's scroll bar: (v * 100 + 100) / (n + 1) selects entry v.
            rs.SetPercentPosition(double(v * 100 + 100) / double(n + 1));
            QCOMPARE(rs.FieldText(QStringLiteral("Date")), DateKey(2002, 2, v + 1));
            const double read = rs.PercentPosition();
            // The value read back is v * 100 / n rather than the value written: entry 4 (v = 3)
            // reads 30.0.
            QCOMPARE(read, v * 10.0);
            // Moving to the last record first means the write-back below must really move the
            // recordset to pass.
            rs.MoveLast();
            rs.SetPercentPosition(read);  // a read position written back is the same record
            QCOMPARE(rs.FieldText(QStringLiteral("Date")), DateKey(2002, 2, v + 1));
        }
        // 100 selects the last entry; anything above 100 is refused with SqlError.
        rs.SetPercentPosition(100.0);
        QCOMPARE(rs.FieldText(QStringLiteral("Date")), DateKey(2002, 2, 10));
        QCOMPARE(errorNumberOf([&] { rs.SetPercentPosition(101.0); }), DbErr::SqlError);
        rs.MoveLast();
        // Stepping past the last record reaches Eof, and the position there reads 100.0.
        rs.MoveNext();
        QCOMPARE(rs.PercentPosition(), 100.0);
    }

    // The Notes table is opened by its lower-case name, yet Name reports "Notes". It has one field
    // and no key, so records stay in the order they were added: "zebra" before "apple".
    void notes_walkInInsertionOrderWithoutIndex()
    {
        OpenedDiary d = threeEntries();
        std::unique_ptr<Recordset> notes = d.database->OpenRecordset(QStringLiteral("notes"));
        QCOMPARE(notes->Name(), QStringLiteral("Notes"));
        QCOMPARE(notes->FieldCount(), 1);
        QCOMPARE(notes->RecordCount(), 0);
        for (const char* t : {"zebra", "apple"}) {
            notes->AddNew();
            notes->SetField(QStringLiteral("Text"), QVariant(QString::fromLatin1(t)));
            notes->Update();
        }
        notes->MoveFirst();
        QCOMPARE(notes->FieldText(QStringLiteral("Text")), QStringLiteral("zebra"));
        notes->MoveNext();
        QCOMPARE(notes->FieldText(QStringLiteral("Text")), QStringLiteral("apple"));
        // At the second of two records the position is 1 * 100 / 2 = 50.0.
        QCOMPARE(notes->PercentPosition(), 50.0);
        // Notes has no DateIndex, so setting it is refused.
        QCOMPARE(errorNumberOf([&] { notes->SetIndex(QStringLiteral("DateIndex")); }), DbErr::NoSuchIndex);
        // Opening the Notes recordset leaves the diary's own recordset on its table.
        QCOMPARE(d.recordset->Name(), QStringLiteral("Diary"));
    }

    // After the database is closed, calls on its recordsets and on the database itself fail with
    // DbErr::Closed.
    void closedObjects_refuseWithClosed()
    {
        OpenedDiary d = threeEntries();
        std::unique_ptr<Recordset> notes = d.database->OpenRecordset(QStringLiteral("Notes"));
        d.database->Close();
        // Recordsets of a closed database fail cleanly instead of using a dead handle.
        QCOMPARE(errorNumberOf([&] { d.recordset->MoveNext(); }), DbErr::Closed);
        QCOMPARE(errorNumberOf([&] { notes->RecordCount(); }), DbErr::Closed);
        QCOMPARE(errorNumberOf([&] { notes->HasRecords(); }), DbErr::Closed);
        QCOMPARE(errorNumberOf([&] { d.database->Execute(QStringLiteral("SELECT 1")); }), DbErr::Closed);
        // The database is destroyed before the Notes recordset on purpose, so destroying a
        // recordset whose database is already gone must not fail.
        d.database.reset();  // recordsets may outlive their database
        notes.reset();
    }

    // Seek finds the primary key by the name its table statement gives the constraint.
    void primaryKeyName_data()
    {
        // Each row gives a CREATE TABLE statement and the name primaryKeyName must take from it.
        // Quotes, brackets and back quotes around a name are removed, a bare name is kept as
        // written, a CHECK constraint before the key is passed over, and "PrimaryKey" is returned
        // when no named PRIMARY KEY is found. Empty brackets give an empty name, not "PrimaryKey".
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("name");
        QTest::newRow("diary")
            << "CREATE TABLE Diary ([Text] LONGTEXT, [Date] TEXT(10) CONSTRAINT DateIndex PRIMARY KEY)"
            << "DateIndex";
        QTest::newRow("lower case, line breaks") << "create table t (d text constraint\n  KeyIdx\tprimary\nkey)"
                                                 << "KeyIdx";
        QTest::newRow("brackets with a space") << "CREATE TABLE t (d TEXT CONSTRAINT [Date Index] PRIMARY KEY)"
                                               << "Date Index";
        QTest::newRow("double quotes") << "CREATE TABLE t (d TEXT CONSTRAINT \"Key\" PRIMARY KEY)"
                                       << "Key";
        QTest::newRow("back quotes") << "CREATE TABLE t (d TEXT CONSTRAINT `Key` PRIMARY KEY)"
                                     << "Key";
        QTest::newRow("quote marks inside a bare name") << "CREATE TABLE t (d TEXT CONSTRAINT \"a\"b PRIMARY KEY)"
                                                        << "\"a\"b";
        QTest::newRow("an earlier constraint of another kind")
            << "CREATE TABLE t (a INT CONSTRAINT Positive CHECK (a > 0), d TEXT CONSTRAINT Idx PRIMARY KEY)"
            << "Idx";
        QTest::newRow("no name") << "CREATE TABLE t (d TEXT PRIMARY KEY)"
                                 << "PrimaryKey";
        QTest::newRow("constraint at the end") << "CREATE TABLE t (d TEXT CONSTRAINT"
                                               << "PrimaryKey";
        QTest::newRow("empty brackets") << "CREATE TABLE t (d TEXT CONSTRAINT [] PRIMARY KEY)"
                                        << "";
        QTest::newRow("not a key") << "CREATE TABLE t (d TEXT CONSTRAINT Idx PRIMARY)"
                                   << "PrimaryKey";
    }
    void primaryKeyName()
    {
        QFETCH(QString, sql);
        QFETCH(QString, name);
        // The parser is called directly on the statement text, without opening any database.
        QCOMPARE(detail::primaryKeyName(sql), name);
    }
};

// Runs the tests without creating a GUI application.
QTEST_GUILESS_MAIN(tst_recordset)
#include "tst_recordset.moc"
