#include "sync/MergeFiles.h"

#include "store/diary/DiaryFile.h"
#include "store/files/DiaryPaths.h"
#include "store/files/FileOps.h"

#include <QFile>
#include <QFileInfo>

namespace velk::sync {

namespace {

void removeWithJournal(const QString& path)
{
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

// Writes a copy of db to target through a temporary name, so that target is always
// either the old copy or a whole new one.
void keepCopy(store::Database& db, const QString& target)
{
    const QString temporary = target + QStringLiteral(".tmp");
    removeWithJournal(temporary);
    db.WriteCopy(temporary);
    try {
        store::ReplaceFile(temporary, target);
    } catch (...) {
        removeWithJournal(temporary);
        throw;
    }
}

}  // namespace

QString ReplacedCopyName(const QString& diaryPath)
{
    return store::ReplaceExtension(diaryPath, QStringLiteral("MRG"));
}

QString MergeWorkName(const QString& diaryPath)
{
    const QFileInfo info(diaryPath);
    return info.absolutePath() + QStringLiteral("/.syncthing.") + info.fileName() + QStringLiteral(".velk-merge.tmp");
}

FileMergeResult MergeFiles(const FileMerge& merge)
{
    const QString work = MergeWorkName(merge.diaryPath);
    removeWithJournal(work);
    FileMergeResult result;
    try {
        merge.ours->WriteCopy(work);
        {
            std::unique_ptr<store::Database> target =
                store::OpenDiaryDatabase(work, merge.password, merge.fileKey, store::FullCheck::Deferred);
            result.summary = MergeDiaryInto(*target, *merge.theirs, merge.unsaved, merge.settings);
            target->Close();
        }
        // The file at the path holds the result already: nothing is rewritten, so two
        // computers that agree stop sending the diary to each other.
        const bool pathIsOurs = merge.atPath == merge.ours;
        if (pathIsOurs ? !result.summary.changedOurs : !result.summary.differsFromTheirs) {
            removeWithJournal(work);
            return result;
        }
        if (!(FileIdentity::Of(merge.diaryPath) == merge.expected))
            throw store::FileOpError(QStringLiteral("%1 changed again while it was merged").arg(merge.diaryPath));
        keepCopy(*merge.atPath, ReplacedCopyName(merge.diaryPath));
        store::ReplaceFile(work, merge.diaryPath);
        store::SyncFolderOf(merge.diaryPath);
    } catch (...) {
        removeWithJournal(work);
        throw;
    }
    result.written = true;
    return result;
}

}  // namespace velk::sync
