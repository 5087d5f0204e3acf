// The plain copies kept beside the entries: a copy that exists is always the plain text
// of the RTF stored now, whoever wrote the RTF, and survives compaction.
#include "DiaryFiles.h"
#include "TestEnv.h"
#include "search/PlainCopies.h"
#include "search/StoredText.h"
#include "store/diary/DiaryFile.h"
#include "store/engine/SqliteHandle.h"

#include <QTemporaryDir>
#include <QTest>

using namespace velk;

namespace {

// The copy of key as stored, or "-" when there is none of this reader.
QString copyOf(store::Database& db, const QString& key)
{
    // The query reads the PlainText table directly, not through the search API, so the test sees
    // exactly the row that is stored.
    store::detail::Statement q(db.handle(),
                               QStringLiteral("SELECT Text FROM PlainText WHERE Date = ?1 AND Reader = ?2"));
    q.bindText(1, key);
    // Only a row of the current reader counts. A row left with another Reader value reads as "-",
    // the same as no row, which anotherReader_isMadeAgain relies on.
    q.bindInt(2, search::PlainTextReader);
    return q.step() ? q.columnText(0) : QStringLiteral("-");
}

// Every entry as the walk reads it: "key=text;".
QString walked(store::Database& db)
{
    QString all;
    search::WalkStoredEntries(db, {}, [&](const search::StoredEntry& e) {
        // A "*" marks each entry whose text came with a stored copy. For example, "one*;" is read
        // from a copy and "one;" is read from the RTF.
        all += QString::fromUtf8(e.key) + QLatin1Char('=') + e.text() + (e.hasCopy ? "*;" : ";");
        // The callback returns true for every entry, and the expected strings list all three
        // entries.
        return true;
    });
    return all;
}

}  // namespace

class tst_plain_copies : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Test mode is entered once, before any test function runs.
    void initTestCase() { test::enterTestMode(); }

    void init()
    {
        // QTest calls init before every test function and every data row, so each one gets a fresh
        // diary file with the three entries and no plain copies. Because n rises on each call,
        // nothing a test writes to one file can reach the next test.
        path = dir.filePath(QStringLiteral("d%1.mdb").arg(++n));
        test::makeDiary(path, {{"2020/01/01", "one"}, {"2020/01/02", "two"}, {"2020/01/03", "three"}});
        d = store::OpenDiaryFile(path, QString());
    }
    void cleanup()
    {
        // cleanup is also called by the compaction test, to close the file before it is compacted.
        // The recordset is let go first, then the database.
        d.recordset.reset();
        d.database.reset();
    }

    void noTable_untilTheFirstFilling()
    {
        QVERIFY(!search::HasPlainCopies(*d.database));
        // Even with no table, the missing count is the number of entries (here 3).
        QCOMPARE(search::MissingPlainCopies(*d.database), 3);
        // A save before any filling writes no copy and makes no table.
        search::WritePlainCopy(*d.database, QStringLiteral("2020/01/01"), test::entryRtf(QStringLiteral("x")));
        QVERIFY(!search::HasPlainCopies(*d.database));
        QCOMPARE(walked(*d.database), QStringLiteral("2020/01/01=one;2020/01/02=two;2020/01/03=three;"));
        // One hour is ample for three entries, so the fill finishes and returns true.
        QVERIFY(search::FillPlainCopies(*d.database, std::chrono::hours(1)));
        QCOMPARE(search::MissingPlainCopies(*d.database), 0);
        QCOMPARE(walked(*d.database), QStringLiteral("2020/01/01=one*;2020/01/02=two*;2020/01/03=three*;"));
    }

    void fillingCutShort_goesOnWhereItStopped()
    {
        // A zero time limit still fills one entry per call, in date order. The calls run: 2 left
        // (false), 1 left (false), none left (true), and nothing to do (true). So each call
        // resumes where the last one stopped rather than starting over.
        QVERIFY(!search::FillPlainCopies(*d.database, std::chrono::milliseconds(0)));
        QCOMPARE(search::MissingPlainCopies(*d.database), 2);
        QCOMPARE(copyOf(*d.database, QStringLiteral("2020/01/01")), QStringLiteral("one"));
        QVERIFY(!search::FillPlainCopies(*d.database, std::chrono::milliseconds(0)));
        QVERIFY(search::FillPlainCopies(*d.database, std::chrono::milliseconds(0)));
        QVERIFY(search::FillPlainCopies(*d.database, std::chrono::milliseconds(0)));
    }

    // Every way an entry's RTF changes drops its copy; the program's save writes it anew.
    void changedRtf_dropsTheCopy_data()
    {
        // The codes are: 0 the program's WriteEntry, 1 a raw SQL rewrite, 2 the program's
        // DeleteEntry, 3 a raw SQL delete, and 4 a raw SQL change of the key.
        QTest::addColumn<int>("how");
        QTest::newRow("written by the program") << 0;
        QTest::newRow("rewritten by another program") << 1;
        QTest::newRow("deleted") << 2;
        QTest::newRow("deleted by another program") << 3;
        QTest::newRow("date changed by another program") << 4;
    }
    void changedRtf_dropsTheCopy()
    {
        QFETCH(int, how);
        store::Database& db = *d.database;
        // Every entry has a copy before the change, so a "-" afterwards can only mean the change
        // dropped it.
        QVERIFY(search::FillPlainCopies(db, std::chrono::hours(1)));
        const QString key = QStringLiteral("2020/01/02");
        switch (how) {
        case 0:
            store::WriteEntry(*d.recordset, key, test::entryRtf(QStringLiteral("new words")), 1, QStringLiteral("x"));
            break;
        // The raw UPDATE bypasses the program, yet the copy still goes. Dropping copies therefore
        // happens inside the database file, not in the program's save code.
        case 1: db.Execute(QStringLiteral("UPDATE Diary SET Text = 'plain now' WHERE Date = '2020/01/02'")); break;
        case 2: QVERIFY(store::DeleteEntry(*d.recordset, key)); break;
        case 3: db.Execute(QStringLiteral("DELETE FROM Diary WHERE Date = '2020/01/02'")); break;
        // The entry moves to 2020/01/09. The old key then has no row, and the new key has no copy,
        // which is why one copy is missing below.
        case 4: db.Execute(QStringLiteral("UPDATE Diary SET Date = '2020/01/09' WHERE Date = '2020/01/02'")); break;
        }
        QCOMPARE(copyOf(db, key), QStringLiteral("-"));
        QCOMPARE(copyOf(db, QStringLiteral("2020/01/01")), QStringLiteral("one"));
        // One copy is missing where the entry still exists without a copy (cases 0, 1 and 4). None
        // are missing where the entry is gone (cases 2 and 3).
        QCOMPARE(search::MissingPlainCopies(db), how == 0 || how == 1 || how == 4 ? 1 : 0);
        if (how == 0) {
            // Once the table exists, WritePlainCopy does write, unlike the save before any filling
            // in the first test.
            search::WritePlainCopy(db, key, test::entryRtf(QStringLiteral("new words")));
            QCOMPARE(copyOf(db, key), QStringLiteral("new words"));
        }
        // Whatever happened, the walk reads every entry as its RTF reads now.
        search::WalkStoredEntries(db, {}, [&](const search::StoredEntry& e) {
            // Each walked entry's current RTF is read again, so the walk is checked against the
            // bytes stored now. This includes case 1's plain text "plain now".
            store::detail::Statement rtf(db.handle(), QStringLiteral("SELECT Text FROM Diary WHERE Date = ?1"));
            rtf.bindText(1, QString::fromUtf8(e.key));
            rtf.step();
            // QCOMPARE returns from the function on failure. The callback must return bool, so the
            // check sits in a void lambda called at once.
            [&] { QCOMPARE(e.text(), search::storedPlainText(rtf.columnBytes(0))); }();
            return true;
        });
    }

    void anotherReader_isMadeAgain()
    {
        store::Database& db = *d.database;
        QVERIFY(search::FillPlainCopies(db, std::chrono::hours(1)));
        // The 01/03 row is given reader 0 and the text "stale". The row then counts as missing,
        // the walk must ignore its text, and the next fill replaces it with "three".
        db.Execute(QStringLiteral("UPDATE PlainText SET Reader = 0, Text = 'stale' WHERE Date = '2020/01/03'"));
        QCOMPARE(search::MissingPlainCopies(db), 1);
        QVERIFY(!walked(db).contains(QLatin1String("stale")));
        QVERIFY(search::FillPlainCopies(db, std::chrono::hours(1)));
        QCOMPARE(copyOf(db, QStringLiteral("2020/01/03")), QStringLiteral("three"));
    }

    void compaction_keepsCopiesAndTriggers()
    {
        QVERIFY(search::FillPlainCopies(*d.database, std::chrono::hours(1)));
        // The file must be closed before CompactDatabase reads it into the new file at compacted.
        cleanup();
        const QString compacted = path + QStringLiteral(".new");
        store::Database::CompactDatabase(path, compacted, store::DiaryLocale, store::DbOption::Version30, QString());
        d = store::OpenDiaryFile(compacted, QString());
        // Every copy survived compaction.
        QCOMPARE(search::MissingPlainCopies(*d.database), 0);
        // A raw rewrite on the compacted file still drops the copy, so whatever drops copies
        // inside the database survived compaction as well.
        d.database->Execute(QStringLiteral("UPDATE Diary SET Text = 'x' WHERE Date = '2020/01/01'"));
        QCOMPARE(copyOf(*d.database, QStringLiteral("2020/01/01")), QStringLiteral("-"));
    }

private:
    // The directory lives as long as the test object, so every diary file made by init stays until
    // the end of the run.
    QTemporaryDir dir;
    QString path;
    int n = 0;
    store::OpenedDiary d;
};

QTEST_GUILESS_MAIN(tst_plain_copies)
#include "tst_plain_copies.moc"
