#pragma once
// The Edit menu, the main toolbar and the editor events that keep the edit commands
// available: mnuEditItem_Click, Toolbar1_ButtonClick, deleting the entry on show, the
// SelChange rules, the Timer1 poll, focus and mouse events, and the Edit menu as the
// editor's context menu.
#include <QObject>
#include <QPoint>
#include <functional>

class QAction;
class QMimeData;

namespace velk {

class DiaryGlobals;
class frmMain;

class EditCommands : public QObject {
    Q_OBJECT
public:
    EditCommands(DiaryGlobals& g, frmMain& m, QObject* parent = nullptr);

    // Edit menu indexes.
    enum Item { Undo = 0, Cut = 2, Copy = 3, Paste = 4, Clear = 5, SelectAll = 6, Find = 8, FindNext = 9, Replace = 10 };

    // The find and replace dialogs (search/) are opened through these; until they are
    // set, "&Find..." and "R&eplace..." do nothing.
    std::function<void()> openFindDialog;
    std::function<void()> openReplaceDialog;

    void mnuEditItem_Click(int index);
    void Toolbar1_ButtonClick(QAction* button);
    // The main toolbar's "delete": removes the entry of the current date.
    void DeleteEntry();

    void MainText1_SelChange();
    void Timer1_Timer();
    void MainText1_GotFocus();
    void MainText1_LostFocus();
    // x, y: the pointer in the editor's text area.
    void MainText1_MouseMove(Qt::MouseButtons buttons, int x, int y);
    void MainText1_MouseUp();

    // The Edit menu as a context menu at a global position (not waiting for it).
    void popupEditMenu(const QPoint& globalPos);

    // Whether the clipboard data counts as text to paste: only its plain-text form does.
    static bool holdsPlainText(const QMimeData* data);

private:
    void findNext();
    void setKeyPreview(bool on);
    void setListsInTabOrder(bool inTabOrder);

    DiaryGlobals& g;
    frmMain& m;
};

}  // namespace velk
