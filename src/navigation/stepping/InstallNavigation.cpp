/*
 * Gives the window a NavigationBar and an EntryTree, each only if it holds none of that type yet,
 * so repeated calls add nothing.
 */
#include "navigation/stepping/InstallNavigation.h"

#include "navigation/entrytree/EntryTree.h"
#include "navigation/stepping/NavigationBar.h"
#include "shell/frmMain.h"

namespace velk {

void installNavigation(DiaryGlobals& g, frmMain& f)
{
    if (!f.part<NavigationBar>())
        f.addPart(new NavigationBar(f, g));
    if (!f.part<EntryTree>())
        f.addPart(new EntryTree(f, g));
}

}  // namespace velk
