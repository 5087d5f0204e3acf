#pragma once
// The Edit menu (but its search items, which the search commands take), the main
// toolbar and the editor events that keep the edit commands available:
// mnuEditItem_Click, Toolbar1_ButtonClick, the SelChange rules, Paste following the
// clipboard, the Timer1 poll, focus and mouse events, and the Edit menu as the editor's
// context menu. (The toolbar's "delete" belongs to the entry tree's handler.)
#include <QObject>
#include <QPoint>

class QAction;
class QMimeData;

namespace velk {

class DiaryGlobals;
class FormKeyHandler;
class InsertCommands;
class frmMain;

class EditCommands : public QObject {
    Q_OBJECT
public:
    // Connects itself to the Edit menu, the main toolbar, the editor's events, the
    // clipboard and Timer1.
    EditCommands(frmMain& m, DiaryGlobals& g, InsertCommands& insert, FormKeyHandler& keys);

    void mnuEditItem_Click(int index);
    void Toolbar1_ButtonClick(QAction* button);

    void MainText1_SelChange();
    void Timer1_Timer();
    void MainText1_GotFocus();
    void MainText1_LostFocus();
    // x, y: the pointer in the editor's text area.
    void MainText1_MouseMove(Qt::MouseButtons buttons, int x, int y);

    // The Edit menu as a context menu at a global position (not waiting for it).
    void popupEditMenu(const QPoint& globalPos);

    // Whether the clipboard data counts as text to paste: only its plain-text form does.
    static bool holdsPlainText(const QMimeData* data);

private:
    static bool isSearchItem(int index);
    void updatePaste();
    void setKeyPreview(bool on);
    void setListsInTabOrder(bool inTabOrder);

    frmMain& m;
    DiaryGlobals& g;
    InsertCommands& insert;
    FormKeyHandler& keys;
};

}  // namespace velk
