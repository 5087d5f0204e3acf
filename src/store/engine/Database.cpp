#include "store/engine/Database.h"

#include "store/engine/Recordset.h"
#include "store/engine/RecordsetImpl.h"
#include "store/engine/Session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace velk::store {

using detail::CipherKey;
using detail::Connection;
using detail::OpenMode;

struct Database::Impl {
    detail::Session session;
};

namespace {

DbError closedError() { return DbError(DbErr::Closed, QStringLiteral("The database is closed")); }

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

Database::Database(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}

Database::~Database()
{
    if (d)
        d->session.close();
}

std::unique_ptr<Database> Database::CreateDatabase(const QString& path, const QString& /*locale*/,
                                                   int options, const QString& fileKey)
{
    // The locale names Jet's sort order; SQLite keeps UTF-8 text and the keys are ASCII.
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink())
        throw DbError(DbErr::FileExists, QStringLiteral("The file already exists: %1").arg(path));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (QFileInfo::exists(path))
                throw DbError(DbErr::FileExists, QStringLiteral("The file already exists: %1").arg(path));
            throw DbError(DbErr::CannotOpen, QStringLiteral("Cannot create %1: %2").arg(path, file.errorString()));
        }
    }
    // From here on the file is ours: a failure removes it again.
    try {
        const CipherKey key =
            (options & DbOption::Encrypt) ? CipherKey::fromFileKey(fileKey) : CipherKey::plain();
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
                                                 const QString& connect, const QString& fileKey,
                                                 FullCheck check)
{
    const detail::FileLook look = detail::lookAtFile(path);
    if (!look.isFile)
        throw DbError(DbErr::CannotOpen, QStringLiteral("No such file: %1").arg(path));
    // SQLite takes an empty file for a new database and would write to it.
    if (look.size == 0)
        throw DbError(DbErr::NotADatabase, QStringLiteral("The file is empty: %1").arg(path));

    const OpenMode mode{exclusive, readOnly, check == FullCheck::Deferred};
    const QString password = detail::passwordFromConnect(connect);
    auto opened = [&](Connection c, const CipherKey& key) {
        auto impl = std::make_unique<Impl>();
        impl->session.connection = std::move(c);
        impl->session.path = path;
        impl->session.key = key;
        impl->session.fileKey = fileKey;
        impl->session.mode = mode;
        impl->session.fullCheckPending = mode.deferFullCheck;
        return std::unique_ptr<Database>(new Database(std::move(impl)));
    };

    if (look.plainHeader) {
        Connection c = detail::openKeyed(path, CipherKey::plain(), mode);
        // The diary has no password, so any password given is not its password.
        if (!password.isEmpty())
            throw DbError(DbErr::NotValidPassword, QStringLiteral("Not a valid password"));
        return opened(std::move(c), CipherKey::plain());
    }
    if (!look.couldBeEncrypted)
        throw DbError(DbErr::NotADatabase, QStringLiteral("Not a diary database: %1").arg(path));

    std::vector<CipherKey> keys;
    if (!password.isEmpty()) {
        keys.push_back(CipherKey::fromPassword(password));
    } else {
        keys.push_back(CipherKey::fromFileKey(fileKey));
        // A diary encrypted before the FileKey setting was changed still opens.
        if (fileKey != DefaultFileKey)
            keys.push_back(CipherKey::fromFileKey(DefaultFileKey));
    }
    for (const CipherKey& key : keys) {
        try {
            return opened(detail::openKeyed(path, key, mode), key);
        } catch (const DbError& e) {
            if (e.number() != DbErr::NotValidPassword)
                throw;  // the key read the file, which is damaged; or the file is locked
        }
    }
    throw DbError(DbErr::NotValidPassword, QStringLiteral("Not a valid password"));
}

void Database::CompactDatabase(const QString& source, const QString& destination, const QString& /*locale*/,
                               int options, const QString& connect, const QString& fileKey)
{
    if (QFileInfo(destination).exists() || QFileInfo(destination).isSymLink())
        throw DbError(DbErr::FileExists, QStringLiteral("The file already exists: %1").arg(destination));
    if ((options & DbOption::Encrypt) && (options & DbOption::Decrypt))
        throw DbError(DbErr::SqlError, QStringLiteral("Encrypt and Decrypt together"));
    std::unique_ptr<Database> db = OpenDatabase(source, true, false, connect, fileKey);
    const QString password = detail::passwordFromConnect(connect);
    CipherKey key = db->d->session.key;
    if (!password.isEmpty())
        key = CipherKey::fromPassword(password);  // a protected diary stays protected
    else if (options & DbOption::Encrypt)
        key = CipherKey::fromFileKey(fileKey);
    else if (options & DbOption::Decrypt)
        key = CipherKey::plain();
    detail::exportCopy(db->d->session.connection, destination, key);
    db->Close();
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
    if (s.mode.readOnly)
        throw DbError(DbErr::NotSupported, QStringLiteral("The database is open read-only"));
    if (oldPassword != s.key.password())
        throw DbError(DbErr::NotValidPassword, QStringLiteral("Not a valid password"));
    // The copy is made from this file's pages: a damaged one must not be carried over.
    s.checkBeforeWrite();

    // Removing the password keeps the file encrypted, with the FileKey; a plain file
    // without a password has nothing to remove.
    CipherKey target;
    if (!newPassword.isEmpty())
        target = CipherKey::fromPassword(newPassword);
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

    s.releaseStatements();
    s.connection.close();
    if (!replaceFile(work, s.path)) {
        removeWithJournal(work);
        s.connection = detail::openKeyed(s.path, s.key, s.mode);
        throw DbError(DbErr::IoError, QStringLiteral("Cannot replace %1").arg(s.path));
    }
    syncDirectoryOf(s.path);
    try {
        s.connection = detail::openKeyed(s.path, target, s.mode);
        s.key = target;
    } catch (const std::exception& e) {
        // The file already carries the new key: the caller must not go on believing the
        // old one, nor that the database is still open.
        s.close();
        throw DbError(DbErr::ChangedNotReopened,
                      QStringLiteral("The password was changed but the database could not be reopened: %1")
                          .arg(QString::fromStdString(e.what())));
    }
}

void Database::WriteCopy(const QString& target)
{
    if (!d->session.isOpen())
        throw closedError();
    detail::exportCopy(d->session.connection, target, d->session.key);
}

void Database::VerifyIntegrity()
{
    if (!d->session.isOpen())
        throw closedError();
    d->session.checkBeforeWrite();
}

bool Database::IntegrityVerified() const { return !d->session.fullCheckPending; }

bool Database::IsEncrypted() const { return d->session.key.encrypted(); }

QString Database::path() const { return d->session.path; }

void Database::Close() { d->session.close(); }

sqlite3* Database::handle() const { return d->session.connection.handle(); }

}  // namespace velk::store
