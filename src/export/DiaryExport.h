#pragma once
// Exporting a diary's entries, in date order, each under its date heading, to one file
// in one format. The file is written beside the target under a temporary name and
// renamed over it only when everything was written: a failed or cancelled export leaves
// no file, and an existing one as it was.
#include "export/ExportFormat.h"
#include "export/ExportWriter.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class QLocale;

namespace velk::store {
class Database;
}

namespace velk::exporting {

struct ExportRequest {
    ExportFormat format = ExportFormat::Html;
    QString target;
    // Date keys ("yyyy/mm/dd"); empty: from the first entry, to the last.
    QString fromKey;
    QString toKey;
    bool includeNotes = false;           // the notes pages follow the entries
    std::array<QString, 13> monthNames;  // the headings' month names, 1 to 12
    ExportStyle style;
    QString title;  // names the diary in the file (HTML title, PDF title)
    // The entry on show, with changes not yet saved: its text is exported in place of
    // the stored one of its date. With onlyShown, it is the whole export.
    QString shownKey;
    QString shownRtf;
    bool onlyShown = false;
};

enum class ExportOutcome { Written, Cancelled, Failed };

struct ExportResult {
    ExportOutcome outcome = ExportOutcome::Failed;
    int entries = 0;
    QString error;     // one line, when Failed
    int pictures = 0;  // written as files beside the output (Markdown)
};

// Called before each entry with how many are done and how many there are in all;
// answering false cancels the export.
using ExportProgress = std::function<bool(int done, int total)>;

// The two texts below are translated where they are shown or written (context "DiaryExport").
inline const char* const InvalidDateRange = QT_TRANSLATE_NOOP("DiaryExport", "Invalid Date Range");
// The heading of the notes pages.
//: The heading the notes pages are exported under: the name of the notes page
inline const char* const NotesHeading = QT_TRANSLATE_NOOP("DiaryExport", "NotePad");

// The name of the diary at diaryPath, as an exported file's title gives it.
QString diaryTitle(const QString& diaryPath);

// What a written export did, in one line: "Exported 1,234 entries to diary.html",
// with the pictures written beside it when there were any.
QString exportSummary(const ExportResult& result, const QString& target);

// The month names of a locale, index 1 to 12, as the date headings show them: the
// language on show for the command line, as the window's export has them.
std::array<QString, 13> monthNamesOf(const QLocale& locale);
// January to December in English.
std::array<QString, 13> englishMonthNames();

// The keys of `keys` (in date order) that lie from fromKey to toKey, both included.
QStringList keysInRange(const QStringList& keys, const QString& fromKey, const QString& toKey);

// Writes the export. Reads the diary on recordsets of its own, so the diary's recordset
// and the entry on show never move. Never throws.
ExportResult exportDiary(store::Database& diary, const ExportRequest& request, const ExportProgress& progress = {});

}  // namespace velk::exporting
