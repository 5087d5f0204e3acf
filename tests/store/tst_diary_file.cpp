// The diary file: its date key, creating one, opening one and bringing the old
// two-column layout up to date.
#include "StoreFixtures.h"
#include "TestEnv.h"

#include <QTemporaryDir>
#include <QTest>

using namespace velk;
using namespace velk::store;
using velk::test::errorNumberOf;
using velk::test::fileChecksum;

// Every test takes a fresh file in one temporary folder, which lives as long as the test object,
// so no test sees another's diary.
class tst_diary_file : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_serial = 0;
    // The serial is raised before use, so the first name is diary1.mdb, and each call returns a
    // name not used before in this run.
    QString newPath() { return m_dir.filePath(QStringLiteral("diary%1.mdb").arg(++m_serial)); }

    // A file of the old layout, made the way the first versions made it: the creation
    // statements and rows with only Text and Date.
    QString oldLayoutDiary(bool encrypt)
    {
        const QString path = newPath();
        // The encryption flag is OR'd into the version option and no password is given, so an
        // encrypted old-layout file still opens with an empty password later.
        auto db = Database::CreateDatabase(path, DiaryLocale, DbOption::Version30 | (encrypt ? DbOption::Encrypt : 0));
        db->Execute(CreateDiaryStatement);
        db->Execute(CreateNotesStatement);
        auto rs = db->OpenRecordset(QStringLiteral("Diary"));
        const QList<QPair<QString, QString>> rows = {{"1998/12/24", "{\\rtf1 Christmas Eve}"},
                                                     {"1998/12/31", "{\\rtf1 Last day}"},
                                                     {"1999/01/01", "{\\rtf1 New year}"}};
        // The rows go in already in date order, which is the order the upgrade test reads back.
        for (const auto& [date, text] : rows) {
            rs->AddNew();
            rs->SetField(QStringLiteral("Date"), QVariant(date));
            rs->SetField(QStringLiteral("Text"), QVariant(text));
            rs->Update();
        }
        // The recordset is closed before the database, so nothing holds the file when
        // OpenDiaryFile opens it next.
        rs->Close();
        db->Close();
        return path;
    }

private Q_SLOTS:
    void initTestCase()
    {
        test::enterTestMode();
        // Without a valid temporary folder every path from newPath would be unusable, so the whole
        // run stops here.
        QVERIFY(m_dir.isValid());
    }

    void dateKey_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("key");
        // Month 3 and day 5 must come out zero-padded as 03 and 05; the first and last year rows
        // hold the four-digit year at its ends.
        QTest::newRow("padded month and day") << QDate(1997, 3, 5) << "1997/03/05";
        QTest::newRow("two digits") << QDate(2024, 12, 31) << "2024/12/31";
        QTest::newRow("first year") << QDate(1000, 1, 1) << "1000/01/01";
        QTest::newRow("last year") << QDate(9999, 10, 9) << "9999/10/09";
    }
    void dateKey()
    {
        QFETCH(QDate, date);
        QFETCH(QString, key);
        QCOMPARE(DateKey(date), key);
        // The QDate overload and the year, month, day overload must give the same key for each
        // row, for example 1997, 3, 5 giving 1997/03/05.
        QCOMPARE(DateKey(date.year(), date.month(), date.day()), key);
    }

    void createThenOpen_gainsTheThreeColumnsOnce_data()
    {
        QTest::addColumn<bool>("encrypt");
        QTest::newRow("plain") << false;
        QTest::newRow("encrypted") << true;
    }
    void createThenOpen_gainsTheThreeColumnsOnce()
    {
        QFETCH(bool, encrypt);
        const QString path = newPath();
        CreateDiaryFile(path, encrypt);
        // A plain SQLite file begins with the header text SQLite format 3, so its presence shows
        // the file was written without encryption.
        QCOMPARE(test::bytesOf(path).startsWith("SQLite format 3"), !encrypt);
        {
            // Opening through Database directly does not run the diary upgrade, so this block sees
            // the file exactly as CreateDiaryFile wrote it.
            auto db = Database::OpenDatabase(path, true, false, QString());
            QCOMPARE(db->IsEncrypted(), encrypt);
            auto rs = db->OpenRecordset(QStringLiteral("Diary"));
            // A new file is written in the old layout, Text and Date in Diary and Text alone in
            // Notes, and it gains the rest only when OpenDiaryFile opens it.
            QCOMPARE(rs->FieldNames(), (QStringList{"Text", "Date"}));
            QCOMPARE(db->OpenRecordset(QStringLiteral("Notes"))->FieldNames(), QStringList{"Text"});
        }
        {
            // The first OpenDiaryFile adds Color, Created and Updated, reports the upgrade, and
            // hands back a recordset on Diary; the new file has no entries, so it is at Eof.
            OpenedDiary d = OpenDiaryFile(path, QString());
            QVERIFY(d.upgraded);
            QCOMPARE(d.recordset->Name(), QStringLiteral("Diary"));
            QCOMPARE(d.recordset->FieldNames(), (QStringList{"Text", "Date", "Color", "Created", "Updated"}));
            QVERIFY(d.recordset->Eof());
        }
        // A second open finds all five columns already there, so the upgrade runs only once per
        // file.
        OpenedDiary again = OpenDiaryFile(path, QString());
        QVERIFY(!again.upgraded);
        QCOMPARE(again.recordset->FieldCount(), 5);
    }

    void oldLayout_upgradeKeepsRows_data()
    {
        QTest::addColumn<bool>("encrypt");
        QTest::newRow("plain") << false;
        QTest::newRow("encrypted") << true;
    }
    void oldLayout_upgradeKeepsRows()
    {
        QFETCH(bool, encrypt);
        const QString path = oldLayoutDiary(encrypt);
        OpenedDiary d = OpenDiaryFile(path, QString());
        QVERIFY(d.upgraded);
        Recordset& rs = *d.recordset;
        QCOMPARE(rs.FieldCount(), 5);
        // All three old rows survive the upgrade; the loop below checks they keep their Date and
        // Text pairs in date order.
        QCOMPARE(rs.RecordCount(), 3);
        QStringList seen;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            seen << rs.FieldText(QStringLiteral("Date")) + QLatin1Char('=') + rs.FieldText(QStringLiteral("Text"));
            // The new columns read as Null until the entry is saved again.
            QVERIFY(!rs.Field(QStringLiteral("Color")));
            QVERIFY(!rs.Field(QStringLiteral("Created")));
            QVERIFY(!rs.Field(QStringLiteral("Updated")));
        }
        QCOMPARE(seen, (QStringList{"1998/12/24={\\rtf1 Christmas Eve}", "1998/12/31={\\rtf1 Last day}",
                                    "1999/01/01={\\rtf1 New year}"}));
        // The upgraded table takes the new columns.
        rs.SetIndex(QStringLiteral("DateIndex"));
        rs.Seek(QStringLiteral("="), QStringLiteral("1998/12/31"));
        rs.Edit();
        rs.SetField(QStringLiteral("Color"), QVariant(2));
        // Updated is stored here as day/month/year text, unlike the year/month/day form of the
        // Date key.
        rs.SetField(QStringLiteral("Updated"), QVariant(QStringLiteral("31/12/1998")));
        rs.Update();
        // The lower-case name still finds Color, so the field lookup is shown here to ignore case.
        QCOMPARE(rs.Field(QStringLiteral("color"))->toInt(), 2);
    }

    void dateKeys_inDateOrderWhateverTheOrderWritten()
    {
        const QString path = newPath();
        CreateDiaryFile(path, true);
        OpenedDiary d = OpenDiaryFile(path, QString());
        for (const QString& key :
             {QStringLiteral("2001/03/05"), QStringLiteral("1999/12/31"), QStringLiteral("2001/01/10")}) {
            d.recordset->AddNew();
            d.recordset->SetField(QStringLiteral("Date"), QVariant(key));
            d.recordset->SetField(QStringLiteral("Text"), QVariant(QStringLiteral("{\\rtf1 x}")));
            d.recordset->Update();
        }
        // The keys went in as 2001/03/05, 1999/12/31 and 2001/01/10; because each key is
        // zero-padded year/month/day, sorting them as text gives date order.
        QCOMPARE(DiaryDateKeys(*d.database), (QStringList{"1999/12/31", "2001/01/10", "2001/03/05"}));
    }

    void open_withoutDiaryTable_noSuchTableAndUnchanged()
    {
        const QString path = newPath();
        {
            // The block scope ends the database before the checksum is taken, so the file is
            // complete on disk.
            auto db = Database::CreateDatabase(path, DiaryLocale, DbOption::Version30);
            db->Execute(QStringLiteral("CREATE TABLE Recipes (Name TEXT, Steps TEXT)"));
            db->Execute(QStringLiteral("INSERT INTO Recipes VALUES ('bread', 'knead')"));
        }
        const QByteArray before = fileChecksum(path);
        // The failed open must raise NoSuchTable, and the checksum below shows it wrote nothing to
        // the file.
        QCOMPARE(errorNumberOf([&] { OpenDiaryFile(path, QString()); }), DbErr::NoSuchTable);
        QCOMPARE(fileChecksum(path), before);
    }

    void open_foreignDiaryTable_refusedBeforeUpgrade()
    {
        // Two columns, but not ours: the upgrade must not write to it.
        const QString path = newPath();
        {
            auto db = Database::CreateDatabase(path, DiaryLocale, DbOption::Version30);
            // The table has the right name and two columns but not Text and Date, so the check
            // must reject it by column name with NoSuchField before any column is added.
            db->Execute(QStringLiteral("CREATE TABLE Diary (Day INTEGER, Mood TEXT)"));
        }
        const QByteArray before = fileChecksum(path);
        QCOMPARE(errorNumberOf([&] { OpenDiaryFile(path, QString()); }), DbErr::NoSuchField);
        QCOMPARE(fileChecksum(path), before);
    }

    void create_existingFile_untouched()
    {
        const QString path = newPath();
        test::writeBytes(path, "already here");
        // CreateDiaryFile refuses an existing file with FileExists, and the exact bytes below show
        // it did not overwrite it.
        QCOMPARE(errorNumberOf([&] { CreateDiaryFile(path, false); }), DbErr::FileExists);
        QCOMPARE(test::bytesOf(path), QByteArray("already here"));
    }

    void create_inMissingFolder_failsAndLeavesNothing()
    {
        // Several folders on the path are missing; any nonzero error is accepted, but no file may
        // be left at the path.
        const QString path = m_dir.filePath(QStringLiteral("no/such/folder/diary.mdb"));
        QVERIFY(errorNumberOf([&] { CreateDiaryFile(path, true); }) != 0);
        QVERIFY(!QFile::exists(path));
    }

    void openDiary_passwordProtected_needsThePassword()
    {
        const QString path = newPath();
        test::makeDiary(path, {{QStringLiteral("2010/06/01"), QStringLiteral("June")}}, false, QStringLiteral("1234"));
        QCOMPARE(errorNumberOf([&] { OpenDiaryFile(path, QString()); }), DbErr::NotValidPassword);
        // Both an empty password and one with an extra character are refused, and the correct
        // password still reads the entry, so the failed attempts changed nothing.
        QCOMPARE(errorNumberOf([&] { OpenDiaryFile(path, QStringLiteral("12345")); }), DbErr::NotValidPassword);
        QCOMPARE(test::readEntry(path, QStringLiteral("1234"), QStringLiteral("2010/06/01")), QStringLiteral("June"));
    }
};

// The test runs with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(tst_diary_file)
#include "tst_diary_file.moc"
