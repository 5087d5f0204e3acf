// The parts of the main window: each subsystem's handlers, made once the controls exist.
// A part connects itself to the controls it serves; the window owns it.
#include "shell/frmMain.h"

#include "editor/InstallEditing.h"
#include "navigation/layout/ViewToggles.h"
#include "navigation/stepping/InstallNavigation.h"
#include "shell/MainLifecycle.h"

namespace velk {

void frmMain::assembleParts()
{
    addPart(new ViewToggles(*this, g));
    addPart(new MainLifecycle(*this, g));
    installNavigation(g, *this);
    installEditing(g, *this);
}

}  // namespace velk
