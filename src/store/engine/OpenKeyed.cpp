#include "store/engine/Session.h"

#include <QFileInfo>

namespace velk::store::detail {

namespace {

// A file cut short (a partial copy, a full disk) or one whose pages no longer add up is
// refused here, before anything could write to it.
void checkPages(const Connection& c, const QString& path)
{
    const qint64 pageSize = c.scalar(QStringLiteral("PRAGMA page_size")).value_or(0).toLongLong();
    const qint64 pageCount = c.scalar(QStringLiteral("PRAGMA page_count")).value_or(0).toLongLong();
    const qint64 size = QFileInfo(path).size();
    if (pageSize <= 0 || size % pageSize != 0 || pageCount * pageSize > size)
        throw DbError(DbErr::NotADatabase, QStringLiteral("The database file is cut short: %1").arg(path));
}

// Reads every page once: a damaged page (a failed HMAC on an encrypted file, a broken
// b-tree on a plain one) shows now rather than in the middle of a later save.
void checkIntegrity(const Connection& c, const QString& path)
{
    const FieldValue result = c.scalar(QStringLiteral("PRAGMA quick_check(1)"));
    if (!result || result->toString() != QLatin1String("ok"))
        throw DbError(DbErr::NotADatabase, QStringLiteral("The database file is damaged: %1").arg(path));
}

}  // namespace

Connection openKeyed(const QString& path, const CipherKey& key, OpenMode mode)
{
    Connection c = Connection::openExisting(path, mode.readOnly);
    applyKey(c, key);
    // The first read decides whether the key is right: SQLCipher answers a wrong key
    // with "file is encrypted or is not a database" here.
    c.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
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
