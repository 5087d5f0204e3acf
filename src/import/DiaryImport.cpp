#include "import/DiaryImport.h"

#include "editor/rtf/Rtf.h"
#include "store/diary/DateKey.h"
#include "store/diary/DiaryEntries.h"

#include <QCoreApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <map>

namespace velk::import {

namespace {

// second below first: with a separator paragraph, or one empty paragraph between two
// texts of the same day from the source.
QString joinEntries(const QString& first, const QString& second, bool separator, const QFont& font)
{
    QTextDocument doc;
    doc.setUndoRedoEnabled(false);
    doc.setDefaultFont(font);
    rtf::read(doc, first);
    QTextCursor cursor(&doc);
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    if (separator)
        cursor.insertText(AppendSeparator);
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    rtf::insert(cursor, second);
    // The \par that ends the inserted text opens one more, empty paragraph: the entry
    // ends where the imported text does.
    cursor.movePosition(QTextCursor::End);
    if (cursor.block().length() == 1 && cursor.block().previous().isValid())
        cursor.deletePreviousChar();
    return rtf::write(doc);
}

struct DayText {
    QString rtf;
    int color = 0;
};

// The source's entries by date key, the texts of one date joined in source order; a day
// is marked when any of its entries is.
std::map<QString, DayText> byDate(const ImportSource& source, const QFont& font)
{
    std::map<QString, DayText> out;
    for (const ImportedEntry& e : source.entries) {
        const QString key = store::DateKey(e.date);
        auto it = out.find(key);
        if (it == out.end()) {
            out.emplace(key, DayText{e.rtf, e.color});
        } else {
            it->second.rtf = joinEntries(it->second.rtf, e.rtf, false, font);
            it->second.color = qMax(it->second.color, e.color);
        }
    }
    return out;
}

// The undated entries below what the notes page holds (the page is made when the diary
// has none yet).
void appendNotes(store::Database& database, const QList<ImportedNote>& notes, const QFont& font)
{
    if (notes.isEmpty())
        return;
    QString added = notes.first().rtf;
    for (qsizetype i = 1; i < notes.size(); ++i)
        added = joinEntries(added, notes[i].rtf, false, font);
    std::unique_ptr<store::Recordset> page = database.OpenRecordset(store::NotesTable);
    if (page->HasRecords()) {
        page->MoveFirst();
        store::WriteCurrentText(*page, joinEntries(page->FieldText(store::DiaryField::Text), added, false, font));
    } else {
        page->AddNew();
        page->SetField(store::DiaryField::Text, added);
        page->Update();
    }
}

}  // namespace

int CountClashes(store::Recordset& rs, const ImportSource& source)
{
    QSet<QString> seen;
    int clashes = 0;
    for (const ImportedEntry& e : source.entries) {
        const QString key = store::DateKey(e.date);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        if (store::FindEntry(rs, key))
            ++clashes;
    }
    return clashes;
}

ImportSummary ImportIntoDiary(store::Database& database, store::Recordset& rs, const ImportSource& source,
                              ClashRule rule, const QString& stamp, const QFont& font, const ImportProgress& progress)
{
    ImportSummary summary;
    summary.problems = source.problems;
    const std::map<QString, DayText> entries = byDate(source, font);
    const int total = int(entries.size());
    int done = 0;
    try {
        database.Execute(QStringLiteral("BEGIN IMMEDIATE"));
        try {
            for (const auto& [key, day] : entries) {
                if (progress && !progress(done, total)) {
                    summary.failure = QCoreApplication::translate("ImportSummary",
                                                                  "The import was cancelled; the diary is unchanged.");
                    break;
                }
                ++done;
                if (!store::FindEntry(rs, key)) {
                    store::WriteEntry(rs, key, day.rtf, day.color, stamp);
                    summary.addedKeys << key;
                    ++summary.imported;
                } else if (rule == ClashRule::Skip) {
                    ++summary.skipped;
                    continue;
                } else {
                    const int kept = rs.Field(store::DiaryField::Color).value_or(QVariant(0)).toInt();
                    // The entry keeps its colour unless the source marked the day.
                    const int color = day.color != 0 ? day.color : kept;
                    const QString text = rule == ClashRule::Append
                                             ? joinEntries(rs.FieldText(store::DiaryField::Text), day.rtf, true, font)
                                             : day.rtf;
                    store::WriteEntry(rs, key, text, color, stamp);
                    ++(rule == ClashRule::Append ? summary.appended : summary.replaced);
                }
                summary.changedKeys << key;
            }
            if (summary.failure.isEmpty()) {
                appendNotes(database, source.notes, font);
                summary.notes = int(source.notes.size());
                summary.conversions = source.conversions;
                if (progress)
                    progress(total, total);
                database.Execute(QStringLiteral("COMMIT"));
            }
        } catch (const store::DbError& e) {
            //: %1 is the database's description of the error
            summary.failure =
                QCoreApplication::translate("ImportSummary", "The import failed and the diary is unchanged: %1")
                    .arg(e.description());
        }
        if (!summary.failure.isEmpty())
            database.Execute(QStringLiteral("ROLLBACK"));
    } catch (const store::DbError& e) {
        if (summary.failure.isEmpty())
            //: %1 is the database's description of the error
            summary.failure =
                QCoreApplication::translate("ImportSummary", "The import failed: %1").arg(e.description());
    }
    if (!summary.failure.isEmpty()) {
        summary.imported = summary.appended = summary.replaced = summary.skipped = summary.notes = 0;
        summary.conversions = {};
        summary.addedKeys.clear();
        summary.changedKeys.clear();
    }
    return summary;
}

ImportSummary NothingImported(const ImportSource& source)
{
    ImportSummary summary;
    summary.problems = source.problems;
    return summary;
}

QString SummaryText(const ImportSummary& summary)
{
    QStringList lines;
    if (!summary.failure.isEmpty())
        lines << summary.failure;
    else
        lines << QCoreApplication::translate("ImportSummary", "Imported: %1").arg(summary.imported)
              //: How many imported texts were added below an existing entry of their date
              << QCoreApplication::translate("ImportSummary", "Appended: %1").arg(summary.appended)
              //: How many existing entries an imported text took the place of
              << QCoreApplication::translate("ImportSummary", "Replaced: %1").arg(summary.replaced)
              //: How many imported dates were left out because they already had an entry
              << QCoreApplication::translate("ImportSummary", "Skipped: %1").arg(summary.skipped);
    for (const bool losses : {false, true}) {
        QStringList kinds;
        for (int k = 0; k < ConversionKinds; ++k) {
            const auto kind = Conversion(k);
            if (IsLoss(kind) == losses && summary.conversions.count(kind) > 0)
                kinds << QStringLiteral("  ") + ConversionLine(kind, summary.conversions.count(kind));
        }
        if (!kinds.isEmpty())
            lines << (losses ? QCoreApplication::translate("ImportSummary", "Not carried over as it was:")
                             : QCoreApplication::translate("ImportSummary", "Converted:"))
                  << kinds;
    }
    if (!summary.problems.isEmpty()) {
        //: A heading over the files that could not be read; %1 is how many
        lines << QCoreApplication::translate("ImportSummary", "Not imported (%1):").arg(summary.problems.size());
        for (const ImportProblem& p : summary.problems)
            lines << QStringLiteral("  %1: %2").arg(p.file, p.why);
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace velk::import
