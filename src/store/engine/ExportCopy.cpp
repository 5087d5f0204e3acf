#include "store/engine/Session.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace velk::store::detail {

namespace {

const QString ExportSchema = QStringLiteral("velk_export");

void removeFileAndJournal(const QString& path)
{
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

// Reserves the name with O_EXCL, so an existing file is never written over, not even
// by a file that appears after a caller's own check.
// Made readable by the user only; a caller that puts the copy in another file's place
// gives it that file's mode afterwards.
void reserveNewFile(const QString& target)
{
    const int fd =
        ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd == -1) {
        const int error = errno;
        if (error == EEXIST)
            throw DbError(DbErr::FileExists,
                          QCoreApplication::translate("Database", "The file already exists: %1").arg(target));
        throw DbError(DbErr::IoError, QCoreApplication::translate("Database", "Cannot create %1: %2")
                                          .arg(target, QString::fromLocal8Bit(std::strerror(error))));
    }
    ::close(fd);
}

void attachKeyed(Connection& c, const QString& target, const CipherKey& key)
{
    // Without a KEY clause SQLCipher would give the attached file the main file's key;
    // an empty key is what leaves the copy plain.
    Statement attach = c.prepare(QStringLiteral("ATTACH DATABASE ?1 AS %1 KEY ?2").arg(ExportSchema));
    attach.bindText(1, target);
    attach.bindBlob(2, key.material.data(), int(key.material.size()));
    attach.run();
    if (key.encrypted())
        c.exec(QStringLiteral("PRAGMA %1.cipher_page_size = %2").arg(ExportSchema).arg(CipherPageSize));
    c.exec(QStringLiteral("PRAGMA %1.synchronous = FULL").arg(ExportSchema));
}

}  // namespace

void exportCopy(Connection& connection, const QString& target, const CipherKey& key)
{
    reserveNewFile(target);
    bool attached = false;
    try {
        attachKeyed(connection, target, key);
        attached = true;
        connection.scalar(QStringLiteral("SELECT sqlcipher_export('%1')").arg(ExportSchema));
        connection.exec(QStringLiteral("DETACH DATABASE %1").arg(ExportSchema));
        attached = false;
        // Read the copy back with its key before anyone relies on it.
        try {
            Connection check = openKeyed(target, key, OpenMode{false, true});
        } catch (const DbError& e) {
            throw DbError(
                DbErr::IoError,
                //: %1 is the reason the copy could not be read.
                QCoreApplication::translate("Database", "The copy does not read back: %1").arg(e.description()));
        }
    } catch (...) {
        if (attached) {
            try {
                connection.exec(QStringLiteral("DETACH DATABASE %1").arg(ExportSchema));
            } catch (const DbError&) {
            }
        }
        removeFileAndJournal(target);
        throw;
    }
}

}  // namespace velk::store::detail
