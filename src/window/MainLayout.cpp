#include "window/MainLayout.h"

#include <algorithm>

namespace velk::layout {

MainLayout computeLayout(const LayoutInput& in)
{
    MainLayout out;
    out.ruleWidth = std::max(0, in.innerWidth);

    // Each shown strip pushes the ones below it, and the editor, down by one strip.
    // A hidden strip stays where the strips above would put it, so showing it again
    // brings it back in place.
    int top = FirstStripTop;
    out.picture1 = {0, top, Picture1Width, StripHeight};
    if (in.toolbar)
        top += StripHeight;
    out.picture2 = {0, top, Picture2Width, StripHeight};
    if (in.formatBar)
        top += StripHeight;
    out.picture3 = {0, top, Picture3Width, StripHeight};
    if (in.navBar)
        top += StripHeight;

    const int stripsShown = int(in.toolbar) + int(in.formatBar) + int(in.navBar);
    const int editorTop = EditorTopGap + StripHeight * stripsShown;

    // The tree's room is kept only while it is shown; the editor never gets a negative
    // width or height however small the window.
    const int treeWidth = std::max(TreeWidth, in.treeWidth);
    const int treeRoom = in.viewTree ? treeWidth - (TreeWidth - TreeRoom) : 0;
    const int editorWidth = std::max(0, in.innerWidth - treeRoom);
    const int editorLeft = in.treeLeft ? treeRoom : 0;
    const int statusBar = in.statusBar ? in.statusBarHeight : 0;
    const int editorHeight = std::max(0, in.innerHeight - editorTop - statusBar);

    out.editor = {editorLeft, editorTop, editorWidth, editorHeight};
    out.tree = {in.treeLeft ? 0 : editorWidth, editorTop - TreeRaise, treeWidth, editorHeight + TreeExtraHeight};
    out.rightMargin = std::max(0, editorWidth - WrapInset);
    return out;
}

int treeLeftAfterDrop(bool treeLeftNow, int dropX, int innerWidth)
{
    const double middle = innerWidth / 2.0;
    if (treeLeftNow && dropX > middle)
        return 0;
    if (!treeLeftNow && dropX < middle)
        return 1;
    return -1;
}

}  // namespace velk::layout
