#include "store/engine/Database.h"

#include "store/engine/Recordset.h"
#include "store/engine/RecordsetImpl.h"
#include "store/engine/Session.h"
#include "platform/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace velk::store {

using detail::CipherKey;
using detail::Connection;
using detail::OpenMode;
using velk::SecretBytes;

struct Database::Impl {
    detail::Session session;
};

namespace {

DbError closedError()
{
    return DbError(DbErr::Closed, QCoreApplication::translate("Database", "The database is closed"));
}

void removeWithJournal(const QString& path)
{
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

// Makes a rename durable: the directory entry is on disk once this returns.
void syncDirectoryOf(const QString& path)
{
    const QByteArray dir = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// rename(2) replaces the target in one step; QFile::rename refuses an existing target.
bool replaceFile(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

}  // namespace

Database::Database(std::unique_ptr<Impl> impl) : d(std::move(impl))
{
    d->session.stampFile();
}

Database::~Database()
{
    if (d)
        d->session.close();
}

std::unique_ptr<Database> Database::CreateDatabase(const QString& path, const QString& /*locale*/, int options,
                                                   const QString& fileKey)
{
    // The locale names Jet's sort order; SQLite keeps UTF-8 text and the keys are ASCII.
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink())
        throw DbError(DbErr::FileExists, tr("The file already exists: %1").arg(path));
    // Readable by the user only, whatever the umask: a diary is nobody else's.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd == -1) {
        const int error = errno;
        if (error == EEXIST)
            throw DbError(DbErr::FileExists, tr("The file already exists: %1").arg(path));
        throw DbError(DbErr::CannotOpen,
                      tr("Cannot create %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(error))));
    }
    ::close(fd);
    // From here on the file is ours: a failure removes it again.
    try {
        const CipherKey key = (options & DbOption::Encrypt) ? CipherKey::fromFileKey(fileKey) : CipherKey::plain();
        Connection c = Connection::openExisting(path, false);
        detail::applyKey(c, key);
        c.exec(QStringLiteral("PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL"));
        // Write the header now, so that even a database without tables is a whole file.
        c.exec(QStringLiteral("PRAGMA user_version = 0"));
        c.close();
        auto impl = std::make_unique<Impl>();
        impl->session.connection = detail::openKeyed(path, key, OpenMode{});
        impl->session.path = path;
        impl->session.key = key;
        impl->session.fileKey = fileKey;
        return std::unique_ptr<Database>(new Database(std::move(impl)));
    } catch (...) {
        removeWithJournal(path);
        throw;
    }
}

std::unique_ptr<Database> Database::OpenDatabase(const QString& path, bool exclusive, bool readOnly,
                                                 const QString& connect, const QString& fileKey, FullCheck check)
{
    const detail::FileLook look = detail::lookAtFile(path);
    if (!look.isFile)
        throw DbError(DbErr::CannotOpen, tr("No such file: %1").arg(path));
    // SQLite takes an empty file for a new database and would write to it.
    if (look.size == 0)
        throw DbError(DbErr::NotADatabase, tr("The file is empty: %1").arg(path));

    const OpenMode mode{exclusive, readOnly, check == FullCheck::Deferred};
    const QString password = detail::passwordFromConnect(connect);
    auto opened = [&](Connection c, CipherKey key, std::shared_ptr<const detail::HeldKey> held = {}) {
        auto impl = std::make_unique<Impl>();
        impl->session.held = std::move(held);
        impl->session.connection = std::move(c);
        impl->session.path = path;
        impl->session.key = std::move(key);
        impl->session.fileKey = fileKey;
        impl->session.mode = mode;
        impl->session.fullCheckPending = mode.deferFullCheck;
        return std::unique_ptr<Database>(new Database(std::move(impl)));
    };

    if (look.plainHeader) {
        Connection c = detail::openKeyed(path, CipherKey::plain(), mode);
        // The diary has no password, so any password given is not its password.
        if (!password.isEmpty())
            throw DbError(DbErr::NotValidPassword, tr("Not a valid password"));
        return opened(std::move(c), CipherKey::plain());
    }
    if (!look.couldBeEncrypted)
        throw DbError(DbErr::NotADatabase, tr("Not a diary database: %1").arg(path));

    if (password.isEmpty()) {
        std::vector<CipherKey> keys;
        keys.push_back(CipherKey::fromFileKey(fileKey));
        // A diary encrypted before the FileKey setting was changed still opens.
        if (fileKey != DefaultFileKey)
            keys.push_back(CipherKey::fromFileKey(DefaultFileKey));
        for (const CipherKey& key : keys) {
            try {
                return opened(detail::openKeyed(path, key, mode), key);
            } catch (const DbError& e) {
                if (e.number() != DbErr::NotValidPassword)
                    throw;  // the key read the file, which is damaged; or the file is locked
            }
        }
        throw DbError(DbErr::NotValidPassword, tr("Not a valid password"));
    }

    // Argon2id first, the form every diary is written in now; then PBKDF2, the form of
    // diaries written before, which move to Argon2id at their next password change or
    // compaction. Each key is derived only when the one before it failed.
    const SecretBytes secret = SecretBytes::fromUtf8(password);
    const QByteArray salt = detail::fileSalt(path);
    for (const detail::PasswordKdf kdf : {detail::PasswordKdf::Argon2id, detail::PasswordKdf::Pbkdf2}) {
        CipherKey key = CipherKey::fromPassword(secret, kdf, salt);
        Connection c;
        try {
            c = detail::openKeyed(path, key, mode);
        } catch (const DbError& e) {
            if (e.number() != DbErr::NotValidPassword)
                throw;
            continue;
        }
        // The password is needed once more for a diary of the older form: the key its
        // next rewrite takes is made now, so the password need not be kept until then.
        auto held = std::make_shared<detail::HeldKey>();
        held->current = key;
        if (kdf != detail::PasswordKdf::Argon2id)
            held->upgraded = CipherKey::fromPassword(secret, detail::PasswordKdf::Argon2id, detail::newFileSalt());
        return opened(std::move(c), std::move(key), std::move(held));
    }
    throw DbError(DbErr::NotValidPassword, tr("Not a valid password"));
}

std::unique_ptr<Database> Database::OpenDatabase(const QString& path, bool exclusive, bool readOnly,
                                                 const PasswordKey& key, const QString& fileKey, FullCheck check)
{
    if (key.isEmpty())
        return OpenDatabase(path, exclusive, readOnly, QString(), fileKey, check);
    if (!QFileInfo(path).isFile())
        throw DbError(DbErr::CannotOpen, tr("No such file: %1").arg(path));
    const OpenMode mode{exclusive, readOnly, check == FullCheck::Deferred};
    auto opened = [&](Connection c, std::shared_ptr<const detail::HeldKey> held) {
        auto impl = std::make_unique<Impl>();
        impl->session.connection = std::move(c);
        impl->session.path = path;
        impl->session.key = held->current;
        impl->session.held = std::move(held);
        impl->session.fileKey = fileKey;
        impl->session.mode = mode;
        impl->session.fullCheckPending = mode.deferFullCheck;
        return std::unique_ptr<Database>(new Database(std::move(impl)));
    };
    try {
        Connection c = detail::openKeyed(path, key.m_key->current, mode);
        return opened(std::move(c), key.m_key);
    } catch (const DbError& e) {
        // A diary of the older form that was compacted since holds the upgraded key.
        if (e.number() != DbErr::NotValidPassword || !key.m_key->upgraded.encrypted())
            throw;
    }
    auto moved = std::make_shared<detail::HeldKey>();
    moved->current = key.m_key->upgraded;
    Connection c = detail::openKeyed(path, moved->current, mode);
    return opened(std::move(c), std::move(moved));
}

void Database::CompactDatabase(const QString& source, const QString& destination, const QString& /*locale*/,
                               int options, const QString& connect, const QString& fileKey)
{
    if (QFileInfo(destination).exists() || QFileInfo(destination).isSymLink())
        throw DbError(DbErr::FileExists, tr("The file already exists: %1").arg(destination));
    if ((options & DbOption::Encrypt) && (options & DbOption::Decrypt))
        throw DbError(DbErr::SqlError,
                      //: A program error: a copy cannot be both encrypted and decrypted.
                      tr("Encrypt and Decrypt together"));
    std::unique_ptr<Database> db = OpenDatabase(source, true, false, connect, fileKey);
    const detail::Session& opened = db->d->session;
    CipherKey key = opened.key;
    if (opened.held)  // a protected diary stays protected, in the Argon2id form
        key = opened.held->upgraded.encrypted() ? opened.held->upgraded : opened.held->current;
    else if (options & DbOption::Encrypt)
        key = CipherKey::fromFileKey(fileKey);
    else if (options & DbOption::Decrypt)
        key = CipherKey::plain();
    detail::exportCopy(db->d->session.connection, destination, key);
    db->Close();
}

void Database::CompactDatabase(const QString& source, const QString& destination, const QString& locale, int options,
                               const PasswordKey& key, const QString& fileKey)
{
    if (key.isEmpty())
        return CompactDatabase(source, destination, locale, options, QString(), fileKey);
    if (QFileInfo(destination).exists() || QFileInfo(destination).isSymLink())
        throw DbError(DbErr::FileExists, tr("The file already exists: %1").arg(destination));
    std::unique_ptr<Database> db = OpenDatabase(source, true, false, key, fileKey);
    // A protected diary stays protected, in the Argon2id form: the key it already has
    // when it is in that form, else the one made for its move when it was opened.
    const detail::HeldKey& held = *db->d->session.held;
    const CipherKey& target = held.upgraded.encrypted() ? held.upgraded : held.current;
    detail::exportCopy(db->d->session.connection, destination, target);
    db->Close();
}

bool Database::ChangedElsewhere()
{
    return d->session.isOpen() && d->session.changedElsewhere();
}

void Database::Execute(const QString& statement)
{
    if (!d->session.isOpen())
        throw closedError();
    d->session.checkBeforeWrite();
    d->session.connection.exec(statement);
}

std::unique_ptr<Recordset> Database::OpenRecordset(const QString& table)
{
    if (!d->session.isOpen())
        throw closedError();
    return std::unique_ptr<Recordset>(new Recordset(std::make_unique<Recordset::Impl>(&d->session, table)));
}

void Database::NewPassword(const QString& oldPassword, const QString& newPassword)
{
    detail::Session& s = d->session;
    if (!s.isOpen())
        throw closedError();
    if (!s.key.isPassword(SecretBytes::fromUtf8(oldPassword)))
        throw DbError(DbErr::NotValidPassword, tr("Not a valid password"));
    // The same password on a diary of the Argon2id form changes nothing; on one of the
    // older form it rewrites it: a password change is when it moves.
    if (!newPassword.isEmpty() && newPassword == oldPassword && s.key.kind == CipherKey::Kind::Password &&
        s.key.kdf == detail::PasswordKdf::Argon2id)
        return;
    changeKey(newPassword);
}

void Database::NewPassword(const PasswordKey& current, const QString& newPassword)
{
    detail::Session& s = d->session;
    if (!s.isOpen())
        throw closedError();
    const bool proven = current.isEmpty() ? !s.key.encrypted() || s.key.kind == CipherKey::Kind::FileKey
                                          : s.held && current.m_key->current == s.key;
    if (!proven)
        throw DbError(DbErr::NotValidPassword, tr("Not a valid password"));
    changeKey(newPassword);
}

void Database::changeKey(const QString& newPassword)
{
    detail::Session& s = d->session;
    if (s.mode.readOnly)
        throw DbError(DbErr::NotSupported, tr("The database is open read-only"));
    // The copy is made from this file's pages: a damaged one must not be carried over.
    s.checkBeforeWrite();

    // Removing the password keeps the file encrypted, with the FileKey; a plain file
    // without a password has nothing to remove.
    CipherKey target;
    if (!newPassword.isEmpty())
        target = CipherKey::fromPassword(SecretBytes::fromUtf8(newPassword), detail::PasswordKdf::Argon2id,
                                         detail::newFileSalt());
    else if (s.key.encrypted())
        target = CipherKey::fromFileKey(s.fileKey);
    if (target == s.key)
        return;

    // SQLCipher 3.4's rekey keeps the key derivation of the old key (and silently does
    // nothing once kdf_iter was changed after a read), so it cannot move between a raw
    // key and a password. Every change therefore writes a fresh copy beside the diary
    // and puts it in place with one rename: a crash leaves either file whole.
    const QString work = s.path + QStringLiteral(".velk-rekey");
    removeWithJournal(work);
    detail::exportCopy(s.connection, work, target);
    KeepModeOf(s.path, work);

    s.releaseStatements();
    s.connection.close();
    if (!replaceFile(work, s.path)) {
        removeWithJournal(work);
        s.connection = detail::openKeyed(s.path, s.key, s.mode);
        s.stampFile();
        throw DbError(DbErr::IoError, tr("Cannot replace %1").arg(s.path));
    }
    syncDirectoryOf(s.path);
    try {
        s.connection = detail::openKeyed(s.path, target, s.mode);
        s.stampFile();
        s.held.reset();
        if (target.kind == CipherKey::Kind::Password)
            s.held = std::make_shared<const detail::HeldKey>(detail::HeldKey{target, {}});
        s.key = std::move(target);
    } catch (const std::exception& e) {
        // The file already carries the new key: the caller must not go on believing the
        // old one, nor that the database is still open.
        s.close();
        throw DbError(DbErr::ChangedNotReopened,
                      //: %1 is the reason the database could not be opened.
                      tr("The password was changed but the database could not be reopened: %1")
                          .arg(QString::fromStdString(e.what())));
    }
}

void Database::WriteCopy(const QString& target)
{
    if (!d->session.isOpen())
        throw closedError();
    detail::exportCopy(d->session.connection, target, d->session.key);
}

PasswordKey Database::Key() const
{
    PasswordKey key;
    key.m_key = d->session.held;
    return key;
}

PasswordKey PasswordKey::fromPassword(const QString& password)
{
    PasswordKey key;
    if (password.isEmpty())
        return key;
    auto held = std::make_shared<detail::HeldKey>();
    held->current =
        CipherKey::fromPassword(SecretBytes::fromUtf8(password), detail::PasswordKdf::Argon2id, detail::newFileSalt());
    key.m_key = std::move(held);
    return key;
}

bool PasswordKey::matches(const QString& password) const
{
    if (!m_key)
        return password.isEmpty();
    return m_key->current.isPassword(SecretBytes::fromUtf8(password));
}

void Database::VerifyIntegrity()
{
    if (!d->session.isOpen())
        throw closedError();
    d->session.checkBeforeWrite();
}

bool Database::IntegrityVerified() const
{
    return !d->session.fullCheckPending;
}

bool Database::IsEncrypted() const
{
    return d->session.key.encrypted();
}

QString Database::path() const
{
    return d->session.path;
}

void Database::Close()
{
    d->session.close();
}

sqlite3* Database::handle() const
{
    return d->session.connection.handle();
}

}  // namespace velk::store
