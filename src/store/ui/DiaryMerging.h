#pragma once
// Merging another copy of the diary into the open one, from the window: the copy a sync
// tool put at the diary's path while it was open, a conflict copy, or one chosen with
// File > Merge Diary. The page on show counts as ours with its unsaved text; the result
// is put at the path safely (sync/MergeFiles.h) and opened, and the open diary announces
// it (DiaryGlobals::diaryMerged) so that the calendar, the tree and the page follow.
#include <QString>

namespace velk {

class DiaryGlobals;

// Whether the file at DiaryPath is still the one the open diary was opened from, and not
// rewritten in place by another program since; true when no diary is open or that file
// is not known.
bool DiaryFileStillOurs(const DiaryGlobals& g);

// The file at DiaryPath is no longer the open diary's: a sync tool put the other
// computer's copy there (it is merged with the open diary, unsaved text included, and
// the result put in its place), another program rewrote the file in place (it is opened
// afresh; the page on show keeps its unsaved text, beside the file's where that differs),
// or nothing is there any more (the open diary is written back to the path). Either way
// the diary at the path is then open. False, after a
// message, when that failed: nothing was written and the open diary is as it was.
bool CatchUpWithDiaryFile(DiaryGlobals& g);

// Merges the diary at otherPath into the open one. The other copy opens with the open
// diary's password, or asks for its own. False, after a message, when it could not be
// merged (or its password was not given); both files are then as they were.
bool MergeCopyIntoDiary(DiaryGlobals& g, const QString& otherPath);

}  // namespace velk
