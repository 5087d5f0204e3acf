// Stand-in for the entry tree's filling until navigation/tree provides
// DiaryGlobals::BuildEntryTree: opening a diary then starts from an empty tree.
// Delete this file (and its line in store/files/CMakeLists.txt) when the real one lands.
#include "shell/DiaryGlobals.h"
#include "shell/frmMain.h"

namespace velk {

void DiaryGlobals::BuildEntryTree()
{
    if (main)
        main->TreeView1->clearNodes();
}

}  // namespace velk
