#include "sync/ConflictCopies.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace velk::sync {

namespace {

// A diary's name as the tools split it: what comes before the last dot, and the dot
// with the extension (empty when there is none).
struct NameParts {
    QString base;
    QString extension;
};

NameParts splitName(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return {name, QString()};
    return {name.left(dot), name.mid(dot)};
}

// What goes between the diary's base name and its extension, one pattern per tool.
const QString Marks[] = {
    // Syncthing: the date, the time and the first seven characters of the device's id.
    QStringLiteral("\\.sync-conflict-\\d{8}-\\d{6}-[A-Z0-9]{7}"),
    // Dropbox: a day, the name of whose copy it is before it, a number after it.
    QStringLiteral(" \\((?:[^()/]+'s )?conflicted copy \\d{4}-\\d{2}-\\d{2}(?: \\(\\d+\\))?\\)"),
    // Nextcloud: a day and a time; older clients call it "conflict".
    QStringLiteral(" \\((?:conflicted copy|conflict) \\d{4}-\\d{2}-\\d{2}(?:[ -]\\d{2}-?\\d{2}-?\\d{2})?\\)"),
    // ownCloud.
    QStringLiteral("_conflict-\\d{8}-\\d{6}"),
};

}  // namespace

bool IsConflictCopyName(const QString& fileName, const QString& diaryName)
{
    if (diaryName.isEmpty() || fileName == diaryName)
        return false;
    const NameParts parts = splitName(diaryName);
    const QString base = QRegularExpression::escape(parts.base);
    const QString extension = QRegularExpression::escape(parts.extension);
    for (const QString& mark : Marks) {
        const QRegularExpression pattern(QStringLiteral("\\A") + base + mark + extension + QStringLiteral("\\z"));
        if (pattern.match(fileName).hasMatch())
            return true;
    }
    return false;
}

QStringList FindConflictCopies(const QString& diaryPath)
{
    const QFileInfo diary(diaryPath);
    const QDir folder = diary.absoluteDir();
    QStringList found;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (IsConflictCopyName(name, diary.fileName()))
            found << folder.filePath(name);
    }
    return found;
}

}  // namespace velk::sync
