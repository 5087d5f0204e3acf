#pragma once
// The View menu's bar and tree toggles, the window's layout on every resize, and the
// tree's drag to the other side of the editor.
#include "navigation/layout/MainLayout.h"

#include <QObject>

class QMimeData;

namespace velk {

class DiaryGlobals;
class frmMain;

class ViewToggles : public QObject {
    Q_OBJECT
public:
    ViewToggles(frmMain& f, DiaryGlobals& g);

    // Items 0-3 show or hide a bar strip or the status bar, 5 the tree; the others
    // (the calendar, the options dialog) are handled by their own parts.
    void mnuViewItem_Click(int Index);

    // The editor and tree placement of the tree toggle and of every resize; then the
    // rest of the window follows.
    void LayoutEditor();

    // The tree was dropped at x, in twips from the inner area's left edge.
    void TreeDrop(int xTwips);

    // What the layout is computed from, as the window stands now.
    layout::LayoutInput currentInput() const;

    static QString treeDragFormat();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ToggleBar(int Index);
    void ToggleTree();
    void startTreeDrag();
    void applyLayout();

    frmMain& f;
    DiaryGlobals& g;
};

}  // namespace velk
