/*
 * Wraps POSIX calls and Qt's QSaveFile and QTemporaryFile so that each file change ends in one
 * rename. A successful rename or removal is followed by an fsync of its folder. Failures become
 * FileOpError texts naming the file and the system's reason, while syncing stays best effort and
 * reports nothing.
 */
#include "store/files/FileOps.h"

#include "store/files/DiaryPaths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/PrivateFiles.h"
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velk::store {

namespace {

QString sysError(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

void syncPath(const QString& path, int flags)
{
    // O_CLOEXEC keeps the descriptor out of child processes; a path that cannot be opened is
    // skipped without a word, and fsync's result is ignored.
    const int fd = ::open(native(path).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool PathTaken(const QString& path)
{
    struct stat st;
    // lstat, not stat, so a dangling symbolic link still counts as taken.
    return ::lstat(native(path).constData(), &st) == 0;
}

void SyncFolderOf(const QString& path)
{
    // O_DIRECTORY makes the open fail unless the path is a folder; an fsync on the folder flushes
    // its entries, such as a name set by rename.
    syncPath(QFileInfo(path).absolutePath(), O_RDONLY | O_DIRECTORY);
}

void SyncFile(const QString& path)
{
    syncPath(path, O_RDONLY);
}

void CopyFileSafely(const QString& source, const QString& target)
{
    if (SamePath(source, target))
        throw FileOpError(QCoreApplication::translate("FileOps", "%1: cannot copy a file onto itself").arg(target));
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        throw FileOpError(QStringLiteral("%1: %2").arg(source, in.errorString()));
    if (QFileInfo(target).isDir())
        throw FileOpError(QCoreApplication::translate("FileOps", "%1: a folder is in the way").arg(target));

    QSaveFile out(target);
    out.setDirectWriteFallback(false);  // never write the real name in place
    // Whether a file is being replaced is passed to MakeNewFilePrivate, which the header ties to
    // keeping the old mode.
    const bool replacing = QFileInfo::exists(target);
    if (!out.open(QIODevice::WriteOnly))
        throw FileOpError(QStringLiteral("%1: %2").arg(target, out.errorString()));
    MakeNewFilePrivate(out, replacing);
    // A 1 MiB buffer (1 << 20 bytes): n < 0 is a read error, n == 0 the end of the source, and a
    // short write counts as failure.
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 n = in.read(buffer.data(), buffer.size());
        if (n < 0)
            throw FileOpError(QStringLiteral("%1: %2").arg(source, in.errorString()));
        if (n == 0)
            break;
        if (out.write(buffer.constData(), n) != n)
            throw FileOpError(QStringLiteral("%1: %2").arg(target, out.errorString()));
    }
    // commit() flushes the data to disk before it renames the temporary file.
    if (!out.commit())
        throw FileOpError(QStringLiteral("%1: %2").arg(target, out.errorString()));
    SyncFolderOf(target);
}

void ReplaceFile(const QString& from, const QString& to)
{
    // rename(2) replaces an existing target in one step but fails across file systems, hence the
    // same-folder rule.
    if (::rename(native(from).constData(), native(to).constData()) != 0)
        throw FileOpError(QStringLiteral("%1 -> %2: %3").arg(from, to, sysError(errno)));
    SyncFolderOf(to);
}

void LinkOrCopy(const QString& source, const QString& target)
{
    if (SamePath(source, target))
        throw FileOpError(QCoreApplication::translate("FileOps", "%1: cannot link a file onto itself").arg(target));
    if (QFileInfo(target).isDir())
        throw FileOpError(QCoreApplication::translate("FileOps", "%1: a folder is in the way").arg(target));
    // A free name beside the target, linked first and renamed over the target, so the
    // target is never missing and never half made.
    QString temp;
    {
        // QTemporaryFile picks an unused name beside the target; leaving the scope deletes it
        // again, because link() fails when its new name exists.
        QTemporaryFile reserve(target + QStringLiteral(".XXXXXX"));
        if (!reserve.open())
            throw FileOpError(QStringLiteral("%1: %2").arg(target, reserve.errorString()));
        temp = reserve.fileName();
    }  // removed again: link() needs the name free
    if (::link(native(source).constData(), native(temp).constData()) == 0) {
        if (::rename(native(temp).constData(), native(target).constData()) == 0) {
            SyncFolderOf(target);
            return;
        }
        // errno is saved first, since unlink may overwrite it.
        const int err = errno;
        ::unlink(native(temp).constData());
        throw FileOpError(QStringLiteral("%1: %2").arg(target, sysError(err)));
    }
    // No hard links here (or the name was taken in between): copy instead.
    CopyFileSafely(source, target);
}

void RemoveFileIfPresent(const QString& path)
{
    // Nothing at the path is not an error; a folder there makes unlink fail, which throws.
    if (!PathTaken(path))
        return;
    if (::unlink(native(path).constData()) != 0)
        throw FileOpError(QStringLiteral("%1: %2").arg(path, sysError(errno)));
    SyncFolderOf(path);
}

}  // namespace velk::store
