#pragma once
// The View menu's bar and tree toggles, the window's layout on every resize, and the
// tree's drag to the other side of the editor.
#include "window/MainLayout.h"

#include <QObject>

class QMimeData;

namespace velk {

class DiaryGlobals;
class frmMain;

class ViewToggles : public QObject {
    Q_OBJECT
public:
    ViewToggles(frmMain& f, DiaryGlobals& g);

    // Items 0-3 show or hide a bar strip or the status bar, 4 the calendar, 5 the tree;
    // the options dialog is handled by its own handler.
    void mnuViewItem_Click(int Index);

    // The tree was dropped at x, in twips from the inner area's left edge.
    void TreeDrop(int xTwips);

    static QString treeDragFormat();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ToggleBar(int Index);
    void ToggleTree();
    void startTreeDrag();

    frmMain& f;
    DiaryGlobals& g;
};

}  // namespace velk
