#pragma once
// A merge of another copy into the diary at a path, done safely: the result is built in
// a work copy beside the diary and put in place with one rename, after a copy of the
// file it replaces was kept beside the backup copy. Until that rename the diary and the
// other copy are exactly as they were; a kill at any moment leaves either both as they
// were or the merge complete (a stale work copy is removed by the next merge).
#include "store/engine/Database.h"
#include "sync/DiaryMerge.h"
#include "store/engine/FileIdentity.h"

#include <QString>
#include <optional>

namespace velk::sync {

struct FileMerge {
    store::Database* ours = nullptr;          // the diary, open (it may have been replaced at its path)
    QString diaryPath;                        // where the result goes
    store::PasswordKey key;                   // ours' key (empty: no password) and the file key: the
    QString fileKey = store::DefaultFileKey;  // work copy is keyed as ours and opened with them
    store::Database* theirs = nullptr;        // the other copy, open; only read
    // Which of the two is the file at diaryPath now: ours, or theirs when a sync tool put
    // the other computer's copy there. It is kept as ReplacedCopyName before the rename.
    store::Database* atPath = nullptr;
    store::FileIdentity expected;  // the file at diaryPath when the merge began; it must still be there
    std::optional<UnsavedPage> unsaved;
    MergeSettings settings;
};

struct FileMergeResult {
    MergeSummary summary;
    // False when the file at diaryPath already held the result, and so was not rewritten.
    bool written = false;
};

// Where the file a merge replaced is kept: beside the automatic backup copy, "MRG" in
// place of "BAK".
QString ReplacedCopyName(const QString& diaryPath);

// The work copy's name, beside the diary: one the sync tools take for a temporary file
// of their own and do not carry to the other computer.
QString MergeWorkName(const QString& diaryPath);

// Throws DbError (a copy that cannot be read or written) or store::FileOpError (the
// rename or the kept copy failed; FileMoved when the file at diaryPath changed again
// while the merge ran). On failure both files are as they were.
FileMergeResult MergeFiles(const FileMerge& merge);

}  // namespace velk::sync
