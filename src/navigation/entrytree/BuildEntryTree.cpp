// Filling the entry tree from the open diary when it is opened.
#include "navigation/tree/EntryNodeKeys.h"
#include "navigation/tree/EntryTreeNodes.h"
#include "shell/DiaryGlobals.h"
#include "shell/frmMain.h"

namespace velk {

namespace {
const QString DateIndex = QStringLiteral("DateIndex");
}

void DiaryGlobals::BuildEntryTree()
{
    if (!main)
        return;
    TreeView* tree = main->TreeView1;
    // One repaint at the end instead of one per node: a diary of twenty years has more
    // than seven thousand entries.
    const bool updates = tree->updatesEnabled();
    tree->setUpdatesEnabled(false);
    struct Restore {
        TreeView* tree;
        bool updates;
        ~Restore() { tree->setUpdatesEnabled(updates); }
    } restore{tree, updates};

    tree->clearNodes();
    tree->addNode(QString(), RootNodeKey, DiaryFileName);
    tree->addNode(RootNodeKey, NotePadNodeKey, NotePadNodeKey);
    tree->node(RootNodeKey)->setExpanded(true);

    if (!DiaryRecordset)
        return;
    store::Recordset& rs = *DiaryRecordset;
    rs.SetIndex(DateIndex);
    if (rs.RecordCount() < 1)
        return;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        AddEntryNode(*this);
}

}  // namespace velk
