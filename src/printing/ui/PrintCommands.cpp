/*
 * Connects the File menu's print item to the print dialog, run modally over the main window's
 * editor.
 */
#include "printing/ui/PrintCommands.h"

#include "printing/ui/frmPrint.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"

#include <QAction>

namespace velk {

PrintCommands::PrintCommands(frmMain& form, DiaryGlobals& globals) : w(form), g(globals)
{
    setObjectName(QStringLiteral("PrintCommands"));
    frmMain::onClick(w.mnuFileItem[FileItem::Print], this, [this] { PrintCommand(); });
}

void PrintCommands::PrintCommand()
{
    if (g.DiaryPath.isEmpty() || !g.DiaryDatabase || g.inNotepadMode())
        return;
    // The dialog lives on the stack and is gone once its modal run returns.
    frmPrint dialog(g, *w.MainText1, &w);
    g.ui.exec(dialog);
}

}  // namespace velk
