/*
 * Keeps a one-column QTreeWidget in step with a hash from text key to item, so nodes are added,
 * found and removed by key. setPendingFill clears everything and stores a callback; it runs on the
 * first lookup, add, remove, count or drop-highlight query, when the tree is shown, or on fillNow,
 * which then applies the current node and highlight that highlightNode remembered meanwhile. The
 * drop highlight is one item coloured through its background and foreground roles, apart from the
 * selection, and forget clears that pointer when its item goes.
 */
#include "controls/TreeView.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>

#include <utility>

namespace velk {

namespace {
// Item data role in column 0 holding the node's key, read back by key().
constexpr int KeyRole = Qt::UserRole + 1;
}

TreeView::TreeView(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("TreeView1"));
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    // The tree is narrow (about an inch): small steps, and names that do not fit end in
    // an ellipsis rather than bringing up a scroll bar.
    setIndentation(12);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideRight);
    header()->setStretchLastSection(true);
    header()->setMinimumSectionSize(1);
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) { emit NodeClick(item); });
}

QTreeWidgetItem* TreeView::addNode(const QString& parentKey, const QString& key, const QString& text)
{
    // The pending fill calls addNode itself; that does not start it again because fillNow has
    // already taken the callback.
    fillIfPending();
    if (key.isEmpty() || m_keys.contains(key))
        return nullptr;
    QTreeWidgetItem* item = nullptr;
    if (parentKey.isEmpty()) {
        item = new QTreeWidgetItem(this);
    } else {
        // An unknown parentKey adds nothing.
        QTreeWidgetItem* parent = m_keys.value(parentKey);
        if (!parent)
            return nullptr;
        item = new QTreeWidgetItem(parent);
    }
    item->setText(0, text);
    item->setData(0, KeyRole, key);
    m_keys.insert(key, item);
    return item;
}

int TreeView::widthFor(const QString& text, int depth) const
{
    // Example: frame 1, scroll bar 16, indentation 12, depth 2, text 60, margin 2 + 1 = 3, average
    // character 7 give 2 + 16 + 36 + 60 + 6 + 7 = 127 pixels.
    const int textMargin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    // A character's width to spare: the platform's style may pad an item a little more.
    return 2 * frameWidth() + verticalScrollBar()->sizeHint().width() + indentation() * (depth + 1) +
           fontMetrics().horizontalAdvance(text) + 2 * textMargin + fontMetrics().averageCharWidth();
}

QTreeWidgetItem* TreeView::node(const QString& key) const
{
    fillIfPending();
    return m_keys.value(key);
}

QString TreeView::key(const QTreeWidgetItem* node)
{
    return node ? node->data(0, KeyRole).toString() : QString();
}

void TreeView::forget(QTreeWidgetItem* item)
{
    // Depth-first, so every descendant's key leaves the hash before removeNode deletes the item,
    // which takes its children with it.
    for (int i = 0; i < item->childCount(); ++i)
        forget(item->child(i));
    m_keys.remove(key(item));
    if (item == m_dropHighlight)
        m_dropHighlight = nullptr;
}

bool TreeView::removeNode(const QString& key)
{
    fillIfPending();
    QTreeWidgetItem* item = m_keys.value(key);
    if (!item)
        return false;
    forget(item);
    delete item;
    return true;
}

void TreeView::clearNodes()
{
    // The pending fill is dropped, not run, and the hash and highlight pointer are emptied before
    // clear() deletes the items, so neither keeps a deleted item.
    m_pendingFill = nullptr;
    m_pendingCurrent.clear();
    m_pendingHighlight.clear();
    m_keys.clear();
    m_dropHighlight = nullptr;
    clear();
}

int TreeView::nodeCount() const
{
    fillIfPending();
    return int(m_keys.size());
}

void TreeView::setPendingFill(std::function<void()> fill)
{
    clearNodes();
    m_pendingFill = std::move(fill);
}

void TreeView::fillNow()
{
    if (!m_pendingFill)
        return;
    // Taken first: the fill adds its nodes through addNode, which must not start it again.
    const std::function<void()> fill = std::exchange(m_pendingFill, nullptr);
    // A remembered key that the fill did not add is ignored.
    const QString current = std::exchange(m_pendingCurrent, QString());
    const QString highlight = std::exchange(m_pendingHighlight, QString());
    fill();
    if (QTreeWidgetItem* item = m_keys.value(current))
        setCurrentItem(item);
    if (QTreeWidgetItem* item = m_keys.value(highlight))
        setDropHighlight(item);
}

bool TreeView::highlightNode(const QString& key)
{
    // Nothing can be looked up yet, so true is returned even if the fill never adds that key.
    if (m_pendingFill) {
        m_pendingCurrent = key;
        m_pendingHighlight = key;
        return true;
    }
    QTreeWidgetItem* item = m_keys.value(key);
    if (!item)
        return false;
    setCurrentItem(item);
    setDropHighlight(item);
    return true;
}

QTreeWidgetItem* TreeView::dropHighlight() const
{
    fillIfPending();
    return m_dropHighlight;
}

void TreeView::setDropHighlight(QTreeWidgetItem* node)
{
    // A node can only be had once the fill has run; clearing may wait for it.
    m_pendingHighlight.clear();
    if (m_dropHighlight) {
        // An invalid QVariant brings back the view's own colours for the previous node.
        m_dropHighlight->setData(0, Qt::BackgroundRole, QVariant());
        m_dropHighlight->setData(0, Qt::ForegroundRole, QVariant());
    }
    m_dropHighlight = node;
    if (node) {
        // The Active colour group is used so the highlight looks the same whether or not the tree
        // has focus.
        node->setData(0, Qt::BackgroundRole, palette().brush(QPalette::Active, QPalette::Highlight));
        node->setData(0, Qt::ForegroundRole, palette().brush(QPalette::Active, QPalette::HighlightedText));
    }
}

void TreeView::mouseReleaseEvent(QMouseEvent* event)
{
    // The base handler runs first, so the selection has changed before RightMouseUp goes out.
    QTreeWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton)
        emit RightMouseUp(event->globalPosition().toPoint());
}

void TreeView::showEvent(QShowEvent* event)
{
    // Filled before the base show handling, so the first paint already has every node.
    fillNow();  // a tree on screen shows every node
    QTreeWidget::showEvent(event);
}

void TreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit DblClick();
}

}  // namespace velk
