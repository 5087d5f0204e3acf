/*
 * Keeps at most one Find and one Replace dialog, each in a QPointer. showOne reuses a dialog that
 * is still shown; otherwise it schedules any hidden one for deletion and makes a new one. findNext
 * searches after the selection, then from the top, and reports when both searches fail.
 */
#include "search/ui/SearchCommands.h"

#include "controls/RichTextBox.h"
#include "search/ui/EditorSearch.h"
#include "search/ui/frmFind.h"
#include "search/ui/frmRep.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"

#include <QAction>
#include <QLineEdit>

namespace velk {

namespace {

// A dialog closed by "Cancel" is hidden at once and deleted later: it counts as gone.
template <typename Dialog>
Dialog* openOne(const QPointer<Dialog>& dialog)
{
    // A hidden dialog counts as closed even before its deletion has run.
    return dialog && !dialog->isHidden() ? dialog.data() : nullptr;
}

template <typename Dialog>
Dialog& showOne(QPointer<Dialog>& dialog, frmMain& m, DiaryGlobals& g)
{
    if (!openOne(dialog)) {
        // The hidden dialog is scheduled for deletion, and the pointer takes the new dialog at
        // once.
        if (dialog)
            dialog->deleteLater();
        dialog = new Dialog(g, m);
    }
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    dialog->Text1->setFocus();
    return *dialog;
}

}  // namespace

SearchCommands::SearchCommands(frmMain& window, DiaryGlobals& globals) : m(window), g(globals)
{
    setObjectName(QStringLiteral("SearchCommands"));
    // The dialogs open modeless and keep the focus; "Find &Next" gives it back to the text.
    frmMain::onClick(m.mnuEditItem[EditItem::Find], this, [this] { showFind(); });
    frmMain::onClick(m.mnuEditItem[EditItem::Replace], this, [this] { showReplace(); });
    frmMain::onClick(m.mnuEditItem[EditItem::FindNext], this, [this] {
        findNext();
        // The focus goes back to the text, so the found text shows selected in the editor.
        m.MainText1->setFocus();
    });
}

void SearchCommands::findNext()
{
    RichTextBox& text = *m.MainText1;
    const int options = searchOptions(g);
    int found = findAfterSelection(text, g.FindText, options);
    if (found == -1)
        found = text.Find(g.FindText, 0, -1, options);
    if (found == -1)
        g.msg(finishedEntryMessage());
}

frmFind& SearchCommands::showFind()
{
    return showOne(m_find, m, g);
}
frmRep& SearchCommands::showReplace()
{
    return showOne(m_replace, m, g);
}
frmFind* SearchCommands::find() const
{
    return openOne(m_find);
}
frmRep* SearchCommands::replace() const
{
    return openOne(m_replace);
}

}  // namespace velk
