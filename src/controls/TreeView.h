#pragma once
// The entry tree control: a QTreeWidget whose nodes carry unique text keys ("root",
// "NotePad", "y1998", "y1998-March", "1998/03/05"), with the tree control's second,
// independent highlight for a drop target (which node stands for the entry on show).
#include <QTreeWidget>

#include <functional>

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
    // Removes every node (and a fill still pending).
    void clearNodes();
    int nodeCount() const;

    // Nodes that may come later than they are known: every node is removed now and `fill`
    // adds them the first time they are needed (a node is looked up, added or removed, the
    // highlight is asked for, the tree is shown) or when fillNow() is called. A tree of
    // thousands of nodes that nobody looks at then costs nothing while the window opens.
    void setPendingFill(std::function<void()> fill);
    void fillNow();
    bool fillPending() const { return bool(m_pendingFill); }
    // Makes the node keyed key current and gives it the drop highlight; false when there is
    // no such node (the highlight is then left as it was). While the fill is pending this is
    // remembered and done once the nodes are there (true).
    bool highlightNode(const QString& key);

    // The width the tree needs to show text whole on a node `depth` levels below the
    // top (the root is depth 0), with its vertical scroll bar.
    int widthFor(const QString& text, int depth) const;

    // The drop highlight: at most one node; nullptr clears it.
    void setDropHighlight(QTreeWidgetItem* node);
    QTreeWidgetItem* dropHighlight() const;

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
    void showEvent(QShowEvent* event) override;

private:
    void forget(QTreeWidgetItem* item);
    void fillIfPending() const { const_cast<TreeView*>(this)->fillNow(); }
    QHash<QString, QTreeWidgetItem*> m_keys;
    QTreeWidgetItem* m_dropHighlight = nullptr;
    std::function<void()> m_pendingFill;
    // What highlightNode and setDropHighlight asked for while the fill was pending.
    QString m_pendingCurrent;
    QString m_pendingHighlight;
};

}  // namespace velk
