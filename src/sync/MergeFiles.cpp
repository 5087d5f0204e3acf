#include "sync/MergeFiles.h"

#include "store/diary/DiaryFile.h"
#include "store/files/DiaryPaths.h"
#include "store/files/FileOps.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace velk::sync {

namespace {

void removeWithJournal(const QString& path)
{
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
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
                store::Database::OpenDatabase(work, true, false, merge.key, merge.fileKey, store::FullCheck::Deferred);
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
        if (!(store::FileIdentity::Of(merge.diaryPath) == merge.expected))
            throw store::FileOpError(
                QCoreApplication::translate("DiaryMerge", "%1 changed again while it was merged").arg(merge.diaryPath));
        // The file about to be replaced keeps a second name: its bytes, as they are.
        store::LinkOrCopy(merge.diaryPath, ReplacedCopyName(merge.diaryPath));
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
