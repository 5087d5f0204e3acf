/*
 * Runs the import command from start to finish. It asks for a format and a source, reads the
 * source under a wait cursor, and stops with a summary if nothing was found. It saves the entry on
 * show, asks how to treat dates that already have an entry, and imports with a progress dialog the
 * user can cancel. Afterwards it reloads the entry tree, the calendar and the entry on show if
 * anything changed, and shows the summary.
 */
#include "import/ui/ImportCommands.h"

#include "import/DiaryImport.h"
#include "import/Sources.h"
#include "import/ui/frmImport.h"
#include "platform/Clock.h"
#include "window/DiaryGlobals.h"
#include "window/MenuIndex.h"
#include "window/frmMain.h"

#include <QApplication>
#include <QProgressDialog>

namespace velk {

ImportCommands::ImportCommands(frmMain& form, DiaryGlobals& globals) : w(form), g(globals)
{
    setObjectName(QStringLiteral("ImportCommands"));
    frmMain::onClick(w.mnuFileItem[FileItem::Import], this, [this] { ImportCommand(); });
}

void ImportCommands::ImportCommand()
{
    // Needs an open diary with its database and recordset, and not the notes page.
    if (g.DiaryPath.isEmpty() || !g.DiaryDatabase || !g.DiaryRecordset || g.inNotepadMode())
        return;
    frmImport dialog(g, &w);
    if (g.ui.exec(dialog) != QDialog::Accepted || dialog.source().isEmpty())
        return;

    // The same base font is passed to both the reader and the import.
    const QFont font = w.MainText1->baseFont();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const import::ImportSource source =
        import::ReadImportSource(dialog.format(), dialog.source(), import::ImportLimits(), font);
    QApplication::restoreOverrideCursor();
    if (source.entries.isEmpty() && source.notes.isEmpty()) {
        g.msg(
            tr("Nothing was imported.") + QStringLiteral("\n\n") + import::SummaryText(import::NothingImported(source)),
            MsgButtons::Ok, source.problems.isEmpty() ? MsgIcon::Information : MsgIcon::Exclamation);
        return;
    }

    // The entry on show goes in first: the import may append to it, and a save after
    // the import would otherwise write the old text over the new.
    g.SaveEntry();
    store::Recordset& rs = *g.DiaryRecordset;
    import::ClashRule rule = import::ClashRule::Append;
    try {
        const int clashes = import::CountClashes(rs, source);
        if (clashes > 0) {
            frmImportClash question(clashes, &w);
            if (g.ui.exec(question) != QDialog::Accepted)
                return;
            rule = question.rule();
        }
    } catch (const store::DbError& e) {
        //: %1 is the database's description of the error
        g.msg(tr("The import failed: %1").arg(e.description()), MsgButtons::Ok, MsgIcon::Critical);
        return;
    }

    // The import may change the maximum through the callback. Returning false from the callback
    // asks the import to stop once the user cancels.
    QProgressDialog progress(tr("Importing entries..."), tr("Cancel"), 0, int(source.entries.size()), &w);
    progress.setObjectName(QStringLiteral("ImportProgress"));
    progress.setWindowTitle(tr("Import"));
    progress.setWindowModality(Qt::WindowModal);
    // The dialog appears only if the import runs longer than half a second.
    progress.setMinimumDuration(500);
    const import::ImportSummary summary = import::ImportIntoDiary(
        *g.DiaryDatabase, rs, source, rule, g.clock.shortDate(g.clock.today()), font, [&progress](int done, int total) {
            progress.setMaximum(total);
            progress.setValue(done);
            return !progress.wasCanceled();
        });
    progress.reset();

    // Reloading happens only when entries or notes changed, so a cancelled or skipped import
    // leaves the view alone.
    if (!summary.changedKeys.isEmpty() || summary.notes > 0) {
        emit g.entriesChanged();
        g.BuildEntryTree();
        g.RefreshCalendar();
        g.LoadEntry();
    }
    // Critical when the import failed, Exclamation when some files had problems, otherwise
    // Information; the "complete" line is left out when it failed.
    g.msg((summary.failure.isEmpty() ? tr("The import is complete.") + QStringLiteral("\n\n") : QString()) +
              import::SummaryText(summary),
          MsgButtons::Ok,
          !summary.failure.isEmpty()   ? MsgIcon::Critical
          : summary.problems.isEmpty() ? MsgIcon::Information
                                       : MsgIcon::Exclamation);
}

}  // namespace velk
