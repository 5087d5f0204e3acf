/*
 * Connects View > Options to a modal options dialog that lives only for the call and is run
 * through g.ui.exec with the main window as parent.
 */
#include "preferences/ui/OptionsCommand.h"

#include "preferences/ui/frmOpt.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"

#include <QAction>

namespace velk {

OptionsCommand::OptionsCommand(frmMain& form, DiaryGlobals& globals) : f(form), g(globals)
{
    frmMain::onClick(f.mnuViewItem[ViewItem::Options], this, [this] { ShowOptions(); });
}

void OptionsCommand::ShowOptions()
{
    frmOpt dialog(g, &f);
    g.ui.exec(dialog);
}

}  // namespace velk
