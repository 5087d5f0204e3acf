// The recovery record inside the diary file, without any window: made on the first
// write only, one record at a time, readable only with the diary's key, and a record
// that cannot be read told apart from none.
#include "StoreFixtures.h"
#include "store/diary/Recovery.h"
#include "store/diary/RecoveryPacing.h"
#include "store/engine/SqliteHandle.h"

#include <QTemporaryDir>
#include <QTest>

using namespace velk;
using namespace velk::store;

namespace {

// Wraps words in a fixed RTF header and closing \par, so a test can compare the whole stored text
// with what it wrote.
QString rtfWords(const QString& words)
{
    return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\plain\\f0\\fs20 ") + words +
           QStringLiteral("\\par }");
}

// Every record gets the same typed time, 13 December 2026 at 09:41:07, which a read-back then
// compares.
RecoveryRecord record(const QString& page, const QString& words)
{
    return RecoveryRecord{page, rtfWords(words), QDateTime(QDate(2026, 12, 13), QTime(9, 41, 7))};
}

// Looks the name up in sqlite_master; step returns true only when a row exists.
bool hasTable(Database& db, const QString& name)
{
    detail::Statement q(db.handle(), QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = ?1"));
    q.bindText(1, name);
    return q.step();
}

// Counts the rows of Recovery directly, to see whether a write replaced the old row or added one.
int rowCount(Database& db)
{
    detail::Statement q(db.handle(), QStringLiteral("SELECT count(*) FROM Recovery"));
    q.step();
    return int(q.columnInt(0));
}

}  // namespace

class TestRecovery : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Every test uses the same file name; init recreates that file before each test.
    QString path() const { return dir.filePath(QStringLiteral("d.mdb")); }

private slots:
    // Each test starts from a diary holding one entry, 2026/12/01 "stored", and no Recovery table.
    void init()
    {
        QFile::remove(path());
        test::makeDiary(path(), {{QStringLiteral("2026/12/01"), QStringLiteral("stored")}});
    }

    void openingAndReadingNeverAddTheTable()
    {
        // The file checksum is taken before the diary is opened. After the inner scope closes the
        // diary, an equal checksum shows that reading, HasRecovery and RemoveRecovery on a diary
        // without the table wrote nothing at all.
        const QByteArray before = test::fileChecksum(path());
        {
            OpenedDiary d = OpenDiaryFile(path(), QString());
            QCOMPARE(ReadRecovery(*d.database).kind, RecoveryFound::Kind::None);
            QVERIFY(!HasRecovery(*d.database));
            RemoveRecovery(*d.database);
            QVERIFY(!hasTable(*d.database, RecoveryTable));
        }
        QCOMPARE(test::fileChecksum(path()), before);
    }

    void writeReplacesTheOneRecord_andReadsBack()
    {
        OpenedDiary d = OpenDiaryFile(path(), QString());
        WriteRecovery(*d.database, record(QStringLiteral("2026/12/13"), QStringLiteral("first words")));
        WriteRecovery(*d.database, record(NotesPage, QStringLiteral("later words")));
        // Two writes leave one row: the second replaces the first, so the notes page and "later
        // words" are read back.
        QCOMPARE(rowCount(*d.database), 1);

        const RecoveryFound found = ReadRecovery(*d.database);
        QCOMPARE(found.kind, RecoveryFound::Kind::Record);
        QVERIFY(found.record.isNotes());
        QCOMPARE(found.record.rtf, rtfWords(QStringLiteral("later words")));
        QCOMPARE(found.record.typed, QDateTime(QDate(2026, 12, 13), QTime(9, 41, 7)));
        // The entries themselves are untouched.
        QVERIFY(FindEntry(*d.recordset, QStringLiteral("2026/12/01")));
        QCOMPARE(d.recordset->FieldText(DiaryField::Text), QStringLiteral("stored"));
    }

    void recordOutlivesAReopen_andRemoveLeavesNone()
    {
        {
            // The inner scope closes the diary, so the record checked below is read from the file
            // after reopening.
            OpenedDiary d = OpenDiaryFile(path(), QString());
            WriteRecovery(*d.database, record(QStringLiteral("2026/12/13"), QStringLiteral("kept")));
        }
        OpenedDiary d = OpenDiaryFile(path(), QString());
        QVERIFY(HasRecovery(*d.database));
        RemoveRecovery(*d.database);
        QVERIFY(!HasRecovery(*d.database));
        QCOMPARE(ReadRecovery(*d.database).kind, RecoveryFound::Kind::None);
    }

    void damagedRecords_data()
    {
        // Each row inserts something ReadRecovery must report as Damaged rather than None: a page
        // with no real date (30 February), a page that is neither a date nor the notes page, NULL
        // text, text stored as bytes, an unreadable time, and two rows where one is allowed.
        QTest::addColumn<QString>("insert");
        QTest::newRow("page names no date")
            << QStringLiteral("INSERT INTO Recovery VALUES ('2026/02/30', 'x', '2026-12-13T09:00:00')");
        QTest::newRow("page is garbage") << QStringLiteral(
            "INSERT INTO Recovery VALUES ('hello', 'x', '2026-12-13T09:00:00')");
        QTest::newRow("text missing") << QStringLiteral(
            "INSERT INTO Recovery VALUES ('2026/12/13', NULL, '2026-12-13T09:00:00')");
        QTest::newRow("text is bytes") << QStringLiteral(
            "INSERT INTO Recovery VALUES ('2026/12/13', x'00ff', '2026-12-13T09:00:00')");
        QTest::newRow("no time") << QStringLiteral("INSERT INTO Recovery VALUES ('2026/12/13', 'x', 'soon')");
        QTest::newRow("two records") << QStringLiteral(
            "INSERT INTO Recovery VALUES ('2026/12/13', 'x', '2026-12-13T09:00:00'), ('2026/12/14', 'y', "
            "'2026-12-13T09:00:00')");
    }
    void damagedRecords()
    {
        QFETCH(QString, insert);
        OpenedDiary d = OpenDiaryFile(path(), QString());
        // The table is made by hand with Page, Text and Typed in that order, matching the values
        // the inserts give.
        d.database->Execute(QStringLiteral("CREATE TABLE Recovery (Page TEXT, Text LONGTEXT, Typed TEXT)"));
        d.database->Execute(insert);
        QCOMPARE(ReadRecovery(*d.database).kind, RecoveryFound::Kind::Damaged);

        // Set aside whole, out of the way of later writes, which work again.
        QVERIFY(SetDamagedRecoveryAside(*d.database));
        // The damaged row now lives in DamagedRecoveryTable, so Recovery reads as None and a fresh
        // write reads back as a Record.
        QVERIFY(hasTable(*d.database, DamagedRecoveryTable));
        QCOMPARE(ReadRecovery(*d.database).kind, RecoveryFound::Kind::None);
        WriteRecovery(*d.database, record(QStringLiteral("2026/12/13"), QStringLiteral("new")));
        QCOMPARE(ReadRecovery(*d.database).kind, RecoveryFound::Kind::Record);
        // A second damaged record finds the place taken: it stays where it is.
        d.database->Execute(QStringLiteral("INSERT INTO Recovery VALUES ('bad', 'x', 'x')"));
        // DamagedRecoveryTable is already there, so setting aside fails and the bad row stays in
        // Recovery, which HasRecovery still sees.
        QVERIFY(!SetDamagedRecoveryAside(*d.database));
        QVERIFY(HasRecovery(*d.database));
    }

    // A Recovery table whose columns are not the expected three counts as damaged, even though its
    // row is present.
    void aTableOfAnotherShapeIsDamaged()
    {
        OpenedDiary d = OpenDiaryFile(path(), QString());
        d.database->Execute(QStringLiteral("CREATE TABLE Recovery (Something TEXT)"));
        d.database->Execute(QStringLiteral("INSERT INTO Recovery VALUES ('x')"));
        QCOMPARE(ReadRecovery(*d.database).kind, RecoveryFound::Kind::Damaged);
    }

    void encryptedRecordHoldsNoPlainText_andNeedsThePassword()
    {
        const QString file = dir.filePath(QStringLiteral("locked.mdb"));
        test::makeDiary(file, {}, true, QStringLiteral("s3cret"));
        const QString secret = QStringLiteral("zanzibarquokka");
        {
            OpenedDiary d = OpenDiaryFile(file, QStringLiteral("s3cret"));
            WriteRecovery(*d.database, record(QStringLiteral("2026/12/13"), secret));
        }
        // The raw bytes of the file must not contain the secret words in Latin-1.
        QVERIFY(!test::bytesOf(file).contains(secret.toLatin1()));
        // Opening with QString() instead of the password fails with NotValidPassword; with the
        // password, the record's RTF holds the words again.
        QCOMPARE(test::errorNumberOf([&] { OpenDiaryFile(file, QString()); }), DbErr::NotValidPassword);
        OpenedDiary d = OpenDiaryFile(file, QStringLiteral("s3cret"));
        QVERIFY(ReadRecovery(*d.database).record.rtf.contains(secret));
    }

    // Steady typing writes once per wait, never later than the wait after a change.
    void pacingWritesOncePerWait()
    {
        // The wait is 2000. The loop ticks every 50 up to 60000 and types a key every 100 up to
        // 58900. The due check runs before the key in each tick, so a key at the very tick of a
        // write starts the next wait: changes from 0 write at 2000, 4000 and so on up to 58000,
        // and the keys from 58000 write at 60000.
        RecoveryPacing pacing(2000);
        int writes = 0;
        qint64 longestUnrecorded = 0;
        std::optional<qint64> firstUnrecorded;
        for (qint64 now = 0; now <= 60000; now += 50) {
            if (pacing.due() && now >= *pacing.due()) {
                longestUnrecorded = qMax(longestUnrecorded, now - *firstUnrecorded);
                pacing.settled();
                firstUnrecorded.reset();
                ++writes;
            }
            if (now % 100 == 0 && now < 59000) {  // a key every 100 ms
                pacing.changed(now);
                if (!firstUnrecorded)
                    firstUnrecorded = now;
            }
        }
        // That trace gives writes at 2000, 4000, ..., 60000, which is 30. The oldest change any
        // write covers is 2000 before it.
        QCOMPARE(writes, 30);
        QVERIFY(longestUnrecorded <= 2000);
        // Settled: the next change starts a wait of its own.
        QCOMPARE(pacing.changed(70000), std::optional<qint64>(72000));
    }
};

// Runs the tests without creating a GUI application.
QTEST_GUILESS_MAIN(TestRecovery)
#include "tst_recovery.moc"
