#include "store/files/CompactFile.h"

#include "store/files/DiaryPaths.h"
#include "store/files/FileOps.h"
#include "platform/PrivateFiles.h"

namespace velk::store {

void CompactDiaryFile(const QString& path, const CompactRequest& request)
{
    const QString work = WorkFileName(path);
    const QString backup = BackupName(path);

    // A work file left by an interrupted compaction.
    RemoveFileIfPresent(work);

    const int options = DbOption::Version30 | (request.encrypt ? DbOption::Encrypt : DbOption::Decrypt);
    // Whatever fails after the copy was begun, the work copy goes: a half-written one is
    // of no use, and a full one left behind would only take the room of a second diary.
    try {
        Database::CompactDatabase(path, work, DiaryLocale, options, request.key, request.fileKey);
        SyncFile(work);

        // The old file keeps living under the backup name: a second name for its data,
        // not a move, so the diary's own name is never without a file.
        if (request.backup)
            LinkOrCopy(path, backup);

        // One rename replaces the diary by its compacted copy, which keeps its mode.
        KeepModeOf(path, work);
        ReplaceFile(work, path);
    } catch (...) {
        try {
            RemoveFileIfPresent(work);
        } catch (const FileOpError&) {
        }
        throw;
    }
}

}  // namespace velk::store
