/*
 * Binds File ▸ Export to a modal frmExport over the main editor's text, and reports a written
 * export through the main window.
 */
#include "export/ui/ExportCommands.h"

#include "export/ui/frmExport.h"
#include "window/DiaryGlobals.h"
#include "window/MenuIndex.h"
#include "window/frmMain.h"

namespace velk {

ExportCommands::ExportCommands(frmMain& form, DiaryGlobals& globals) : w(form), g(globals)
{
    setObjectName(QStringLiteral("ExportCommands"));
    frmMain::onClick(w.mnuFileItem[FileItem::Export], this, [this] { ExportCommand(); });
}

void ExportCommands::ExportCommand()
{
    if (g.DiaryPath.isEmpty() || !g.DiaryDatabase)
        return;
    frmExport dialog(g, *w.MainText1, &w);
    g.ui.exec(dialog);
    // A cancelled or failed export shows nothing here; frmExport has already reported a failure
    // itself.
    if (dialog.lastResult().outcome == exporting::ExportOutcome::Written)
        w.showDone(exporting::exportSummary(dialog.lastResult(), dialog.lastTarget()));
}

}  // namespace velk
