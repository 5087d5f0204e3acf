/*
 * Connects the View menu and dragging the tree to the main window's layout. Items 0..3 flip a
 * bar's check mark, 4 goes to ToggleCalendar, and 5 toggles the tree. Each change and each resize
 * ends in applyLayout, which feeds the check marks, ViewTree and TreeLeft to computeLayout and
 * converts its twip rectangles to pixels. A double-click starts a tree drag in a private format,
 * and the event filter on the client area and the editor's viewport turns the drop into a new
 * TreeLeft.
 */
#include "navigation/layout/ViewToggles.h"

#include "navigation/calendar/frmCal.h"
#include "shell/DiaryGlobals.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QDrag>
#include <QDropEvent>
#include <QFrame>
#include <QMimeData>

namespace velk {

ViewToggles::ViewToggles(frmMain& window, DiaryGlobals& globals) : QObject(&window), f(window), g(globals)
{
    setObjectName(QStringLiteral("ViewToggles"));
    for (int i : {0, 1, 2, 3, 4, 5})
        frmMain::onClick(f.mnuViewItem[i], this, [this, i] { mnuViewItem_Click(i); });
    f.resizeHandler = [this] { LayoutEditor(); };

    connect(f.TreeView1, &TreeView::DblClick, this, &ViewToggles::startTreeDrag);
    // Both the client area and the editor's viewport are filtered, so a tree dropped on either
    // reaches eventFilter.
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
    if (Index >= 0 && Index <= 3)
        ToggleBar(Index);
    else if (Index == 4)
        ToggleCalendar(g);
    else if (Index == 5)
        ToggleTree();
}

void ViewToggles::ToggleBar(int Index)
{
    // The check mark is the bar's state: checked means shown.
    QAction* item = f.mnuViewItem[Index];
    item->setChecked(!item->isChecked());
    applyLayout();
}

void ViewToggles::ToggleTree()
{
    // The button is given the new state, computed before ViewTree flips; 1 - ViewTree expects
    // ViewTree to hold 0 or 1.
    f.Toolbar3->setValue(QStringLiteral("viewtree"), g.ViewTree == 0 ? 1 : 0);
    f.mnuViewItem[5]->setChecked(!f.mnuViewItem[5]->isChecked());
    g.ViewTree = qint16(1 - g.ViewTree);
    f.TreeView1->setVisible(g.ViewTree != 0);
    LayoutEditor();
}

void ViewToggles::LayoutEditor()
{
    applyLayout();
}

layout::LayoutInput ViewToggles::currentInput() const
{
    layout::LayoutInput in;
    in.innerWidth = f.innerWidthTwips();
    in.innerHeight = f.innerHeightTwips();
    in.toolbar = f.mnuViewItem[0]->isChecked();
    in.formatBar = f.mnuViewItem[1]->isChecked();
    in.navBar = f.mnuViewItem[2]->isChecked();
    in.statusBar = f.mnuViewItem[3]->isChecked();
    // The status bar's pixel height goes in as twips, the unit computeLayout works in.
    in.statusBarHeight = f.toTwipsY(f.StatusBar1->sizeHint().height());
    in.viewTree = g.ViewTree != 0;
    in.treeLeft = g.TreeLeft != 0;
    return in;
}

void ViewToggles::applyLayout()
{
    const layout::LayoutInput in = currentInput();
    const layout::MainLayout out = layout::computeLayout(in);

    // Edges are converted rather than sizes, so neighbouring controls meet exactly.
    auto place = [this](QWidget* w, const layout::TwipRect& r) {
        const int x1 = f.toPixelsX(r.left), x2 = f.toPixelsX(r.left + r.width);
        const int y1 = f.toPixelsY(r.top), y2 = f.toPixelsY(r.top + r.height);
        w->setGeometry(x1, y1, x2 - x1, y2 - y1);
    };

    const int innerWidthPx = f.client()->width();
    f.Line1->setGeometry(0, f.toPixelsY(layout::RuleTop), innerWidthPx, 1);
    f.Line2->setGeometry(0, f.toPixelsY(layout::RuleTop + 15), innerWidthPx, 1);

    // The strips keep their widths, but never cut their bar short.
    const struct {
        QWidget* strip;
        ToolBar* bar;
        const layout::TwipRect& rect;
        bool shown;
    } strips[] = {{f.Picture1, f.Toolbar1, out.picture1, in.toolbar},
                  {f.Picture2, f.Toolbar2, out.picture2, in.formatBar},
                  {f.Picture3, f.Toolbar3, out.picture3, in.navBar}};
    for (const auto& s : strips) {
        place(s.strip, s.rect);
        const int barWidth = std::max(s.strip->width(), s.bar->sizeHint().width());
        // Only the width changes here, so the strip keeps the left, top and height that place()
        // gave it.
        s.strip->resize(barWidth, s.strip->height());
        // Each bar starts 15 twips down its strip and fills the rest of its height.
        const int barTop = f.toPixelsY(15);
        s.bar->setGeometry(0, barTop, barWidth, s.strip->height() - barTop);
        // Hidden strips are still placed, so they reappear in position when their item is checked
        // again.
        s.strip->setVisible(s.shown);
    }

    place(f.MainText1, out.editor);
    f.MainText1->setRightMargin(out.rightMargin);
    place(f.TreeView1, out.tree);
    f.TreeView1->setVisible(in.viewTree);
    f.TreeView1->raise();

    const int statusHeight = f.StatusBar1->sizeHint().height();
    // The status bar is set directly in pixels at the client's bottom edge; the layout only learns
    // its height.
    f.StatusBar1->setGeometry(0, f.client()->height() - statusHeight, innerWidthPx, statusHeight);
    f.StatusBar1->setVisible(in.statusBar);
}

void ViewToggles::TreeDrop(int xTwips)
{
    const int treeLeft = layout::treeLeftAfterDrop(g.TreeLeft != 0, xTwips, f.innerWidthTwips());
    // A negative result leaves TreeLeft and the layout untouched.
    if (treeLeft < 0)
        return;
    g.TreeLeft = qint16(treeLeft);
    applyLayout();
}

void ViewToggles::startTreeDrag()
{
    auto* drag = new QDrag(f.TreeView1);
    auto* mime = new QMimeData;
    // The bytes are only a marker; eventFilter tests the format alone.
    mime->setData(treeDragFormat(), QByteArray("TreeView1"));
    drag->setMimeData(mime);
    // The drag image is the tree at half width, never narrower than 1 pixel.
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
        // Returning false for any other data lets the control handle its own drags.
        if (!e->mimeData() || !e->mimeData()->hasFormat(treeDragFormat()))
            return false;
        // Accepting DragEnter and DragMove with MoveAction is what lets the Drop arrive here.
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
        // The pixel x becomes twips, the unit treeLeftAfterDrop compares with the inner width.
        TreeDrop(f.toTwipsX(inInner.x()));
        return true;
    }
    default:
        return false;
    }
}

}  // namespace velk
