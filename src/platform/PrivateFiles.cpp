/*
 * Sets the modes of written files: new ones 0600, replacements the mode of the file they replace.
 */
#include "platform/PrivateFiles.h"

#include <QFile>
#include <QSaveFile>

#include <sys/stat.h>

namespace velk {

bool MakeNewFilePrivate(QSaveFile& file, bool replacesAFile)
{
    if (replacesAFile)
        return true;
    return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool KeepModeOf(const QString& original, const QString& copy)
{
    struct stat info;
    if (::stat(QFile::encodeName(original).constData(), &info) != 0)
        return true;
    // The 07777 mask keeps permission, setuid, setgid and sticky bits and drops the file-type
    // bits.
    return ::chmod(QFile::encodeName(copy).constData(), info.st_mode & 07777) == 0;
}

}  // namespace velk
