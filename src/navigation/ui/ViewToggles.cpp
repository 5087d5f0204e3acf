#include "navigation/ui/ViewToggles.h"

#include "navigation/ui/frmCal.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"

#include <QAction>
#include <QDrag>
#include <QDropEvent>
#include <QFrame>
#include <QMimeData>

namespace velk {

ViewToggles::ViewToggles(frmMain& window, DiaryGlobals& globals) : f(window), g(globals)
{
    setObjectName(QStringLiteral("ViewToggles"));
    for (int i = ViewItem::Toolbar; i <= ViewItem::TreeView; ++i)
        if (i != ViewItem::Calendar)
            frmMain::onClick(f.mnuViewItem[i], this, [this, i] { mnuViewItem_Click(i); });
    // The calendar's item holds the choice: its own check mark, however it changes,
    // shows or hides the window.
    connect(f.mnuViewItem[ViewItem::Calendar], &QAction::toggled, this, [this](bool on) { FollowCalendarItem(g, on); });

    connect(f.TreeView1, &TreeView::DblClick, this, &ViewToggles::startTreeDrag);
    f.client()->setAcceptDrops(true);
    f.client()->installEventFilter(this);
    f.MainText1->viewport()->installEventFilter(this);
}

QString ViewToggles::treeDragFormat()
{
    return QStringLiteral("application/x-velkdiary-treeview");
}

void ViewToggles::mnuViewItem_Click(int Index)
{
    if (Index >= ViewItem::Toolbar && Index <= ViewItem::StatusBar)
        ToggleBar(Index);
    else if (Index == ViewItem::Calendar)
        ToggleCalendar(g);
    else if (Index == ViewItem::TreeView)
        ToggleTree();
}

void ViewToggles::ToggleBar(int Index)
{
    // The check mark is the bar's state: checked means shown.
    QAction* item = f.mnuViewItem[Index];
    item->setChecked(!item->isChecked());
    f.placeControls();
}

void ViewToggles::ToggleTree()
{
    f.Toolbar3->setValue(QStringLiteral("viewtree"), g.ViewTree == 0 ? 1 : 0);
    QAction* item = f.mnuViewItem[ViewItem::TreeView];
    item->setChecked(!item->isChecked());
    g.ViewTree = qint16(1 - g.ViewTree);
    f.TreeView1->setVisible(g.ViewTree != 0);
    f.placeControls();
}

void ViewToggles::TreeDrop(int xTwips)
{
    const int treeLeft = layout::treeLeftAfterDrop(g.TreeLeft != 0, xTwips, f.innerWidthTwips());
    if (treeLeft < 0)
        return;
    g.TreeLeft = qint16(treeLeft);
    f.placeControls();
}

void ViewToggles::startTreeDrag()
{
    auto* drag = new QDrag(f.TreeView1);
    auto* mime = new QMimeData;
    mime->setData(treeDragFormat(), QByteArray("TreeView1"));
    drag->setMimeData(mime);
    drag->setPixmap(f.TreeView1->grab().scaledToWidth(std::max(1, f.TreeView1->width() / 2)));
    drag->exec(Qt::MoveAction);
}

bool ViewToggles::eventFilter(QObject* watched, QEvent* event)
{
    // The tree may be dropped on the window's free area or on the editor; anything else
    // dragged there is left to the control.
    const bool onClient = watched == f.client();
    const bool onEditor = watched == f.MainText1->viewport();
    if (!onClient && !onEditor)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* e = static_cast<QDragMoveEvent*>(event);
        if (!e->mimeData() || !e->mimeData()->hasFormat(treeDragFormat()))
            return false;
        e->setDropAction(Qt::MoveAction);
        e->accept();
        return true;
    }
    case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(event);
        if (!e->mimeData() || !e->mimeData()->hasFormat(treeDragFormat()))
            return false;
        // Measured in the inner area whichever control took the drop, so the middle of
        // the window is the same line for both.
        auto* target = static_cast<QWidget*>(watched);
        const QPoint inInner = target->mapTo(f.client(), e->position().toPoint());
        e->setDropAction(Qt::MoveAction);
        e->accept();
        TreeDrop(f.toTwipsX(inInner.x()));
        return true;
    }
    default: return false;
    }
}

}  // namespace velk
