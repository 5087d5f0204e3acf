// Filling the entry tree from the open diary when it is opened.
#include "navigation/EntryNodeKeys.h"
#include "navigation/ui/EntryTreeNodes.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"
#include "store/diary/DiaryEntries.h"
#include "store/diary/DiaryFile.h"

namespace velk {

namespace {

// Takes the root node out of the tree control for as long as it lives: nodes added under
// it then cost the control nothing, where each one would otherwise be announced to the
// view on its own (a diary of twenty years has more than seven thousand). The nodes keep
// their keys throughout; the root goes back, expanded, however the filling ends.
class DetachedRoot {
public:
    DetachedRoot(TreeView& tree, QTreeWidgetItem* root) : m_tree(tree), m_root(root)
    {
        m_index = m_tree.indexOfTopLevelItem(m_root);
        if (m_index >= 0)
            m_tree.takeTopLevelItem(m_index);
    }
    ~DetachedRoot()
    {
        if (m_index < 0)
            return;
        m_tree.insertTopLevelItem(m_index, m_root);
        m_root->setExpanded(true);
    }
    DetachedRoot(const DetachedRoot&) = delete;
    DetachedRoot& operator=(const DetachedRoot&) = delete;

private:
    TreeView& m_tree;
    QTreeWidgetItem* m_root;
    int m_index = -1;
};

}  // namespace

void DiaryGlobals::BuildEntryTree()
{
    if (!main)
        return;
    TreeView& tree = *main->TreeView1;
    tree.clearNodes();
    QTreeWidgetItem* root = tree.addNode(QString(), RootNodeKey, DiaryFileName);
    tree.addNode(RootNodeKey, NotePadNodeKey, NotePadNodeKey);
    DetachedRoot detached(tree, root);  // expands the root when it goes back

    if (!DiaryRecordset || !DiaryDatabase)
        return;
    DiaryRecordset->SetIndex(store::DateIndex);
    for (const QString& key : store::DiaryDateKeys(*DiaryDatabase))
        AddEntryNode(*this, key);
}

}  // namespace velk
