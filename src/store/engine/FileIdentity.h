#pragma once
// Which file is at a path: its device and inode, size and modification time. A sync tool
// puts the other computer's copy in place by renaming a new file over the old one, so a
// changed inode (or no file at all) means the diary at the path is no longer the one
// that was opened.
#include <QString>
#include <QtGlobal>

namespace velk::store {

struct FileIdentity {
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;

    static FileIdentity Of(const QString& path);
    // The same file (device and inode), whatever was written to it since.
    bool sameFile(const FileIdentity& other) const
    {
        return exists && other.exists && device == other.device && inode == other.inode;
    }
    // The same file, unchanged in size and time.
    bool operator==(const FileIdentity& other) const = default;
    // The same file, but written since: another program rewrote it in place.
    bool changedInPlace(const FileIdentity& now) const { return sameFile(now) && !(*this == now); }
};

}  // namespace velk::store
