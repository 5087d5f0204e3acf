#pragma once
// The Edit menu, the main toolbar and the editor events that keep the edit commands
// available: mnuEditItem_Click, Toolbar1_ButtonClick, deleting the entry on show, the
// SelChange rules, the Timer1 poll, focus and mouse events, and the Edit menu as the
// editor's context menu.
#include <QObject>
#include <QPoint>

class QAction;
class QMimeData;

namespace velk {

class DiaryGlobals;
class FormKeyHandler;
class InsertCommands;
class SearchCommands;
class frmMain;

class EditCommands : public QObject {
    Q_OBJECT
public:
    // Connects itself to the Edit menu, the main toolbar, the editor's events and Timer1.
    EditCommands(frmMain& m, DiaryGlobals& g, InsertCommands& insert, FormKeyHandler& keys,
                 SearchCommands& search);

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

    frmMain& m;
    DiaryGlobals& g;
    InsertCommands& insert;
    FormKeyHandler& keys;
    SearchCommands& search;
};

}  // namespace velk
