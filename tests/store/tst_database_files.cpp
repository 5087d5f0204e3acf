// The diary engine's files: creating, opening exclusively, refusing what is no diary
// without changing it, passwords and encryption, compaction.
#include "StoreFixtures.h"
#include "TestEnv.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

using namespace velk;
using namespace velk::store;
using velk::test::errorNumberOf;
using velk::test::fileChecksum;

namespace {

const QString Pwd = QStringLiteral(";PWD=");

// A 1x1 PNG, as an image file a user might pick by mistake.
const QByteArray PngBytes = QByteArray::fromHex(
    "89504e470d0a1a0a0000000d4948445200000001000000010806000000"
    "1f15c4890000000d49444154789c6360000002000001e221bc33000000"
    "0049454e44ae426082");

// True when the file begins with the plain SQLite header. A diary encrypted with the FileKey or a
// password must not begin with it.
bool hasPlainHeader(const QString& path)
{
    return test::bytesOf(path).startsWith("SQLite format 3");
}

// What a reader without any key (the plain sqlite3 library) makes of the file.
bool readableWithoutKey(const QString& path)
{
    // sqlite3_open_v2 does not read the file yet. Only the query on sqlite_master shows whether
    // its pages make sense without a key.
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
              sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK;
    // Closed even when the open failed, because sqlite3_open_v2 can hand back a handle then. A
    // null handle is a no-op for sqlite3_close.
    sqlite3_close(db);
    return ok;
}

}  // namespace

// Each test makes its own files in m_dir, so no test sees another's leftovers.
class tst_database_files : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Grows with every newPath call and is never reset, so no two paths in one run are the same.
    int m_serial = 0;

    // Only names a file and does not create it. For example, after two earlier calls,
    // newPath("damaged") gives "damaged3.mdb" inside the temporary directory.
    QString newPath(const QString& stem = QStringLiteral("diary"))
    {
        return m_dir.filePath(QStringLiteral("%1%2.mdb").arg(stem).arg(++m_serial));
    }

    // A fresh diary with two entries, 1997/03/05 and 1997/03/06. Later tests read these texts back
    // and expect a record count of 2.
    QString sampleDiary(bool encrypt = false, const QString& password = QString())
    {
        const QString path = newPath();
        test::makeDiary(path,
                        {{QStringLiteral("1997/03/05"), QStringLiteral("{\\rtf1 March}")},
                         {QStringLiteral("1997/03/06"), QStringLiteral("{\\rtf1 Next day}")}},
                        encrypt, password);
        return path;
    }

    // Opens as the program does and gives the DbError number, or 0. The opened Database is dropped
    // at the end of the call, so nothing stays open between checks.
    static int openError(const QString& path, const QString& connect = QString(),
                         const QString& fileKey = DefaultFileKey)
    {
        return errorNumberOf([&] { Database::OpenDatabase(path, true, false, connect, fileKey); });
    }

    // Runs the probe program on path, to see the diary as a separate process would. It gives -1
    // when the probe times out, crashes, exits non-zero or prints no number; otherwise it gives
    // the probe's DbError number, 0 meaning the open worked.
    static int probeInOtherProcess(const QString& path)
    {
        QProcess probe;
        probe.start(QStringLiteral(STORE_OPEN_PROBE), {path});
        if (!probe.waitForFinished(60000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
            return -1;
        bool ok = false;
        const int number = probe.readAllStandardOutput().trimmed().toInt(&ok);
        return ok ? number : -1;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Must run before any test touches the store.
        test::enterTestMode();
        QVERIFY(m_dir.isValid());
    }

    // Files that exist but hold no diary, the empty file among them.
    void createDatabase_existingPath_refusedAndUntouched_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("text file") << QByteArray("my novel, chapter one\n");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("png") << PngBytes;
    }
    // Both ways of creating must refuse an existing path with FileExists. The bytes must come out
    // exactly as written, zero bytes included.
    void createDatabase_existingPath_refusedAndUntouched()
    {
        QFETCH(QByteArray, bytes);
        const QString path = newPath();
        test::writeBytes(path, bytes);
        QCOMPARE(errorNumberOf([&] { Database::CreateDatabase(path, DiaryLocale, DbOption::Version30); }),
                 DbErr::FileExists);
        QCOMPARE(errorNumberOf([&] { CreateDiaryFile(path, true); }), DbErr::FileExists);
        QCOMPARE(test::bytesOf(path), bytes);
    }

    // Refusing to create over a real diary leaves its checksum the same and its entries readable.
    void createDatabase_existingDiary_untouched()
    {
        const QString path = sampleDiary();
        const QByteArray before = fileChecksum(path);
        QCOMPARE(errorNumberOf([&] { CreateDiaryFile(path, false); }), DbErr::FileExists);
        QCOMPARE(fileChecksum(path), before);
        QCOMPARE(test::readEntry(path, QString(), QStringLiteral("1997/03/05")), QStringLiteral("{\\rtf1 March}"));
    }

    void open_missingFile_cannotOpen()
    {
        QCOMPARE(openError(m_dir.filePath(QStringLiteral("nothing-here.mdb"))), DbErr::CannotOpen);
        QCOMPARE(openError(m_dir.path()), DbErr::CannotOpen);
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("nothing-here.mdb"))));
    }

    // Each of the seven damaged kinds appears twice, once without and once with a password, and
    // the second row name gets the " with password" tag.
    void open_notADiary_errorAndBytesUnchanged_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("connect");
        QTest::addColumn<int>("error");
        for (const QString& connect : {QString(), QStringLiteral(";PWD=secret")}) {
            const QByteArray tag = connect.isEmpty() ? "" : " with password";
            // A password is the wrong key for a diary encrypted with the FileKey.
            const int encryptedError = connect.isEmpty() ? DbErr::NotADatabase : DbErr::NotValidPassword;
            QTest::newRow("empty file" + tag) << "empty" << connect << DbErr::NotADatabase;
            QTest::newRow("plain text" + tag) << "text" << connect << DbErr::NotADatabase;
            QTest::newRow("png" + tag) << "png" << connect << DbErr::NotADatabase;
            QTest::newRow("truncated plain diary" + tag) << "truncated" << connect << DbErr::NotADatabase;
            QTest::newRow("corrupted plain diary" + tag) << "corrupted" << connect << DbErr::NotADatabase;
            QTest::newRow("truncated encrypted diary" + tag) << "truncated-enc" << connect << encryptedError;
            // Unlike the truncation at a 1024-byte boundary, a cut 100 bytes short of the end
            // gives NotADatabase even when a password is given.
            QTest::newRow("mid-page cut encrypted" + tag) << "cut-enc" << connect << DbErr::NotADatabase;
        }
        // An encrypted file whose pages fail to decrypt cannot be told from a wrong key.
        QTest::newRow("random pages") << "random" << QString() << DbErr::NotValidPassword;
        // Listed only without a password.
        QTest::newRow("corrupted encrypted diary") << "corrupted-enc" << QString() << DbErr::NotADatabase;
    }
    // Builds the file its kind names, then opens it through both Database::OpenDatabase and
    // OpenDiaryFile. Both must give the expected error, change neither checksum nor size, and
    // leave no journal behind.
    void open_notADiary_errorAndBytesUnchanged()
    {
        QFETCH(QString, kind);
        QFETCH(QString, connect);
        QFETCH(int, error);
        const QString path = newPath(kind);
        if (kind == QLatin1String("empty")) {
            test::writeBytes(path, QByteArray());
        } else if (kind == QLatin1String("text")) {
            test::writeBytes(path, QByteArray("Dear diary,\ntoday I opened the wrong file.\n").repeated(40));
        } else if (kind == QLatin1String("png")) {
            test::writeBytes(path, PngBytes);
        } else if (kind == QLatin1String("random")) {
            // Deterministic filler, so every run tests the same bytes. For example, i=0 gives 13
            // and i=1 gives 7932 % 251 = 151. It never starts with the plain header.
            QByteArray bytes(4096, '\0');
            for (int i = 0; i < bytes.size(); ++i)
                bytes[i] = char((i * 7919 + 13) % 251);
            test::writeBytes(path, bytes);
        } else {
            // The remaining kinds start from a real diary and then damage it. A "-enc" suffix
            // makes it encrypted with the FileKey.
            const bool encrypted = kind.endsWith(QLatin1String("-enc"));
            QList<test::Entry> entries;
            for (int day = 1; day <= 28; ++day)
                entries.append({DateKey(2003, 2, day), QString(800, QChar(u'a' + day % 26))});
            test::makeDiary(path, entries, encrypted);
            QByteArray bytes = test::bytesOf(path);
            QVERIFY(bytes.size() >= 8 * 1024);
            // Half the size rounded down to a multiple of 1024. For example, 40000 bytes becomes
            // 20000/1024 = 19, times 1024 = 19456.
            if (kind.startsWith(QLatin1String("truncated")))
                bytes.truncate(bytes.size() / 2 / 1024 * 1024);
            else if (kind.startsWith(QLatin1String("cut")))
                bytes.truncate(bytes.size() - 100);
            else  // zeros over a whole page in the middle of the entries
                bytes.replace(bytes.size() / 2 / 4096 * 4096, 4096, QByteArray(4096, '\0'));
            test::writeBytes(path, bytes);
        }
        // Both checksum and size are taken, so a refused open that grows or rewrites the file is
        // caught.
        const QByteArray before = fileChecksum(path);
        const qint64 size = QFileInfo(path).size();
        QCOMPARE(openError(path, connect), error);
        const QString password = connect.mid(Pwd.size());
        QCOMPARE(errorNumberOf([&] { OpenDiaryFile(path, password); }), error);
        QCOMPARE(fileChecksum(path), before);
        QCOMPARE(QFileInfo(path).size(), size);
        // Refusing must not leave a rollback journal beside the file.
        QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));
    }

    // A diary whose header, key and schema are sound but one of whose pages is damaged
    // opens when the full check is put off; then nothing may be written to it: every
    // write runs the check first and is refused with NotADatabase, leaving the bytes.
    void open_deferredCheck_damagedPageRefusesEveryWrite_data()
    {
        QTest::addColumn<bool>("encrypted");
        QTest::newRow("plain") << false;
        QTest::newRow("encrypted with the file key") << true;
    }
    // The same page damage as in the previous test, on a plain diary and on a FileKey diary.
    void open_deferredCheck_damagedPageRefusesEveryWrite()
    {
        QFETCH(bool, encrypted);
        const QString path = newPath(QStringLiteral("damaged"));
        QList<test::Entry> entries;
        for (int day = 1; day <= 28; ++day)
            entries.append({DateKey(2003, 2, day), QString(800, QChar(u'a' + day % 26))});
        test::makeDiary(path, entries, encrypted);
        QByteArray bytes = test::bytesOf(path);
        bytes.replace(bytes.size() / 2 / 4096 * 4096, 4096, QByteArray(4096, '\0'));
        test::writeBytes(path, bytes);
        const QByteArray before = fileChecksum(path);

        // With FullCheck::Deferred the full check is not run at opening, so the damaged diary
        // opens and is not yet verified.
        std::unique_ptr<Database> db =
            Database::OpenDatabase(path, true, false, QString(), DefaultFileKey, FullCheck::Deferred);
        QVERIFY(!db->IntegrityVerified());
        std::unique_ptr<Recordset> rs = db->OpenRecordset(DiaryTable);
        // True only for NotADatabase. A write that throws nothing gives 0 and fails the check.
        const auto refused = [](auto write) { return errorNumberOf(write) == DbErr::NotADatabase; };
        QVERIFY(refused([&] { db->Execute(QStringLiteral("CREATE TABLE Other (x)")); }));
        QVERIFY(refused([&] {
            rs->AddNew();
            rs->SetField(QStringLiteral("Date"), QVariant(QStringLiteral("2099/01/01")));
            rs->Update();
        }));
        // Drops the record begun by AddNew before moving to an existing one to delete it.
        rs->CancelUpdate();
        QVERIFY(refused([&] {
            rs->MoveFirst();
            rs->Delete();
        }));
        QVERIFY(refused([&] { db->NewPassword(QString(), QStringLiteral("secret")); }));
        // Asking for the check directly fails the same way, and the diary stays unverified.
        QVERIFY(refused([&] { db->VerifyIntegrity(); }));
        QVERIFY(!db->IntegrityVerified());
        rs.reset();
        db.reset();
        // No refused write reached the file, and neither a journal nor the rekey work file was
        // left.
        QCOMPARE(fileChecksum(path), before);
        QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));
        QVERIFY(!QFile::exists(path + QStringLiteral(".velk-rekey")));
    }

    // On a sound FileKey diary, the first write runs the deferred check, passes it and marks the
    // diary verified. The count of 3 is the two sample entries plus the one added.
    void open_deferredCheck_soundDiaryChecksOnceThenWrites()
    {
        const QString path = sampleDiary(true);
        std::unique_ptr<Database> db =
            Database::OpenDatabase(path, true, false, QString(), DefaultFileKey, FullCheck::Deferred);
        QVERIFY(!db->IntegrityVerified());
        std::unique_ptr<Recordset> rs = db->OpenRecordset(DiaryTable);
        rs->AddNew();
        rs->SetField(QStringLiteral("Date"), QVariant(QStringLiteral("1997/03/07")));
        rs->Update();
        QVERIFY(db->IntegrityVerified());
        db->VerifyIntegrity();
        QCOMPARE(rs->RecordCount(), 3);
    }

    // The lock is held for as long as first is in scope.
    void open_isExclusive_secondOpenerRefused()
    {
        const QString path = sampleDiary(true);
        {
            OpenedDiary first = OpenDiaryFile(path, QString());
            QCOMPARE(probeInOtherProcess(path), DbErr::ExclusiveLock);
            // A second opener in this same process is refused too.
            QCOMPARE(openError(path), DbErr::ExclusiveLock);
            // A refused opener in this process must not drop the holder's lock either.
            QCOMPARE(probeInOtherProcess(path), DbErr::ExclusiveLock);
        }
        // Closing releases the lock.
        QCOMPARE(probeInOtherProcess(path), 0);
        QCOMPARE(openError(path), 0);
    }

    // The open diary's own writes, raw statements and pages spilled in the middle of a
    // long transaction among them, never count as another program's; a copy written over
    // the file in place does, and then nothing more is written into it.
    void rewrittenInPlace_writesRefusedOwnWritesNot()
    {
        // other is a second sample diary, copied over path later.
        const QString path = sampleDiary(true);
        const QString other = sampleDiary(true);
        std::unique_ptr<Database> db = Database::OpenDatabase(path, true, false, QString());
        std::unique_ptr<Recordset> rs = db->OpenRecordset(DiaryTable);
        const auto add = [&rs](const QString& date) {
            rs->AddNew();
            rs->SetField(QStringLiteral("Date"), QVariant(date));
            rs->Update();
        };
        add(QStringLiteral("1997/03/07"));
        // A statement run on the raw handle, bypassing Database, must still count as the diary's
        // own write.
        QCOMPARE(sqlite3_exec(db->handle(), "CREATE TABLE Raw (x)", nullptr, nullptr, nullptr), SQLITE_OK);
        // With a two-page cache, the 300 inserts of 1000-byte blobs spill pages into the file
        // before the transaction ends. Both COMMIT and ROLLBACK are tried.
        db->Execute(QStringLiteral("PRAGMA cache_size = 2"));
        for (const char* end : {"COMMIT", "ROLLBACK"}) {
            db->Execute(QStringLiteral("BEGIN IMMEDIATE"));
            for (int i = 0; i < 300; ++i)
                db->Execute(QStringLiteral("INSERT INTO Raw VALUES (randomblob(1000))"));
            db->Execute(QString::fromLatin1(end));
        }
        add(QStringLiteral("1997/03/08"));
        QVERIFY(!db->ChangedElsewhere());

        // Without the wait, the copy might carry the same modification time as the diary's last
        // write.
        QTest::qWait(20);  // past the grain of the file system's clock
        // cp writes into the existing file in place, as another program rewriting the diary would.
        QCOMPARE(QProcess::execute(QStringLiteral("cp"), {other, path}), 0);
        const QByteArray copied = fileChecksum(path);
        QVERIFY(db->ChangedElsewhere());
        QCOMPARE(errorNumberOf([&] { add(QStringLiteral("1997/03/09")); }), DbErr::ChangedElsewhere);
        QCOMPARE(errorNumberOf([&] { db->Execute(QStringLiteral("DELETE FROM Raw")); }), DbErr::ChangedElsewhere);
        rs.reset();
        db.reset();
        // The file still equals the copy, so neither refused write touched it.
        QCOMPARE(fileChecksum(path), copied);
        OpenedDiary again = OpenDiaryFile(path, QString());
        again.database->VerifyIntegrity();
        // Only the copy's two sample entries remain; the entries added to the first diary went
        // with the old file.
        QCOMPARE(again.recordset->RecordCount(), 2);
    }

    // After a write and a close, the directory holds the same files as before, so no side file
    // stays at rest.
    void openedDiary_atRestIsOneFile()
    {
        const QString path = sampleDiary();
        QDir dir(QFileInfo(path).absolutePath());
        const QStringList before = dir.entryList(QDir::Files);
        {
            OpenedDiary d = OpenDiaryFile(path, QString());
            d.recordset->AddNew();
            d.recordset->SetField(QStringLiteral("Date"), QVariant(QStringLiteral("1997/03/07")));
            d.recordset->Update();
        }
        QCOMPARE(dir.entryList(QDir::Files), before);
    }

    void password_setChangeRemove()
    {
        const QString path = sampleDiary();
        // Starts as a plain diary, so the encryption below is a change of format.
        QVERIFY(hasPlainHeader(path));
        {
            OpenedDiary d = OpenDiaryFile(path, QString());
            // A plain diary becomes an encrypted one, in place; the open recordset goes on.
            d.database->NewPassword(QString(), QStringLiteral("secret"));
            QVERIFY(d.database->IsEncrypted());
            d.recordset->MoveNext();
            QCOMPARE(d.recordset->FieldText(QStringLiteral("Date")), QStringLiteral("1997/03/06"));
        }
        // Only the diary itself matches its name followed by anything, so neither a journal nor a
        // rekey work file was left.
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList({QFileInfo(path).fileName() + QLatin1Char('*')}),
                 QStringList{QFileInfo(path).fileName()});  // no work file left beside it
        QVERIFY(!hasPlainHeader(path));
        QVERIFY(!readableWithoutKey(path));
        // The text "March" from the first entry must not appear in the raw bytes.
        QVERIFY(!test::bytesOf(path).contains("March"));
        QCOMPARE(openError(path), DbErr::NotValidPassword);
        // Passwords are compared with case: "Secret" does not open a diary protected by "secret".
        QCOMPARE(openError(path, Pwd + QStringLiteral("Secret")), DbErr::NotValidPassword);
        QCOMPARE(test::readEntry(path, QStringLiteral("secret"), QStringLiteral("1997/03/05")),
                 QStringLiteral("{\\rtf1 March}"));

        {
            OpenedDiary d = OpenDiaryFile(path, QStringLiteral("secret"));
            const QByteArray before = fileChecksum(path);
            QCOMPARE(errorNumberOf([&] { d.database->NewPassword(QStringLiteral("wrong"), QStringLiteral("x1234")); }),
                     DbErr::NotValidPassword);
            QCOMPARE(errorNumberOf([&] { d.database->NewPassword(QString(), QStringLiteral("x1234")); }),
                     DbErr::NotValidPassword);
            QCOMPARE(fileChecksum(path), before);
            d.database->NewPassword(QStringLiteral("secret"), QStringLiteral("p;w=d'\"é"));
        }
        QCOMPARE(openError(path, Pwd + QStringLiteral("secret")), DbErr::NotValidPassword);
        QCOMPARE(test::readEntry(path, QStringLiteral("p;w=d'\"é"), QStringLiteral("1997/03/06")),
                 QStringLiteral("{\\rtf1 Next day}"));

        {
            OpenedDiary d = OpenDiaryFile(path, QStringLiteral("p;w=d'\"é"));
            d.database->NewPassword(QStringLiteral("p;w=d'\"é"), QString());
        }
        // No password any more, and still encrypted (with the FileKey).
        QCOMPARE(openError(path), 0);
        QCOMPARE(openError(path, Pwd + QStringLiteral("p;w=d'\"é")), DbErr::NotValidPassword);
        QVERIFY(!hasPlainHeader(path));
        QVERIFY(!readableWithoutKey(path));
        QCOMPARE(test::readEntry(path, QString(), QStringLiteral("1997/03/05")), QStringLiteral("{\\rtf1 March}"));
    }

    // A FileKey diary without a password refuses any password. Once a password is set, opening
    // without it is refused.
    void password_onFileKeyDiary_andPasswordOnPlainDiaryRefused()
    {
        const QString path = sampleDiary(true);
        QVERIFY(!hasPlainHeader(path));
        QVERIFY(!readableWithoutKey(path));
        QCOMPARE(openError(path, Pwd + QStringLiteral("anything")), DbErr::NotValidPassword);
        {
            OpenedDiary d = OpenDiaryFile(path, QString());
            d.database->NewPassword(QString(), QStringLiteral("abcd"));
        }
        QCOMPARE(openError(path), DbErr::NotValidPassword);
        QCOMPARE(test::readEntry(path, QStringLiteral("abcd"), QStringLiteral("1997/03/05")),
                 QStringLiteral("{\\rtf1 March}"));
        // A plain diary has no password, so a given one is not its password.
        QCOMPARE(openError(sampleDiary(), Pwd + QStringLiteral("abcd")), DbErr::NotValidPassword);
    }

    void fileKey_otherSettingStillOpensDefaultKeyedDiary()
    {
        const QString path = sampleDiary(true);
        // A diary made with the default FileKey opens even when another key is configured. One
        // made with its own key opens only with that key.
        QCOMPARE(openError(path, QString(), QStringLiteral("My own key")), 0);
        const QString own = newPath();
        CreateDiaryFile(own, true, QStringLiteral("My own key"));
        QCOMPARE(openError(own), DbErr::NotValidPassword);
        QCOMPARE(openError(own, QString(), QStringLiteral("My own key")), 0);
    }

    // A directory taking the rekey work file's name makes NewPassword fail. The diary must stay
    // plain, usable and byte-identical.
    void newPassword_workFileBlocked_originalKeptAndUsable()
    {
        const QString path = sampleDiary();
        const QByteArray before = fileChecksum(path);
        QVERIFY(QDir().mkpath(path + QStringLiteral(".velk-rekey")));  // the work file's name is taken
        {
            OpenedDiary d = OpenDiaryFile(path, QString());
            QVERIFY(errorNumberOf([&] { d.database->NewPassword(QString(), QStringLiteral("secret")); }) != 0);
            QVERIFY(!d.database->IsEncrypted());
            d.recordset->MoveLast();
            QCOMPARE(d.recordset->FieldText(QStringLiteral("Date")), QStringLiteral("1997/03/06"));
        }
        QCOMPARE(fileChecksum(path), before);
        QCOMPARE(openError(path), 0);
        // Removed so the directory does not stay in m_dir.
        QDir(path + QStringLiteral(".velk-rekey")).removeRecursively();
    }

    void compact_data()
    {
        QTest::addColumn<bool>("sourceEncrypted");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("options");
        QTest::addColumn<bool>("copyEncrypted");
        // Options are bit flags joined with |.
        const int encrypt = DbOption::Version30 | DbOption::Encrypt;
        const int decrypt = DbOption::Version30 | DbOption::Decrypt;
        QTest::newRow("plain, encrypt") << false << QString() << encrypt << true;
        QTest::newRow("plain, decrypt") << false << QString() << decrypt << false;
        QTest::newRow("filekey, decrypt") << true << QString() << decrypt << false;
        QTest::newRow("filekey, encrypt") << true << QString() << encrypt << true;
        QTest::newRow("password, encrypt") << true << QStringLiteral("secret") << encrypt << true;
        // Decrypting a password-protected diary still gives an encrypted copy.
        QTest::newRow("password, decrypt keeps it") << true << QStringLiteral("secret") << decrypt << true;
    }
    void compact()
    {
        QFETCH(bool, sourceEncrypted);
        QFETCH(QString, password);
        QFETCH(int, options);
        QFETCH(bool, copyEncrypted);
        const QString source = sampleDiary(sourceEncrypted, password);
        const QString target = newPath(QStringLiteral("compacted"));
        // The connect string is built only when there is a password.
        const QString connect = password.isEmpty() ? QString() : Pwd + password;
        Database::CompactDatabase(source, target, DiaryLocale, options, connect);
        QCOMPARE(hasPlainHeader(target), !copyEncrypted);
        QCOMPARE(readableWithoutKey(target), !copyEncrypted);
        QCOMPARE(test::readEntry(target, password, QStringLiteral("1997/03/06")), QStringLiteral("{\\rtf1 Next day}"));
        // A copy of a password-protected diary needs that password too.
        if (!password.isEmpty())
            QCOMPARE(openError(target), DbErr::NotValidPassword);
        QVERIFY(!QFile::exists(target + QStringLiteral("-journal")));
    }

    void compact_shrinksTheFile()
    {
        const QString path = newPath();
        QList<test::Entry> entries;
        for (int day = 1; day <= 28; ++day)
            entries.append({DateKey(2004, 2, day), QString(3000, QChar(u'x'))});
        test::makeDiary(path, entries, true);
        {
            OpenedDiary d = OpenDiaryFile(path, QString());
            // Delete does not move, so MoveNext steps to the next record until Eof.
            while (!d.recordset->Eof()) {
                d.recordset->Delete();
                d.recordset->MoveNext();
            }
        }
        const QString target = newPath(QStringLiteral("compacted"));
        Database::CompactDatabase(path, target, DiaryLocale, DbOption::Version30 | DbOption::Encrypt, QString());
        // The compacted copy must be under a quarter of the source's size; on failure both sizes
        // are printed.
        QVERIFY2(QFileInfo(target).size() * 4 < QFileInfo(path).size(),
                 qPrintable(QStringLiteral("%1 -> %2").arg(QFileInfo(path).size()).arg(QFileInfo(target).size())));
    }

    void compact_failures_leaveNoCopy_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<int>("error");
        QTest::newRow("destination exists") << "exists" << DbErr::FileExists;
        QTest::newRow("wrong password") << "wrong" << DbErr::NotValidPassword;
        QTest::newRow("missing password") << "missing" << DbErr::NotValidPassword;
        QTest::newRow("source locked") << "locked" << DbErr::ExclusiveLock;
    }
    // Every way of failing leaves the source byte-identical and creates no copy, and a target that
    // already existed keeps its bytes.
    void compact_failures_leaveNoCopy()
    {
        QFETCH(QString, scenario);
        QFETCH(int, error);
        const QString source = sampleDiary(true, QStringLiteral("secret"));
        const QString target = newPath(QStringLiteral("compacted"));
        // The correct password is used unless the scenario changes it.
        QString connect = Pwd + QStringLiteral("secret");
        std::unique_ptr<Database> holder;
        if (scenario == QLatin1String("exists"))
            test::writeBytes(target, "keep me");
        else if (scenario == QLatin1String("wrong"))
            connect = Pwd + QStringLiteral("guess");
        else if (scenario == QLatin1String("missing"))
            connect.clear();
        else
            holder = Database::OpenDatabase(source, true, false, connect);
        // Taken after holder opened the source, so only the compaction attempt is judged.
        const QByteArray sourceBefore = fileChecksum(source);
        QCOMPARE(errorNumberOf([&] {
                     Database::CompactDatabase(source, target, DiaryLocale, DbOption::Version30 | DbOption::Encrypt,
                                               connect);
                 }),
                 error);
        QCOMPARE(fileChecksum(source), sourceBefore);
        if (scenario == QLatin1String("exists"))
            QCOMPARE(test::bytesOf(target), QByteArray("keep me"));
        else
            QVERIFY(!QFile::exists(target));
    }
};

// Runs the tests with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(tst_database_files)
#include "tst_database_files.moc"
