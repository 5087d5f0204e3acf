/*
 * exportDiary checks the date range and opens a QSaveFile on the target. It then makes the writer
 * for the format and gathers the date keys: either the shown one alone, or the stored keys in
 * range plus an unsaved shown entry. It streams each entry, then each notes page, through the
 * writer, calling progress before each one. The file is committed only after the writer finishes.
 * On every early return, an Abandon guard calls writer.abandon(). The other functions build the
 * summary line, month name tables and key ranges.
 */
#include "export/DiaryExport.h"

#include "editor/rtf/Rtf.h"
#include "printing/PrintPlan.h"
#include "store/diary/DiaryEntries.h"
#include "store/diary/DiaryFile.h"
#include "store/engine/DbError.h"
#include "platform/PrivateFiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <algorithm>

namespace velk::exporting {

namespace {

// A failure reports zero entries along with its one-line reason.
ExportResult failed(const QString& why)
{
    return {ExportOutcome::Failed, 0, why};
}

QStringList notesPages(store::Database& diary)
{
    QStringList pages;
    std::unique_ptr<store::Recordset> notes = diary.OpenRecordset(store::NotesTable);
    // An empty table returns before MoveFirst, so the loop runs only on a table with records.
    if (!notes->HasRecords())
        return pages;
    for (notes->MoveFirst(); !notes->Eof(); notes->MoveNext())
        pages << notes->FieldText(store::DiaryField::Text);
    return pages;
}

}  // namespace

std::unique_ptr<ExportWriter> makeWriter(ExportFormat format, const ExportStyle& style, const QString& target)
{
    switch (format) {
    case ExportFormat::Html: return makeHtmlWriter(style);
    case ExportFormat::Markdown: return makeMarkdownWriter(target);
    case ExportFormat::Text: return makeTextWriter();
    case ExportFormat::Pdf: return makePdfWriter(style);
    }
    // Reached only for a value outside the enumeration; the result is then null.
    return nullptr;
}

QString diaryTitle(const QString& diaryPath)
{
    // completeBaseName drops only the last suffix, so "My.Diary.vdb" gives "My.Diary".
    return QFileInfo(diaryPath).completeBaseName();
}

QString exportSummary(const ExportResult& result, const QString& target)
{
    // The counts are written as the default locale writes numbers ("1,234").
    const QString file = QFileInfo(target).fileName();
    // %Ln picks the plural form and writes the count with the locale's digit grouping. The picture
    // count is a second %Ln text placed inside the first.
    if (result.pictures <= 0)
        //: %1 is the name of the file written
        return QCoreApplication::translate("DiaryExport", "Exported %Ln entries to %1", nullptr, result.entries)
            .arg(file);
    //: %1 says how many pictures ("2 pictures"), %2 is the name of the file written
    return QCoreApplication::translate("DiaryExport", "Exported %Ln entries and %1 to %2", nullptr, result.entries)
        .arg(QCoreApplication::translate("DiaryExport", "%Ln pictures", nullptr, result.pictures), file);
}

std::array<QString, 13> monthNamesOf(const QLocale& locale)
{
    // Index 0 stays empty so that a month number 1 to 12 indexes the array directly.
    std::array<QString, 13> names;
    for (int m = 1; m <= 12; ++m)
        names[size_t(m)] = locale.standaloneMonthName(m, QLocale::LongFormat);
    return names;
}

std::array<QString, 13> englishMonthNames()
{
    // The C locale gives the English month names.
    return monthNamesOf(QLocale::c());
}

// keys must be sorted; "yyyy/mm/dd" keys sort as dates. Example: for keys 1997/01/05, 1997/02/01,
// 1997/03/10, from 1997/01/10 to 1997/02/28 gives only 1997/02/01. Searching for last from first
// keeps last at or after first, so a reversed range gives an empty list.
QStringList keysInRange(const QStringList& keys, const QString& fromKey, const QString& toKey)
{
    const auto first = fromKey.isEmpty() ? keys.begin() : std::lower_bound(keys.begin(), keys.end(), fromKey);
    const auto last = toKey.isEmpty() ? keys.end() : std::upper_bound(first, keys.end(), toKey);
    return QStringList(first, last);
}

ExportResult exportDiary(store::Database& diary, const ExportRequest& request, const ExportProgress& progress)
{
    // The range is checked only when both ends are given; an open end cannot be invalid.
    if (!request.fromKey.isEmpty() && !request.toKey.isEmpty() &&
        print::rangeKind(request.fromKey, request.toKey) == print::RangeKind::Invalid)
        return failed(QCoreApplication::translate("DiaryExport", InvalidDateRange));

    QSaveFile file(request.target);
    // Whether the target existed is read before writing, then passed to MakeNewFilePrivate.
    const bool replacing = QFileInfo::exists(request.target);
    if (!file.open(QIODevice::WriteOnly))
        //: %1 is the path of the file, %2 the system's reason
        return failed(
            QCoreApplication::translate("DiaryExport", "Cannot write %1: %2").arg(request.target, file.errorString()));
    MakeNewFilePrivate(file, replacing);
    const std::unique_ptr<ExportWriter> writer = makeWriter(request.format, request.style, request.target);
    // Whatever ends the export early takes the files written beside the output with it.
    struct Abandon {
        ExportWriter& writer;
        bool kept = false;
        ~Abandon()
        {
            if (!kept)
                writer.abandon();
        }
    } abandon{*writer};
    const QString writeError = QCoreApplication::translate("DiaryExport", "Cannot write %1").arg(request.target);
    if (!writer->begin(file, request.title))
        return failed(writeError);

    ExportResult result{ExportOutcome::Written, 0, QString()};
    try {
        QStringList keys;
        // onlyShown exports only the shown entry, stored or not. Otherwise the stored keys in
        // range are exported.
        if (request.onlyShown)
            keys << request.shownKey;
        else
            keys = keysInRange(store::DiaryDateKeys(diary), request.fromKey, request.toKey);
        // An entry typed on a date without one is not stored yet; its words go out too.
        if (!request.onlyShown && !request.shownRtf.isNull() && !request.shownKey.isEmpty() &&
            !rtf::plainText(request.shownRtf).trimmed().isEmpty() &&
            keysInRange({request.shownKey}, request.fromKey, request.toKey).size() == 1) {
            // lower_bound keeps the keys in date order. A key already stored is not added twice.
            const auto at = std::lower_bound(keys.begin(), keys.end(), request.shownKey);
            if (at == keys.end() || *at != request.shownKey)
                keys.insert(at, request.shownKey);
        }
        const QStringList notes = request.includeNotes ? notesPages(diary) : QStringList();
        // total counts both dated entries and notes pages, so progress covers the notes too.
        const int total = int(keys.size() + notes.size());

        std::unique_ptr<store::Recordset> entries = diary.OpenRecordset(store::DiaryTable);
        int done = 0;
        for (const QString& key : keys) {
            if (progress && !progress(done, total)) {
                // cancelWriting keeps the temporary file from ever replacing the target.
                file.cancelWriting();
                return {ExportOutcome::Cancelled, done, QString()};
            }
            QString rtf;
            // The shown text replaces the stored text of its date. A key that is neither shown nor
            // found is still written, with empty text.
            if (key == request.shownKey && (request.onlyShown || !request.shownRtf.isNull()))
                rtf = request.shownRtf;
            else if (store::FindEntry(*entries, key))
                rtf = entries->FieldText(store::DiaryField::Text);
            if (!writer->entry(print::dateHeadingLine(key, request.monthNames), rtf))
                return failed(writeError);
            ++done;
        }
        const QString notesHeading = QCoreApplication::translate("DiaryExport", NotesHeading);
        for (const QString& page : notes) {
            if (progress && !progress(done, total)) {
                file.cancelWriting();
                return {ExportOutcome::Cancelled, done, QString()};
            }
            if (!writer->entry(notesHeading, page))
                return failed(writeError);
            ++done;
        }
        // Only dated entries are counted; notes pages are left out of the summary count.
        result.entries = int(keys.size());
        // The final call reports completion, and its answer is ignored because nothing is left to
        // cancel.
        if (progress)
            progress(total, total);
    } catch (const store::DbError& e) {
        return failed(QCoreApplication::translate("DiaryExport", "Cannot read the diary: %1").arg(e.description()));
    }

    // finish must succeed before commit renames the file over the target. An empty errorString
    // falls back to the shorter message.
    if (!writer->finish() || !file.commit())
        return failed(file.errorString().isEmpty() ? writeError
                                                   : QCoreApplication::translate("DiaryExport", "Cannot write %1: %2")
                                                         .arg(request.target, file.errorString()));
    // Set only after commit, so that the pictures written beside a committed file are kept.
    abandon.kept = true;
    result.pictures = writer->pictures();
    return result;
}

}  // namespace velk::exporting
