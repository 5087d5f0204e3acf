// Where the main window's controls stand: the strips, the editor, the tree and the
// status bar, computed in twips (MainLayout) and converted at the edges.
#include "editor/logic/DialogPlacement.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QScreen>
#include <algorithm>

namespace velk {

layout::LayoutInput frmMain::layoutInput() const
{
    layout::LayoutInput in;
    in.innerWidth = innerWidthTwips();
    in.innerHeight = innerHeightTwips();
    in.toolbar = mnuViewItem[ViewItem::Toolbar]->isChecked();
    in.formatBar = mnuViewItem[ViewItem::FormatBar]->isChecked();
    in.navBar = mnuViewItem[ViewItem::NavigationBar]->isChecked();
    in.statusBar = mnuViewItem[ViewItem::StatusBar]->isChecked();
    in.statusBarHeight = toTwipsY(StatusBar1->sizeHint().height());
    in.viewTree = g.ViewTree != 0;
    // Wide enough for every month's name (and the years and the notes page, in the words
    // the tree shows it with) at the tree's font, so no caption is cut and nothing needs to
    // scroll sideways.
    int treePixels = TreeView1->widthFor(QCoreApplication::translate("velk::EntryTree", "NotePad"), 1);
    treePixels = std::max(treePixels, TreeView1->widthFor(QStringLiteral("9999"), 1));
    for (int m = 1; m <= 12; ++m)
        treePixels = std::max(treePixels, TreeView1->widthFor(g.MonthNames[size_t(m)], 2));
    in.treeWidth = std::max(layout::TreeWidth, toTwipsX(treePixels));
    in.treeLeft = g.TreeLeft != 0;
    return in;
}

QSize frmMain::minimumInnerSize() const
{
    // Room for a few lines of text in the editor below three bars.
    constexpr int EditorLinesHeight = 720;
    int width = StatusBar1->widthForEveryPanel();
    for (const ToolBar* bar : {Toolbar1, Toolbar2, Toolbar3})
        width = std::max(width, bar->sizeHint().width());
    const int height =
        toPixelsY(layout::EditorTopGap + 3 * layout::StripHeight + EditorLinesHeight) + StatusBar1->sizeHint().height();
    return {width, height};
}

QPoint frmMain::dialogPositionNear(int widthTwips, int heightTwips) const
{
    const QRect frame = frameGeometry();
    const QRect mainTwips(toTwipsX(frame.x()), toTwipsY(frame.y()), toTwipsX(frame.width()), toTwipsY(frame.height()));
    const QScreen* shownOn = screen();
    const QSize screenPixels = shownOn ? shownOn->geometry().size() : QSize(1024, 768);
    const QSize screenTwips(toTwipsX(screenPixels.width()), toTwipsY(screenPixels.height()));
    const QPoint at = placeNearMainWindow(mainTwips, QSize(widthTwips, heightTwips), screenTwips);
    return {toPixelsX(at.x()), toPixelsY(at.y())};
}

void frmMain::placeControls()
{
    const layout::LayoutInput in = layoutInput();
    const layout::MainLayout out = layout::computeLayout(in);

    // Edges are converted rather than sizes, so neighbouring controls meet exactly.
    auto place = [this](QWidget* w, const layout::TwipRect& r) {
        const int x1 = toPixelsX(r.left), x2 = toPixelsX(r.left + r.width);
        const int y1 = toPixelsY(r.top), y2 = toPixelsY(r.top + r.height);
        w->setGeometry(x1, y1, x2 - x1, y2 - y1);
    };

    const int innerWidthPx = m_client->width();
    Line1->setGeometry(0, toPixelsY(layout::RuleTop), innerWidthPx, 1);
    Line2->setGeometry(0, toPixelsY(layout::RuleTop + 15), innerWidthPx, 1);

    // The strips keep their widths, but never cut their bar short.
    const struct {
        QWidget* strip;
        ToolBar* bar;
        const layout::TwipRect& rect;
        bool shown;
    } strips[] = {{Picture1, Toolbar1, out.picture1, in.toolbar},
                  {Picture2, Toolbar2, out.picture2, in.formatBar},
                  {Picture3, Toolbar3, out.picture3, in.navBar}};
    for (const auto& s : strips) {
        place(s.strip, s.rect);
        const int barWidth = std::max(s.strip->width(), s.bar->sizeHint().width());
        s.strip->resize(barWidth, s.strip->height());
        const int barTop = toPixelsY(15);
        s.bar->setGeometry(0, barTop, barWidth, s.strip->height() - barTop);
        s.strip->setVisible(s.shown);
    }

    place(MainText1, out.editor);
    MainText1->setRightMargin(out.rightMargin);
    place(TreeView1, out.tree);
    TreeView1->setVisible(in.viewTree);
    TreeView1->raise();

    const int statusHeight = StatusBar1->sizeHint().height();
    StatusBar1->setGeometry(0, m_client->height() - statusHeight, innerWidthPx, statusHeight);
    StatusBar1->setVisible(in.statusBar);
}

}  // namespace velk
