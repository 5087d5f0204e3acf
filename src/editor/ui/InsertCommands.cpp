#include "editor/ui/InsertCommands.h"

#include "controls/RichTextBox.h"
#include "editor/logic/TextFileReader.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"

namespace velk {

InsertCommands::InsertCommands(frmMain& window, DiaryGlobals& globals) : m(window), g(globals)
{
    setObjectName(QStringLiteral("InsertCommands"));
    for (int i = 0; i < m.mnuInsertItem.size(); ++i)
        frmMain::onClick(m.mnuInsertItem[i], this, [this, i] { mnuInsertItem_Click(i); });
}

void InsertCommands::mnuInsertItem_Click(int index)
{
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
    request.filter = InsertFileFilter();
    request.filterIndex = 2;
    request.defaultExt = QStringLiteral("TXT");
    request.fileMustExist = true;
    const std::optional<QString> chosen = g.ui.openFile(request);
    if (!chosen)
        return;  // cancelled
    const QString path = chosen->trimmed();
    if (path.isEmpty())
        return;

    const std::optional<QString> text = readTextFileForInsert(path);
    if (!text) {
        g.msg(QStringLiteral("Error inserting file, please retry."), MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    m.MainText1->setSelText(*text);
}

}  // namespace velk
