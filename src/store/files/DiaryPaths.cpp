#include "store/files/DiaryPaths.h"

#include <QDir>
#include <QFileInfo>
#include <initializer_list>

namespace velk::store {

QString FileNamePart(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString RealPath(const QString& path)
{
    if (path.isEmpty())
        return QString();
    const QFileInfo info(path);
    if (info.exists()) {
        const QString canonical = info.canonicalFilePath();
        if (!canonical.isEmpty())
            return canonical;
    }
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (!folder.isEmpty())
        return QDir(folder).filePath(info.fileName());
    return QDir::cleanPath(info.absoluteFilePath());
}

bool SamePath(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    return RealPath(a) == RealPath(b);
}

QString ReplaceExtension(const QString& path, const QString& suffix)
{
    const QString name = FileNamePart(path);
    // Only the file-name part may lose characters, and only a real three-character
    // extension: "/d/ab" must not become "/BAK".
    if (name.size() >= 4 && name.at(name.size() - 4) == QLatin1Char('.'))
        return path.left(path.size() - 3) + suffix;
    return path + QLatin1Char('.') + suffix;
}

namespace {

// A candidate is refused when it is one of the taken files, also when it differs from
// one only in letter case (a folder on a case-blind file system).
bool isTaken(const QString& candidate, std::initializer_list<QString> taken)
{
    for (const QString& t : taken) {
        if (t.isEmpty())
            continue;
        if (SamePath(candidate, t))
            return true;
        if (RealPath(candidate).compare(RealPath(t), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString firstFree(const QString& path, const QString& first, const QString& second,
                  std::initializer_list<QString> taken)
{
    for (const QString& candidate : {ReplaceExtension(path, first), ReplaceExtension(path, second),
                                     path + QLatin1Char('.') + first, path + QLatin1Char('.') + second}) {
        if (!isTaken(candidate, taken))
            return candidate;
    }
    // Only links pointing the names at each other get here.
    return path + QLatin1Char('.') + first + QLatin1Char('~');
}

}  // namespace

QString BackupName(const QString& diaryPath)
{
    return firstFree(diaryPath, QStringLiteral("BAK"), QStringLiteral("BK2"), {diaryPath});
}

QString WorkFileName(const QString& diaryPath)
{
    return firstFree(diaryPath, QStringLiteral("NEW"), QStringLiteral("NW2"), {diaryPath, BackupName(diaryPath)});
}

QString DialogStartFolder(const QStringList& diaryPaths, const QStringList& fallbackFolders)
{
    for (const QString& path : diaryPaths) {
        if (path.trimmed().isEmpty())
            continue;
        const QFileInfo folder(QFileInfo(path).absolutePath());
        if (folder.isDir())
            return folder.absoluteFilePath();
    }
    for (const QString& folder : fallbackFolders)
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return QFileInfo(folder).absoluteFilePath();
    return QString();
}

}  // namespace velk::store
