#include "controls/TreeView.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>

namespace velk {

namespace {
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
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
        emit NodeClick(item);
    });
}

QTreeWidgetItem* TreeView::addNode(const QString& parentKey, const QString& key, const QString& text)
{
    if (key.isEmpty() || m_keys.contains(key))
        return nullptr;
    QTreeWidgetItem* item = nullptr;
    if (parentKey.isEmpty()) {
        item = new QTreeWidgetItem(this);
    } else {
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
    const int textMargin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    // A character's width to spare: the platform's style may pad an item a little more.
    return 2 * frameWidth() + verticalScrollBar()->sizeHint().width() + indentation() * (depth + 1)
        + fontMetrics().horizontalAdvance(text) + 2 * textMargin + fontMetrics().averageCharWidth();
}

QTreeWidgetItem* TreeView::node(const QString& key) const
{
    return m_keys.value(key);
}

QString TreeView::key(const QTreeWidgetItem* node)
{
    return node ? node->data(0, KeyRole).toString() : QString();
}

void TreeView::forget(QTreeWidgetItem* item)
{
    for (int i = 0; i < item->childCount(); ++i)
        forget(item->child(i));
    m_keys.remove(key(item));
    if (item == m_dropHighlight)
        m_dropHighlight = nullptr;
}

bool TreeView::removeNode(const QString& key)
{
    QTreeWidgetItem* item = m_keys.value(key);
    if (!item)
        return false;
    forget(item);
    delete item;
    return true;
}

void TreeView::clearNodes()
{
    m_keys.clear();
    m_dropHighlight = nullptr;
    clear();
}

int TreeView::nodeCount() const
{
    return int(m_keys.size());
}

void TreeView::setDropHighlight(QTreeWidgetItem* node)
{
    if (m_dropHighlight) {
        m_dropHighlight->setData(0, Qt::BackgroundRole, QVariant());
        m_dropHighlight->setData(0, Qt::ForegroundRole, QVariant());
    }
    m_dropHighlight = node;
    if (node) {
        node->setData(0, Qt::BackgroundRole, palette().brush(QPalette::Active, QPalette::Highlight));
        node->setData(0, Qt::ForegroundRole, palette().brush(QPalette::Active, QPalette::HighlightedText));
    }
}

void TreeView::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton)
        emit RightMouseUp(event->globalPosition().toPoint());
}

void TreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit DblClick();
}

}  // namespace velk
