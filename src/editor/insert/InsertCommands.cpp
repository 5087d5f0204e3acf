/*
 * Runs the Insert menu on the main window's editor: the time of day, or the text of a file chosen
 * in an open dialog, goes in at the caret and replaces the selection. DiaryGlobals::InsertTextFile
 * reaches the same dialog through the main window's InsertCommands part.
 */
#include "editor/insert/InsertCommands.h"

#include "editor/RichTextBox.h"
#include "editor/logic/TextFileReader.h"
#include "shell/DiaryGlobals.h"
#include "shell/frmMain.h"

namespace velk {

InsertCommands::InsertCommands(DiaryGlobals& globals, frmMain& window, QObject* parent)
    : QObject(parent), g(globals), m(window)
{
}

void InsertCommands::mnuInsertItem_Click(int index)
{
    // Index 0 inserts the time and 1 a file; any other index inserts nothing, but the editor still
    // gets the focus back.
    if (index == 0)
        m.MainText1->setSelText(g.clock.timeText(g.clock.timeOfDay()));
    else if (index == 1)
        InsertTextFile();
    m.MainText1->setFocus();
}

void InsertCommands::InsertTextFile()
{
    FileDialogRequest request;
    request.title = QStringLiteral("Insert File");
    request.filter = QStringLiteral("All File (*.*)|*.*|Text Files (*.txt)|*.txt|Batch Files (*.bat)|*.bat");
    request.filterIndex = 2;
    request.defaultExt = QStringLiteral("TXT");
    request.fileMustExist = true;
    const std::optional<QString> chosen = g.ui.openFile(request);
    if (!chosen)
        return;  // cancelled
    // A path that is only blanks is treated like a cancel.
    const QString path = chosen->trimmed();
    if (path.isEmpty())
        return;

    const std::optional<QString> text = readTextFileForInsert(path);
    // An unreadable file leaves the editor unchanged.
    if (!text) {
        g.msg(QStringLiteral("Error inserting file, please retry."), MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    m.MainText1->setSelText(*text);
}

// Does nothing when there is no main window or it has no InsertCommands part.
void DiaryGlobals::InsertTextFile()
{
    if (main)
        if (auto* insert = main->part<InsertCommands>())
            insert->InsertTextFile();
}

}  // namespace velk
