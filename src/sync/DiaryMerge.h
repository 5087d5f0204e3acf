#pragma once
// Merging another copy of a diary into a diary, page by page (every dated entry and the
// notes page), three ways through both copies' agreed state (MergeRules.h). The two
// copies are walked side by side in date order, one entry at a time: only the keys of
// the pages that differ are held, so two twenty-year diaries merge in little memory.
#include "store/diary/AgreedState.h"
#include "store/engine/Database.h"
#include "sync/MergeRules.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace velk::sync {

// The page on show with text that is not saved yet: it counts as ours, in place of what
// the diary holds for that page. rtf empty: the page was emptied (an entry so saved is
// deleted).
struct UnsavedPage {
    QString page;  // a date key or store::NotesPage
    QString rtf;
    int color = 0;
};

struct MergeSettings {
    QString otherName;       // the other copy's file name, for the line between both texts
    QDateTime otherChanged;  // when the other copy was last changed
    QString stamp;           // the short date of today: Updated of a page that keeps both
};

struct MergeSummary {
    int added = 0;                   // pages the other copy adds
    int updated = 0;                 // pages that take the other copy's text
    int deleted = 0;                 // pages the other copy deleted
    int unchanged = 0;               // pages that stay as ours
    QStringList keptBoth;            // pages that keep both texts, in date order (the notes page last)
    QStringList rewritten;           // pages that now hold text of the other copy (added, updated, kept both, deleted)
    bool changedOurs = false;        // the result differs from what ours held (its unsaved page included)
    bool differsFromTheirs = false;  // the result differs from the other copy
    // What became of the unsaved page; Same when there was none.
    PageOutcome unsavedOutcome = PageOutcome::Same;

    int pagesFromOther() const { return added + updated + deleted; }
};

// Merges theirs into target, which holds ours (a work copy: it is written, in one
// transaction), and adds both sides' agreed state to target's. theirs is only read; a
// copy whose Diary table lacks its Date or Text refuses with NotADatabase. Throws
// DbError; on failure target is as it was.
MergeSummary MergeDiaryInto(store::Database& target, store::Database& theirs, const std::optional<UnsavedPage>& unsaved,
                            const MergeSettings& settings);

// "2 entries from the other copy; 2026/12/14 kept both versions": what a merge brought,
// for the status bar; "Nothing new in the other copy" when it brought nothing.
QString MergeStatusText(const MergeSummary& summary);

// "added 1, updated 2, deleted 0, kept both 1 (2026/12/14), unchanged 7296": the
// command line's summary.
QString MergeSummaryLine(const MergeSummary& summary);

}  // namespace velk::sync
