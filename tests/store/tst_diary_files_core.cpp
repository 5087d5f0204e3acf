// Names of a diary's companion files, the safe copy and compaction in place, without
// any window.
#include "TestEnv.h"
#include "store/files/CompactFile.h"
#include "store/diary/DiaryFile.h"
#include "store/files/DiaryPaths.h"
#include "store/files/FileOps.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace velk;
using namespace velk::store;

using velk::test::bytesOf;
using velk::test::writeBytes;

namespace {

bool looksPlain(const QString& path)
{
    // Only an unencrypted SQLite file starts with this header, so a false result here means the
    // file is encrypted or not a database.
    return bytesOf(path).startsWith("SQLite format 3");
}

// A diary with one entry on 2026/12/01 saying text.
void makeDiary(const QString& path, const QString& text, bool encrypt, const QString& password = QString())
{
    CreateDiaryFile(path, encrypt);
    // OpenDiaryFile upgrades the file that CreateDiaryFile just made and gives a recordset on
    // Diary to add the entry to.
    OpenedDiary d = OpenDiaryFile(path, QString());
    d.recordset->AddNew();
    d.recordset->SetField(QStringLiteral("Date"), QStringLiteral("2026/12/01"));
    d.recordset->SetField(QStringLiteral("Text"), text);
    d.recordset->Update();
    d.recordset->Close();
    // The recordset is closed and released before NewPassword, the same order every password
    // change in these tests follows.
    d.recordset.reset();
    // With an empty password the file keeps the encryption choice CreateDiaryFile gave it.
    if (!password.isEmpty())
        d.database->NewPassword(QString(), password);
    d.database->Close();
}

QString entryText(const QString& path, const QString& password = QString())
{
    OpenedDiary d = OpenDiaryFile(path, password);
    d.recordset->SetIndex(QStringLiteral("DateIndex"));
    d.recordset->Seek(QStringLiteral("="), QStringLiteral("2026/12/01"));
    // A missing entry gives an empty string, so a test cannot tell it from an entry whose text is
    // empty.
    const QString text = d.recordset->NoMatch() ? QString() : d.recordset->FieldText(QStringLiteral("Text"));
    d.recordset->Close();
    d.database->Close();
    return text;
}

}  // namespace

class tst_diary_files_core : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { test::enterTestMode(); }

    // These rows give the naming rules: the last extension is swapped for BAK or NEW, a diary
    // already named BAK in any case backs up to BK2, one named NEW works in NW2, and a name with
    // no extension or an extension other than mdb gets BAK or NEW appended, so a.b becomes
    // a.b.BAK.
    void backupAndWorkNames_neverNameTheDiaryOrEachOther_data()
    {
        QTest::addColumn<QString>("diary");
        QTest::addColumn<QString>("backup");
        QTest::addColumn<QString>("work");
        QTest::newRow("mdb") << "a.mdb"
                             << "a.BAK"
                             << "a.NEW";
        QTest::newRow("upper case MDB") << "Diary.MDB"
                                        << "Diary.BAK"
                                        << "Diary.NEW";
        QTest::newRow("named BAK") << "a.BAK"
                                   << "a.BK2"
                                   << "a.NEW";
        QTest::newRow("named bak, lower case") << "a.bak"
                                               << "a.BK2"
                                               << "a.NEW";
        QTest::newRow("named NEW") << "x.NEW"
                                   << "x.BAK"
                                   << "x.NW2";
        QTest::newRow("no extension") << "diary"
                                      << "diary.BAK"
                                      << "diary.NEW";
        QTest::newRow("short name") << "ab"
                                    << "ab.BAK"
                                    << "ab.NEW";
        QTest::newRow("one-letter extension") << "a.b"
                                              << "a.b.BAK"
                                              << "a.b.NEW";
        // A name made only of .mdb is still taken as an extension and swapped, giving .BAK.
        QTest::newRow("hidden mdb") << ".mdb"
                                    << ".BAK"
                                    << ".NEW";
        // A dot in the folder name is not an extension, so diary only gains the suffix.
        QTest::newRow("dot in folder only") << "my.folder/diary"
                                            << "my.folder/diary.BAK"
                                            << "my.folder/diary.NEW";
    }

    void backupAndWorkNames_neverNameTheDiaryOrEachOther()
    {
        QFETCH(QString, diary);
        QFETCH(QString, backup);
        QFETCH(QString, work);
        QTemporaryDir dir;
        // The folder is made so the row with a dot in its folder name lies under a real directory.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("my.folder")));
        const QString base = dir.path() + QLatin1Char('/');
        QCOMPARE(BackupName(base + diary), base + backup);
        QCOMPARE(WorkFileName(base + diary), base + work);
        // The three names must be different files, not just different spellings, or a backup or
        // work copy could overwrite the diary.
        QVERIFY(!SamePath(BackupName(base + diary), base + diary));
        QVERIFY(!SamePath(WorkFileName(base + diary), base + diary));
        QVERIFY(!SamePath(WorkFileName(base + diary), BackupName(base + diary)));
    }

    void samePath_comparesFilesNotSpellings()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("a.mdb"));
        writeBytes(a, "x");
        QVERIFY(QFile::link(a, dir.filePath(QStringLiteral("link.mdb"))));
        // SamePath folds the /./ spelling and a symbolic link to the same file.
        QVERIFY(SamePath(a, dir.path() + QStringLiteral("/./a.mdb")));
        QVERIFY(SamePath(a, dir.filePath(QStringLiteral("link.mdb"))));
        // The new file and the sub folder do not exist, and the paths still compare equal once
        // sub/.. is folded.
        QVERIFY(SamePath(dir.filePath(QStringLiteral("new.mdb")), dir.path() + QStringLiteral("/sub/../new.mdb")));
        // A name differing only in letter case is held to be a different file here.
        QVERIFY(!SamePath(a, dir.filePath(QStringLiteral("A.mdb"))));
        // FileNamePart returns only the last path part, keeping its spaces.
        QCOMPARE(FileNamePart(QStringLiteral("/home/me/My Diary.mdb")), QStringLiteral("My Diary.mdb"));
    }

    void copyFileSafely_replacesTargetWhole()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("a.mdb"));
        const QString target = dir.filePath(QStringLiteral("copy.mdb"));
        // The source is 3 << 20, that is 3145728 bytes, far longer than the three old bytes of the
        // target, so a partial overwrite would show.
        writeBytes(source, QByteArray(3 << 20, 'd'));
        writeBytes(target, "old");
        CopyFileSafely(source, target);
        QCOMPARE(bytesOf(target), bytesOf(source));
        // No temporary file is left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
    }

    void copyFileSafely_failureLeavesTargetAndFolderAlone_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("folder in the way") << "folder";
        QTest::newRow("path under a regular file") << "plain.txt/copy.mdb";
        QTest::newRow("no such folder") << "missing/copy.mdb";
        // This target folds to the source file itself, so copying it onto itself must fail too.
        QTest::newRow("onto itself") << "./a.mdb";
    }

    void copyFileSafely_failureLeavesTargetAndFolderAlone()
    {
        QFETCH(QString, target);
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("a.mdb"));
        writeBytes(source, "diary bytes");
        writeBytes(dir.filePath(QStringLiteral("plain.txt")), "text");
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        // All entries, folders included, are listed before the failed copy, so any temporary file
        // or folder it left would show in the comparison.
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // Every failure kind must throw FileOpError, and the source keeps its bytes.
        QVERIFY_THROWS_EXCEPTION(FileOpError, CopyFileSafely(source, dir.filePath(target)));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        QCOMPARE(bytesOf(source), QByteArray("diary bytes"));
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("folder"))).isDir());
    }

    void compact_followsEncryptAndBackup_data()
    {
        QTest::addColumn<bool>("startEncrypted");
        QTest::addColumn<bool>("encrypt");
        QTest::addColumn<bool>("backup");
        // The four rows cover each change of encryption, two with a backup and two without.
        QTest::newRow("plain -> encrypted, backup") << false << true << true;
        QTest::newRow("encrypted -> plain, backup") << true << false << true;
        QTest::newRow("plain -> plain, no backup") << false << false << false;
        QTest::newRow("encrypted -> encrypted, no backup") << true << true << false;
    }

    void compact_followsEncryptAndBackup()
    {
        QFETCH(bool, startEncrypted);
        QFETCH(bool, encrypt);
        QFETCH(bool, backup);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("diary.mdb"));
        const QString bak = dir.filePath(QStringLiteral("diary.BAK"));
        makeDiary(path, QStringLiteral("words"), startEncrypted);
        // An older backup is put in place so the last check can tell whether compaction replaced
        // it.
        writeBytes(bak, "an older backup");
        const QByteArray before = bytesOf(path);

        CompactRequest request;
        request.encrypt = encrypt;
        request.backup = backup;
        CompactDiaryFile(path, request);

        // The result's encryption follows the request, not how the diary started.
        QCOMPARE(looksPlain(path), !encrypt);
        QCOMPARE(entryText(path), QStringLiteral("words"));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("diary.NEW"))));
        // With a backup, diary.BAK holds the exact bytes the diary had before compaction; without,
        // the older backup is untouched.
        QCOMPARE(bytesOf(bak), backup ? before : QByteArray("an older backup"));
    }

    void compact_protectedDiaryKeepsItsPassword()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("locked.mdb"));
        makeDiary(path, QStringLiteral("secret words"), false, QStringLiteral("open;sesame"));
        CompactRequest request;
        // The key is taken from a diary opened with its password; that OpenedDiary is destroyed at
        // the end of this statement.
        request.key = OpenDiaryFile(path, QStringLiteral("open;sesame")).database->Key();
        request.encrypt = false;  // a password keeps the file encrypted all the same
        request.backup = false;
        CompactDiaryFile(path, request);
        // Even though the request asked for no encryption, the file stays encrypted, opens with
        // its password, and refuses an empty one with NotValidPassword.
        QVERIFY(!looksPlain(path));
        QCOMPARE(entryText(path, QStringLiteral("open;sesame")), QStringLiteral("secret words"));
        try {
            OpenDiaryFile(path, QString());
            QFAIL("opened without its password");
        } catch (const DbError& e) {
            QCOMPARE(e.number(), DbErr::NotValidPassword);
        }
    }

    void compact_staleWorkFileIsReplaced()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("diary.mdb"));
        makeDiary(path, QStringLiteral("words"), false);
        // A leftover file at the work name must be overwritten, not block compaction, and is gone
        // afterwards.
        writeBytes(dir.filePath(QStringLiteral("diary.NEW")), "left by a crash");
        CompactDiaryFile(path, CompactRequest{});
        QCOMPARE(entryText(path), QStringLiteral("words"));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("diary.NEW"))));
    }

    void compact_diaryNamedNew_isNotTakenForAWorkFile()
    {
        QTemporaryDir dir;
        // The diary itself is named x.NEW, so compaction must not treat it as a stale work file;
        // its work name is x.NW2.
        const QString path = dir.filePath(QStringLiteral("x.NEW"));
        makeDiary(path, QStringLiteral("words"), false);
        CompactRequest request;
        request.backup = true;
        CompactDiaryFile(path, request);
        QCOMPARE(entryText(path), QStringLiteral("words"));
        // The backup x.BAK is itself a readable diary with the same entry.
        QCOMPARE(entryText(dir.filePath(QStringLiteral("x.BAK"))), QStringLiteral("words"));
    }

    void compact_diaryNamedBak_keepsBackupUnderBk2()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("old.BAK"));
        makeDiary(path, QStringLiteral("words"), false);
        const QByteArray before = bytesOf(path);
        // A default request still writes a backup, which for a diary named BAK goes to BK2 with
        // the exact pre-compaction bytes.
        CompactDiaryFile(path, CompactRequest{});
        QCOMPARE(bytesOf(dir.filePath(QStringLiteral("old.BK2"))), before);
        QCOMPARE(entryText(path), QStringLiteral("words"));
    }

    void compact_thingInTheWay_failsAndKeepsTheDiary_data()
    {
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<bool>("backup");
        // A folder sits at the work name or the backup name, and both rows ask for a backup.
        QTest::newRow("folder at the work file") << "diary.NEW" << true;
        QTest::newRow("folder at the backup") << "diary.BAK" << true;
    }

    void compact_thingInTheWay_failsAndKeepsTheDiary()
    {
        QFETCH(QString, blocked);
        QFETCH(bool, backup);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("diary.mdb"));
        makeDiary(path, QStringLiteral("words"), false);
        const QByteArray before = bytesOf(path);
        QVERIFY(QDir(dir.path()).mkdir(blocked));
        CompactRequest request;
        request.backup = backup;
        // Any standard exception is accepted, and the diary bytes and the folder in the way are
        // both left as they were.
        QVERIFY_THROWS_EXCEPTION(std::exception, CompactDiaryFile(path, request));
        QCOMPARE(bytesOf(path), before);
        QVERIFY(QFileInfo(dir.filePath(blocked)).isDir());
        // A failure after the copy was made leaves no full work copy behind.
        if (blocked != QLatin1String("diary.NEW"))
            QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("diary.NEW"))));
    }

    void compact_notADiary_failsAndKeepsTheFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("notes.mdb"));
        writeBytes(path, "just some text, no database");
        // A file that is not a database fails with DbError, and neither a work nor a backup file
        // is created.
        QVERIFY_THROWS_EXCEPTION(DbError, CompactDiaryFile(path, CompactRequest{}));
        QCOMPARE(bytesOf(path), QByteArray("just some text, no database"));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("notes.NEW"))));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("notes.BAK"))));
    }
};

// The test runs with a QCoreApplication and no GUI, matching the header's note that no window is
// involved.
QTEST_GUILESS_MAIN(tst_diary_files_core)
#include "tst_diary_files_core.moc"
