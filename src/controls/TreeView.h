#pragma once
// The entry tree control: a QTreeWidget whose nodes carry unique text keys ("root",
// "NotePad", "y1998", "y1998-March", "1998/03/05"), with the tree control's second,
// independent highlight for a drop target (which node stands for the entry on show).
#include <QTreeWidget>

namespace velk {

class TreeView : public QTreeWidget {
    Q_OBJECT
public:
    explicit TreeView(QWidget* parent = nullptr);

    // Adds a node as the last child of the node keyed parentKey (a top-level node when
    // parentKey is empty). Returns nullptr, adding nothing, when the key is already in
    // the tree or the parent does not exist.
    QTreeWidgetItem* addNode(const QString& parentKey, const QString& key, const QString& text);
    QTreeWidgetItem* node(const QString& key) const;
    static QString key(const QTreeWidgetItem* node);
    // Removes the node (and its children); false when there is no such node.
    bool removeNode(const QString& key);
    // Removes every node.
    void clearNodes();
    int nodeCount() const;

    // The width the tree needs to show text whole on a node `depth` levels below the
    // top (the root is depth 0), with its vertical scroll bar.
    int widthFor(const QString& text, int depth) const;

    // The drop highlight: at most one node; nullptr clears it.
    void setDropHighlight(QTreeWidgetItem* node);
    QTreeWidgetItem* dropHighlight() const { return m_dropHighlight; }

signals:
    // A node was clicked.
    void NodeClick(QTreeWidgetItem* node);
    // The right button was released over the tree (global position).
    void RightMouseUp(const QPoint& globalPos);
    // The tree was double-clicked: the start of a drag of the tree itself.
    void DblClick();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void forget(QTreeWidgetItem* item);
    QHash<QString, QTreeWidgetItem*> m_keys;
    QTreeWidgetItem* m_dropHighlight = nullptr;
};

}  // namespace velk
