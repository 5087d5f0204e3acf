#include "store/engine/Session.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <sqlite3.h>

namespace velk::store::detail {

namespace {

// Room for a whole diary's pages (twenty years of entries are about 20 MB): walks, finds
// and prints then find them decrypted. SQLite takes the memory only as pages come in.
constexpr qint64 OpenCacheKiB = 65536;
// The full check reads every page once and needs none of them again.
constexpr qint64 CheckCacheKiB = 2048;

// A file cut short (a partial copy, a full disk) or one whose pages no longer add up is
// refused here, before anything could write to it.
void checkPages(const Connection& c, const QString& path)
{
    const qint64 pageSize = c.scalar(QStringLiteral("PRAGMA page_size")).value_or(0).toLongLong();
    const qint64 pageCount = c.scalar(QStringLiteral("PRAGMA page_count")).value_or(0).toLongLong();
    const qint64 size = QFileInfo(path).size();
    if (pageSize <= 0 || size % pageSize != 0 || pageCount * pageSize > size)
        throw DbError(DbErr::NotADatabase,
                      QCoreApplication::translate("Database", "The database file is cut short: %1").arg(path));
}

// The first read of a keyed connection. SQLCipher answers a wrong key with SQLITE_NOTADB
// on page 1; with the right key a damaged file gives SQLITE_CORRUPT instead, which must
// not be taken for a wrong password.
void firstRead(const Connection& c, const CipherKey& key, const QString& path)
{
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(c.handle(), "SELECT count(*) FROM sqlite_master", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW)
            rc = SQLITE_OK;
    }
    const int code = rc == SQLITE_OK ? SQLITE_OK : sqlite3_extended_errcode(c.handle());
    const DbError error = errorFromSqlite(code, c.handle(), path);
    sqlite3_finalize(stmt);
    if (code == SQLITE_OK)
        return;
    if ((code & 0xff) == SQLITE_NOTADB && key.encrypted())
        throw DbError(DbErr::NotValidPassword, QCoreApplication::translate("Database", "Not a valid password"));
    throw error;
}

}  // namespace

void Session::stampFile()
{
    ownStamp = FileIdentity::Of(path);
    unstampedCommits = 0;
    // The hooks count this connection's own commits and rollbacks (a rollback rewrites
    // pages too), raw statements included; they are set again on every new connection,
    // which is always stamped.
    if (!connection.isOpen())
        return;
    sqlite3_commit_hook(
        connection.handle(),
        [](void* session) {
            ++static_cast<Session*>(session)->unstampedCommits;
            return 0;
        },
        this);
    sqlite3_rollback_hook(
        connection.handle(), [](void* session) { ++static_cast<Session*>(session)->unstampedCommits; }, this);
}

bool Session::changedElsewhere()
{
    if (unstampedCommits > 0) {
        stampFile();
        return false;
    }
    return ownStamp.changedInPlace(FileIdentity::Of(path));
}

void Session::checkBeforeWrite()
{
    // Inside a transaction of this connection the file changes only by its own writes
    // (pages spilled from the cache): the look is at the start of each write.
    if (sqlite3_get_autocommit(connection.handle()) && changedElsewhere())
        throw DbError(DbErr::ChangedElsewhere,
                      //: %1 is the diary's path
                      QCoreApplication::translate(
                          "Database", "Another program changed %1 while it was open here. Nothing was written to it.")
                          .arg(path));
    if (!fullCheckPending)
        return;
    checkIntegrity(connection, path);
    fullCheckPending = false;
}

// Reads every page once: a damaged page (a failed HMAC on an encrypted file, a broken
// b-tree on a plain one) shows then rather than in the middle of a save. The pages go
// through a small cache of their own, so the check leaves no copy of the whole diary
// in memory.
void checkIntegrity(Connection& c, const QString& path)
{
    const DbError damaged(DbErr::NotADatabase,
                          QCoreApplication::translate("Database", "The database file is damaged: %1").arg(path));
    const qint64 cacheSize = c.scalar(QStringLiteral("PRAGMA cache_size")).value_or(-OpenCacheKiB).toLongLong();
    const auto setCache = [&c](qint64 size) { c.exec(QStringLiteral("PRAGMA cache_size = %1").arg(size)); };
    setCache(-CheckCacheKiB);
    FieldValue result;
    try {
        result = c.scalar(QStringLiteral("PRAGMA quick_check(1)"));
    } catch (const DbError& e) {
        setCache(cacheSize);
        if (e.number() == DbErr::ExclusiveLock)
            throw;
        throw damaged;
    }
    setCache(cacheSize);
    if (!result || result->toString() != QLatin1String("ok"))
        throw damaged;
}

Connection openKeyed(const QString& path, const CipherKey& key, OpenMode mode)
{
    Connection c = Connection::openExisting(path, mode.readOnly);
    applyKey(c, key);
    firstRead(c, key, path);  // before any pragma that reads the schema
    c.exec(QStringLiteral("PRAGMA cache_size = -%1").arg(OpenCacheKiB));
    checkPages(c, path);
    if (mode.exclusive) {
        c.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
        // Take the lock now rather than at the first write, so that a second opener is
        // refused at once (EXCLUSIVE keeps it until the connection closes).
        if (mode.readOnly)
            c.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        else
            c.exec(QStringLiteral("BEGIN EXCLUSIVE; COMMIT"));
    }
    if (!mode.deferFullCheck)
        checkIntegrity(c, path);
    if (!mode.readOnly) {
        c.exec(QStringLiteral("PRAGMA synchronous = FULL"));
        // A rollback journal, so a diary at rest is one file. A file some other program
        // put in WAL mode keeps it: switching would rewrite a file that may be no diary.
        const FieldValue journal = c.scalar(QStringLiteral("PRAGMA journal_mode"));
        if (journal && journal->toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
            c.scalar(QStringLiteral("PRAGMA journal_mode = DELETE"));
    }
    return c;
}

}  // namespace velk::store::detail
