#pragma once
// The copies a sync tool leaves beside a diary when both computers changed it:
//   Syncthing            diary.sync-conflict-20261214-101530-ABCDEFG.mdb
//   Dropbox              diary (conflicted copy 2026-12-14).mdb,
//                        diary (Anna's conflicted copy 2026-12-14).mdb
//   Nextcloud, ownCloud  diary (conflicted copy 2026-12-14 101530).mdb,
//                        diary (conflict 2026-12-14-10-15-30).mdb, diary_conflict-20261214-101530.mdb
#include <QString>
#include <QStringList>

namespace velk::sync {

// Whether the file name fileName is a sync tool's conflict copy of the diary named
// diaryName (both names without folders; letter case as it stands).
bool IsConflictCopyName(const QString& fileName, const QString& diaryName);

// The conflict copies of the diary at diaryPath in its folder, sorted by name.
QStringList FindConflictCopies(const QString& diaryPath);

}  // namespace velk::sync
