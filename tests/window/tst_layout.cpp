// The main window's layout arithmetic, in twips, without widgets.
#include "window/MainLayout.h"

#include <QTest>
#include <algorithm>

using namespace velk::layout;

// Registering these types lets the data functions below carry whole layout inputs and rectangles
// as QTest columns and QFETCH read them back.
Q_DECLARE_METATYPE(velk::layout::LayoutInput)
Q_DECLARE_METATYPE(velk::layout::TwipRect)

namespace velk::layout {
// QCOMPARE finds this overload by argument-dependent lookup, because it sits in the rectangle's
// own namespace, and uses it to print both rectangles when a comparison fails.
char* toString(const TwipRect& r)
{
    return QTest::toString(QStringLiteral("(%1, %2; %3 x %4)").arg(r.left).arg(r.top).arg(r.width).arg(r.height));
}
}  // namespace velk::layout

class tst_layout : public QObject {
    Q_OBJECT
private slots:
    void computeLayout_placesEditorAndTree_data();
    void computeLayout_placesEditorAndTree();
    void computeLayout_stacksShownStrips_data();
    void computeLayout_stacksShownStrips();
    void computeLayout_tinyWindow_neverNegative();
    void treeLeftAfterDrop_decidesSide_data();
    void treeLeftAfterDrop_decidesSide();
};

namespace {
// One flag shows or hides all three bars together; tree width and status bar height keep their
// LayoutInput defaults, and rows that need other values set them after the call.
LayoutInput input(int w, int h, bool bars, bool status, bool tree, bool left)
{
    LayoutInput in;
    in.innerWidth = w;
    in.innerHeight = h;
    in.toolbar = in.formatBar = in.navBar = bars;
    in.statusBar = status;
    in.viewTree = tree;
    in.treeLeft = left;
    return in;
}
}  // namespace

// The expected numbers follow one scheme. The editor's height is the inner height less its top and
// the 255-high status bar: 6000 - 1320 - 255 = 4425. The tree starts 20 higher and is 35 taller
// (4460). The right margin is the editor's width less 360 (8400 → 8040, 6960 → 6600). A hidden
// tree on the right sits at the inner width.
void tst_layout::computeLayout_placesEditorAndTree_data()
{
    QTest::addColumn<LayoutInput>("in");
    QTest::addColumn<TwipRect>("editor");
    QTest::addColumn<int>("treeLeft");
    QTest::addColumn<int>("treeTop");
    QTest::addColumn<int>("treeHeight");
    QTest::addColumn<int>("rightMargin");

    // Every bar shown: editor at 1320, tree 20 above it and 35 taller.
    QTest::newRow("all bars, no tree") << input(8400, 6000, true, true, false, false)
                                       << TwipRect{0, 1320, 8400, 6000 - 1320 - 255} << 8400 << 1300
                                       << 6000 - 1320 - 255 + 35 << 8040;
    QTest::newRow("no bars: editor 60, tree 40")
        << input(8400, 6000, false, true, false, false) << TwipRect{0, 60, 8400, 6000 - 60 - 255} << 8400 << 40
        << 6000 - 60 - 255 + 35 << 8040;
    // A tree of the default width takes 1440 on the left, so the editor begins there and is 8400 -
    // 1440 = 6960 wide.
    QTest::newRow("tree on the left in 8400")
        << input(8400, 6000, true, true, true, true) << TwipRect{1440, 1320, 6960, 4425} << 0 << 1300 << 4460 << 6600;
    QTest::newRow("tree on the left, hidden")
        << input(8400, 6000, true, true, false, true) << TwipRect{0, 1320, 8400, 4425} << 0 << 1300 << 4460 << 8040;
    QTest::newRow("tree on the right") << input(8400, 6000, true, true, true, false) << TwipRect{0, 1320, 6960, 4425}
                                       << 6960 << 1300 << 4460 << 6600;
    // With no status bar, the editor reaches the bottom: 6000 - 1320 = 4680, and the tree is 4715.
    QTest::newRow("status bar hidden") << input(8400, 6000, true, false, false, false) << TwipRect{0, 1320, 8400, 4680}
                                       << 8400 << 1300 << 4715 << 8040;
    // A tree whose captions need 1755 keeps 1740 beside the editor; one that needs less
    // than the designed 1455 keeps the design's room.
    LayoutInput wideTree = input(8400, 6000, true, true, true, true);
    wideTree.treeWidth = 1755;
    // The editor keeps 8400 - 1740 = 6660, and the right margin becomes 6660 - 360 = 6300.
    QTest::newRow("a wider tree on the left")
        << wideTree << TwipRect{1740, 1320, 6660, 4425} << 0 << 1300 << 4460 << 6300;
    wideTree.treeLeft = false;
    QTest::newRow("a wider tree on the right")
        << wideTree << TwipRect{0, 1320, 6660, 4425} << 6660 << 1300 << 4460 << 6300;
    LayoutInput narrowTree = input(8400, 6000, true, true, true, true);
    narrowTree.treeWidth = 900;
    QTest::newRow("a narrower tree keeps the design's room")
        << narrowTree << TwipRect{1440, 1320, 6960, 4425} << 0 << 1300 << 4460 << 6600;
    LayoutInput tallStatus = input(9000, 7000, true, true, false, false);
    // The measured height replaces the 255 default: 7000 - 1320 - 330 for the editor, and 9000 -
    // 360 = 8640 for the margin.
    tallStatus.statusBarHeight = 330;
    QTest::newRow("status bar as tall as it is drawn")
        << tallStatus << TwipRect{0, 1320, 9000, 7000 - 1320 - 330} << 9000 << 1300 << 7000 - 1320 - 330 + 35 << 8640;
}

void tst_layout::computeLayout_placesEditorAndTree()
{
    QFETCH(LayoutInput, in);
    const MainLayout out = computeLayout(in);
    QFETCH(TwipRect, editor);
    QFETCH(int, treeLeft);
    QFETCH(int, treeTop);
    QFETCH(int, treeHeight);
    QFETCH(int, rightMargin);
    QCOMPARE(out.editor, editor);
    QCOMPARE(out.tree.left, treeLeft);
    QCOMPARE(out.tree.top, treeTop);
    QCOMPARE(out.tree.height, treeHeight);
    // An asked-for width below TreeWidth is raised to it, so the narrower-tree row still expects
    // the design width.
    QCOMPARE(out.tree.width, std::max(TreeWidth, in.treeWidth));
    QCOMPARE(out.rightMargin, rightMargin);
    // The rule spans the whole inner width, whether or not the tree is shown.
    QCOMPARE(out.ruleWidth, in.innerWidth);
}

// The strips stack from 30, each 420 high, and a hidden strip takes no room, so the next one
// starts where it would have. The editor's top is 60 plus 420 for each shown strip: 60 + 3 × 420 =
// 1320, or 60 + 420 = 480 with one strip.
void tst_layout::computeLayout_stacksShownStrips_data()
{
    QTest::addColumn<bool>("toolbar");
    QTest::addColumn<bool>("formatBar");
    QTest::addColumn<bool>("navBar");
    QTest::addColumn<int>("top1");
    QTest::addColumn<int>("top2");
    QTest::addColumn<int>("top3");
    QTest::addColumn<int>("editorTop");

    QTest::newRow("all three") << true << true << true << 30 << 450 << 870 << 1320;
    QTest::newRow("toolbar hidden") << false << true << true << 30 << 30 << 450 << 900;
    QTest::newRow("format bar hidden") << true << false << true << 30 << 450 << 450 << 900;
    QTest::newRow("navigation bar hidden (first start)") << true << true << false << 30 << 450 << 870 << 900;
    QTest::newRow("only the navigation bar") << false << false << true << 30 << 30 << 30 << 480;
}

void tst_layout::computeLayout_stacksShownStrips()
{
    LayoutInput in = input(8400, 6000, true, true, false, false);
    QFETCH(bool, toolbar);
    QFETCH(bool, formatBar);
    QFETCH(bool, navBar);
    in.toolbar = toolbar;
    in.formatBar = formatBar;
    in.navBar = navBar;
    const MainLayout out = computeLayout(in);
    QFETCH(int, top1);
    QFETCH(int, top2);
    QFETCH(int, top3);
    QFETCH(int, editorTop);
    QCOMPARE(out.picture1.top, top1);
    QCOMPARE(out.picture2.top, top2);
    QCOMPARE(out.picture3.top, top3);
    QCOMPARE(out.editor.top, editorTop);
    QCOMPARE(out.tree.top, editorTop - 20);
    // The strips keep their design widths whatever the window's width.
    QCOMPARE(out.picture1.width, 6855);
    QCOMPARE(out.picture2.width, 6735);
    QCOMPARE(out.picture3.width, 7335);
}

// At a height of 700, the editor's computed height would be negative and is clamped to 0. The tree
// still gets its 35 extra, and both width and margin stop at 0.
void tst_layout::computeLayout_tinyWindow_neverNegative()
{
    // Shorter than the bars and narrower than the tree's room.
    const MainLayout out = computeLayout(input(900, 700, true, true, true, false));
    QCOMPARE(out.editor.height, 0);
    QCOMPARE(out.editor.width, 0);
    QCOMPARE(out.tree.height, 35);
    QCOMPARE(out.rightMargin, 0);
    QVERIFY(out.tree.left >= 0);
}

// The function returns 0 to move the tree right, 1 to move it left and -1 to leave it. The middle
// of the 8400 width is 4200, and a drop exactly on it leaves the tree where it is on either side.
void tst_layout::treeLeftAfterDrop_decidesSide_data()
{
    QTest::addColumn<bool>("leftNow");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("expected");

    QTest::newRow("left, dropped right of the middle: moves right") << true << 6000 << 0;
    QTest::newRow("left, dropped left of the middle: stays") << true << 3000 << -1;
    QTest::newRow("right, dropped left of the middle: moves left") << false << 1000 << 1;
    QTest::newRow("right, dropped right of the middle: stays") << false << 7000 << -1;
    QTest::newRow("left, dropped on the middle: stays") << true << 4200 << -1;
    QTest::newRow("right, dropped on the middle: stays") << false << 4200 << -1;
}

void tst_layout::treeLeftAfterDrop_decidesSide()
{
    QFETCH(bool, leftNow);
    QFETCH(int, x);
    QFETCH(int, expected);
    QCOMPARE(treeLeftAfterDrop(leftNow, x, 8400), expected);
}

// Without a GUI application, the layout arithmetic runs with no display.
QTEST_GUILESS_MAIN(tst_layout)
#include "tst_layout.moc"
