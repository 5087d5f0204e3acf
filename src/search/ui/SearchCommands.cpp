#include "search/ui/SearchCommands.h"

#include "search/ui/frmFind.h"
#include "search/ui/frmRep.h"

#include <QLineEdit>

namespace velk {

namespace {

// A dialog closed by "Cancel" is hidden at once and deleted later: it counts as gone.
template <typename Dialog>
Dialog* openOne(const QPointer<Dialog>& dialog)
{
    return dialog && !dialog->isHidden() ? dialog.data() : nullptr;
}

template <typename Dialog>
Dialog& showOne(QPointer<Dialog>& dialog, frmMain& m, DiaryGlobals& g)
{
    if (!openOne(dialog)) {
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
}

frmFind& SearchCommands::showFind() { return showOne(m_find, m, g); }
frmRep& SearchCommands::showReplace() { return showOne(m_replace, m, g); }
frmFind* SearchCommands::find() const { return openOne(m_find); }
frmRep* SearchCommands::replace() const { return openOne(m_replace); }

}  // namespace velk
