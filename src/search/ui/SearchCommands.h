#pragma once
// The Edit menu's "&Find..." and "R&eplace...": each opens its dialog modeless, or
// brings back the one already open; and "Find &Next", the last search again in the
// entry on show. The dialogs live until their "Cancel" or the end of
// the program (they are the main window's children).
#include <QObject>
#include <QPointer>

namespace velk {

class DiaryGlobals;
class frmFind;
class frmMain;
class frmRep;

class SearchCommands : public QObject {
    Q_OBJECT
public:
    SearchCommands(frmMain& m, DiaryGlobals& g);

    // Opens the dialog (made afresh after a "Cancel") and gives it the focus.
    frmFind& showFind();
    frmRep& showReplace();

    // From the selection on, then from the top; "finished" when the entry holds no more.
    void findNext();

    // The open dialogs, or null.
    frmFind* find() const;
    frmRep* replace() const;

private:
    frmMain& m;
    DiaryGlobals& g;
    QPointer<frmFind> m_find;
    QPointer<frmRep> m_replace;
};

}  // namespace velk
