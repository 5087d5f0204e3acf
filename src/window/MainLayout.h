#pragma once
// Where the main window puts its bar strips, its editor and its entry tree, in twips
// (1/1440 inch), from which bars are shown, whether and on which side the tree stands,
// and the size of the window's inner area. No widgets: the window converts to pixels.
//
// The strips stack under the etched rule from the top, 420 twips each; the editor starts
// 60 twips below the last shown strip and reaches down to the status bar; the tree stands
// beside it, 20 twips higher and 35 taller so that it covers the editor's top and bottom
// edges. The tree's width less 15 twips (1440 for the designed 1455) is kept for it
// while it is shown.

namespace velk::layout {

inline constexpr int RuleTop = 0;  // Line1(0); Line2(0) is 15 below
inline constexpr int FirstStripTop = 30;
inline constexpr int StripHeight = 420;
inline constexpr int EditorTopGap = 60;  // editor top with no strip shown
inline constexpr int TreeRoom = 1440;    // width kept for the tree beside the editor
inline constexpr int TreeWidth = 1455;
inline constexpr int TreeRaise = 20;        // tree top above the editor's top
inline constexpr int TreeExtraHeight = 35;  // tree height beyond the editor's
inline constexpr int WrapInset = 360;       // text wraps this far before the editor's right edge
inline constexpr int DesignStatusBarHeight = 255;

// Design widths of the three strips; they keep them whatever the window's width.
inline constexpr int Picture1Width = 6855;
inline constexpr int Picture2Width = 6735;
inline constexpr int Picture3Width = 7335;

struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const TwipRect&, const TwipRect&) = default;
};

struct LayoutInput {
    int innerWidth = 0;  // the window's inner area, status bar included
    int innerHeight = 0;
    bool toolbar = true;    // main toolbar strip (Picture1)
    bool formatBar = true;  // format bar strip (Picture2)
    bool navBar = true;     // navigation bar strip (Picture3)
    bool statusBar = true;
    int statusBarHeight = DesignStatusBarHeight;
    bool viewTree = false;      // the tree is shown
    int treeWidth = TreeWidth;  // wider when its captions need it at the window's font
    bool treeLeft = false;      // the tree stands left of the editor (else right)
};

struct MainLayout {
    int ruleWidth = 0;                      // Line1(0) and Line2(0) run from 0 to this
    TwipRect picture1, picture2, picture3;  // a hidden strip keeps its last place
    TwipRect tree;
    TwipRect editor;
    int rightMargin = 0;  // the editor's RightMargin
    int editorTop() const { return editor.top; }
};

MainLayout computeLayout(const LayoutInput& in);

// Where the dragged tree goes when dropped at x (in the window's inner area). Returns the
// new TreeLeft (1 left, 0 right), or -1 when the drop changes nothing: a tree on the left
// moves right only when dropped right of the middle, and a tree on the right moves left
// only when dropped left of it.
int treeLeftAfterDrop(bool treeLeftNow, int dropX, int innerWidth);

}  // namespace velk::layout
