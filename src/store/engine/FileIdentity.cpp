/*
 * Reads a path's stat() data into a FileIdentity so that two readings can be compared.
 */
#include "store/engine/FileIdentity.h"

#include <QFile>

#include <sys/stat.h>

namespace velk::store {

FileIdentity FileIdentity::Of(const QString& path)
{
    struct stat info {};
    // A failed stat or a path that is not a regular file (a directory, a socket) gives the default
    // identity, whose exists is false.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    FileIdentity id;
    id.exists = true;
    id.device = quint64(info.st_dev);
    id.inode = quint64(info.st_ino);
    id.size = qint64(info.st_size);
    id.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return id;
}

}  // namespace velk::store
