// A password diary's key and its files on disk: any password length kept whole, the
// key derived with Argon2id over the file's own salt, the older PBKDF2 form still opened
// and moved to Argon2id by a password change or a compaction with only the held key,
// and every file the store writes private to the user (a replaced one keeping its mode).
#include "StoreFixtures.h"
#include "platform/SecretBytes.h"
#include "store/engine/CipherKey.h"
#include "store/engine/PasswordKdf.h"
#include "store/engine/Session.h"
#include "store/files/CompactFile.h"
#include "store/files/DiaryPaths.h"
#include "store/files/FileOps.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace velk;
using namespace velk::store;

namespace {

const QString Forty = QStringLiteral("correct horse battery staple, and more!!");  // 40 characters
const QString Day = QStringLiteral("2024/05/17");

mode_t modeOf(const QString& path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 0777) : 07777;
}

// Whether the file opens with this password derived in exactly this way.
bool opensWith(const QString& path, const QString& password, detail::PasswordKdf kdf)
{
    try {
        const detail::CipherKey key =
            detail::CipherKey::fromPassword(SecretBytes::fromUtf8(password), kdf, detail::fileSalt(path));
        detail::Connection c = detail::openKeyed(path, key, detail::OpenMode{false, true});
        return c.isOpen();
    } catch (const DbError&) {
        return false;
    }
}

// What the program wrote before Argon2id: the password through SQLCipher's PBKDF2.
void makeOlderFormDiary(const QString& path, const QString& password)
{
    test::makeDiary(path, {{Day, QStringLiteral("{\\rtf1 kept}")}}, true);
    detail::Connection c = detail::Connection::openExisting(path, false);
    detail::applyKey(c, detail::CipherKey::fromFileKey(DefaultFileKey));
    const QByteArray utf8 = password.toUtf8();
    c.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    QByteArray quoted = utf8;
    quoted.replace('\'', "''");
    QVERIFY(test::writeBytes(path + QStringLiteral(".older"), QByteArray()));
    c.exec(QStringLiteral("ATTACH DATABASE '%1' AS older KEY '%2'")
               .arg(path + QStringLiteral(".older"), QString::fromUtf8(quoted)));
    c.exec(QStringLiteral("PRAGMA older.cipher_page_size = 4096"));
    c.exec(QStringLiteral("PRAGMA older.kdf_iter = 256000"));
    c.scalar(QStringLiteral("SELECT sqlcipher_export('older')"));
    c.exec(QStringLiteral("DETACH DATABASE older"));
    c.close();
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::rename(path + QStringLiteral(".older"), path));
}

}  // namespace

class tst_password_keys : public QObject {
    Q_OBJECT

    mode_t m_umask = 0;

private slots:
    void initTestCase()
    {
        test::enterTestMode();
        // The usual umask, under which files were world-readable before.
        m_umask = ::umask(022);
    }
    void cleanupTestCase() { ::umask(m_umask); }

    void secretBytes_holdTheUtf8OfAnyText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("ascii") << QStringLiteral("secret");
        QTest::newRow("accents") << QStringLiteral("Straße déjà");
        QTest::newRow("astral") << QStringLiteral("key \U0001F511 x");
        QTest::newRow("long") << QString(1024, QLatin1Char('p'));
    }
    void secretBytes_holdTheUtf8OfAnyText()
    {
        QFETCH(QString, text);
        const SecretBytes secret = SecretBytes::fromUtf8(text);
        QCOMPARE(QByteArray(secret.data(), qsizetype(secret.size())), text.toUtf8());
        QVERIFY(secret.sameAs(SecretBytes::fromUtf8(text)));
        QVERIFY(!secret.sameAs(SecretBytes::fromUtf8(text + QLatin1Char('.'))));
    }

    void longPasswords_areKeptWhole_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("40 characters") << Forty;
        QTest::newRow("1024 characters") << QString(1024, QLatin1Char('w'));
    }
    void longPasswords_areKeptWhole()
    {
        QFETCH(QString, password);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("long.mdb"));
        test::makeDiary(path, {{Day, QStringLiteral("{\\rtf1 whole}")}}, true, password);
        QCOMPARE(test::readEntry(path, password, Day), QStringLiteral("{\\rtf1 whole}"));
        // What a 16-character box would have kept is not the password.
        QCOMPARE(test::errorNumberOf([&] { OpenDiaryFile(path, password.left(16)); }), DbErr::NotValidPassword);
        QVERIFY(opensWith(path, password, detail::PasswordKdf::Argon2id));
        QVERIFY(!opensWith(path, password, detail::PasswordKdf::Pbkdf2));
    }

    void heldKey_opensAgainAndCompacts_inTheArgon2Form()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("held.mdb"));
        test::makeDiary(path, {{Day, QStringLiteral("{\\rtf1 held}")}}, true, Forty);
        PasswordKey key;
        {
            OpenedDiary opened = OpenDiaryFile(path, Forty);
            key = opened.database->Key();
        }
        QVERIFY(!key.isEmpty());
        QVERIFY(key.matches(Forty));
        QVERIFY(!key.matches(Forty.left(16)));
        {
            auto again = Database::OpenDatabase(path, true, false, key);
            QVERIFY(again->IsEncrypted());
        }
        CompactRequest request;
        request.key = key;
        request.backup = false;
        CompactDiaryFile(path, request);
        QVERIFY(opensWith(path, Forty, detail::PasswordKdf::Argon2id));
        QCOMPARE(test::readEntry(path, Forty, Day), QStringLiteral("{\\rtf1 held}"));
    }

    void olderForm_opens_andMovesToArgon2_data()
    {
        QTest::addColumn<bool>("byCompaction");
        QTest::newRow("password change") << false;
        QTest::newRow("compaction with the held key") << true;
    }
    void olderForm_opens_andMovesToArgon2()
    {
        QFETCH(bool, byCompaction);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("older.mdb"));
        makeOlderFormDiary(path, Forty);
        QVERIFY(opensWith(path, Forty, detail::PasswordKdf::Pbkdf2));
        QCOMPARE(test::readEntry(path, Forty, Day), QStringLiteral("{\\rtf1 kept}"));
        QVERIFY(opensWith(path, Forty, detail::PasswordKdf::Pbkdf2));  // opening rewrote nothing

        if (byCompaction) {
            PasswordKey key = OpenDiaryFile(path, Forty).database->Key();
            CompactRequest request;
            request.key = key;
            request.backup = false;
            CompactDiaryFile(path, request);
            // The held key still opens the moved diary: the program reopens it so.
            QVERIFY(Database::OpenDatabase(path, true, false, key)->IsEncrypted());
        } else {
            OpenedDiary opened = OpenDiaryFile(path, Forty);
            opened.recordset.reset();
            opened.database->NewPassword(Forty, Forty);
        }
        QVERIFY(opensWith(path, Forty, detail::PasswordKdf::Argon2id));
        QVERIFY(!opensWith(path, Forty, detail::PasswordKdf::Pbkdf2));
        QCOMPARE(test::readEntry(path, Forty, Day), QStringLiteral("{\\rtf1 kept}"));
    }

    void wrongPassword_isRefused_andCannotBeChanged()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("w.mdb"));
        test::makeDiary(path, {}, true, Forty);
        QCOMPARE(test::errorNumberOf([&] { OpenDiaryFile(path, QStringLiteral("guess")); }), DbErr::NotValidPassword);
        OpenedDiary opened = OpenDiaryFile(path, Forty);
        opened.recordset.reset();
        QCOMPARE(
            test::errorNumberOf([&] { opened.database->NewPassword(PasswordKey::fromPassword(Forty), QString()); }),
            DbErr::NotValidPassword);  // a key of another salt is no proof
        QCOMPARE(test::errorNumberOf([&] { opened.database->NewPassword(QStringLiteral("guess"), QString()); }),
                 DbErr::NotValidPassword);
    }

    // Under umask 022 every file the store makes is 0600; one written in place of
    // another keeps that one's mode.
    void files_arePrivate_andKeepTheModeTheyReplace()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("modes.mdb"));
        test::makeDiary(path, {{Day, QStringLiteral("{\\rtf1 m}")}}, true);
        QCOMPARE(modeOf(path), mode_t(0600));

        // Compaction and a password change keep a mode the owner chose.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
        CompactRequest request;
        request.backup = true;
        CompactDiaryFile(path, request);
        QCOMPARE(modeOf(path), mode_t(0640));
        {
            OpenedDiary opened = OpenDiaryFile(path, QString());
            opened.recordset.reset();
            opened.database->NewPassword(QString(), Forty);
        }
        QCOMPARE(modeOf(path), mode_t(0640));
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0600) == 0);
        {
            OpenedDiary opened = OpenDiaryFile(path, Forty);
            opened.recordset.reset();
            opened.database->NewPassword(Forty, QStringLiteral("another one"));
        }
        QCOMPARE(modeOf(path), mode_t(0600));

        // A new backup copy is private; one written over an older copy keeps its mode.
        const QString copy = dir.filePath(QStringLiteral("copy.mdb"));
        CopyFileSafely(path, copy);
        QCOMPARE(modeOf(copy), mode_t(0600));
        QVERIFY(::chmod(QFile::encodeName(copy).constData(), 0640) == 0);
        CopyFileSafely(path, copy);
        QCOMPARE(modeOf(copy), mode_t(0640));
        // The compaction above left the old file as the backup copy, with its mode.
        QCOMPARE(modeOf(BackupName(path)), mode_t(0640));
        CopyFileSafely(path, BackupName(path));
        QCOMPARE(modeOf(BackupName(path)), mode_t(0640));
        QVERIFY(QFile::remove(BackupName(path)));
        CopyFileSafely(path, BackupName(path));
        QCOMPARE(modeOf(BackupName(path)), mode_t(0600));
    }
};

QTEST_GUILESS_MAIN(tst_password_keys)
#include "tst_password_keys.moc"
