#pragma once
// Writing what a source gave into the open diary: one transaction for the whole import
// (a failure or a cancel midway leaves the diary as it was), the clash rule for dates
// that already have an entry, and the summary told to the user at the end.
#include "import/ImportTypes.h"
#include "store/engine/Database.h"
#include "store/engine/Recordset.h"

#include <QFont>
#include <QStringList>
#include <functional>

namespace velk::import {

struct ImportSummary {
    int imported = 0;  // new entries
    int appended = 0;  // added below an existing entry
    int replaced = 0;
    int skipped = 0;
    int notes = 0;                  // undated entries added to the notes page
    QList<ImportProblem> problems;  // the files that could not be read, and why
    ConversionCounts conversions;   // what was changed or left behind on the way
    QString failure;                // not empty: nothing was written, and why
    QStringList addedKeys;          // the date keys that gained an entry
    QStringList changedKeys;        // every date key written (added, appended, replaced)
};

// The paragraph put between an existing entry and the text appended below it.
inline const QString AppendSeparator = QStringLiteral("----------");

// How many dates of the source already have an entry in the diary. Throws DbError.
int CountClashes(store::Recordset& rs, const ImportSource& source);

// Called before each date is written with (done, total); false cancels the import, and
// then nothing is written. It may also throw DbError, which fails the import likewise.
using ImportProgress = std::function<bool(int done, int total)>;

// Writes the entries of source into the diary of rs (the Diary recordset of database).
// Entries of one date within the source are joined in order. Stamps Created/Updated with
// stamp, as the editor's save does. A marked entry gets its colour code (on a clash too);
// the source's undated entries go below whatever the notes page holds.
ImportSummary ImportIntoDiary(store::Database& database, store::Recordset& rs, const ImportSource& source,
                              ClashRule rule, const QString& stamp, const QFont& font,
                              const ImportProgress& progress = {});

// The summary of a source that gave nothing to write: only its problems.
ImportSummary NothingImported(const ImportSource& source);

// The summary as the user reads it, several lines.
QString SummaryText(const ImportSummary& summary);

}  // namespace velk::import
