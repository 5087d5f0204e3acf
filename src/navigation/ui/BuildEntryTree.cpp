// Filling the entry tree from the open diary when it is opened, or as soon as it is
// needed after that.
#include "navigation/EntryNodeKeys.h"
#include "navigation/ui/EntryTreeNodes.h"
#include "window/AfterFirstPaint.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"
#include "store/diary/DiaryEntries.h"
#include "store/diary/DiaryFile.h"

#include <QCoreApplication>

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
    // The dates are read now, so that a diary whose entries cannot be listed fails its
    // open as before; the nodes, most of the work, wait until the tree is first needed
    // (the tree is hidden by default) or the window has painted.
    QStringList keys;
    if (DiaryRecordset && DiaryDatabase) {
        DiaryRecordset->SetIndex(store::DateIndex);
        keys = store::DiaryDateKeys(*DiaryDatabase);
    }
    tree.setPendingFill([this, &tree, name = DiaryFileName, keys = std::move(keys)] {
        QTreeWidgetItem* root = tree.addNode(QString(), RootNodeKey, name);
        //: The entry tree's node of the diary's page of common notes
        tree.addNode(RootNodeKey, NotePadNodeKey, QCoreApplication::translate("velk::EntryTree", "NotePad"));
        DetachedRoot detached(tree, root);  // expands the root when it goes back
        for (const QString& key : keys)
            AddEntryNode(*this, key);
    });
    if (tree.isVisible())
        tree.fillNow();
    else
        RunAfterFirstPaint(*main, [&tree] { tree.fillNow(); });
}

}  // namespace velk
