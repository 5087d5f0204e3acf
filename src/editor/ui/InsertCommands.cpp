/*
 * Carries out the Insert menu's time, text file and picture items on the main editor, each
 * replacing the selection. The clock or a file dialog leads to a single call on the editor
 * (setSelText or insertPicture). A picture can be refused here before it is read, or by the editor
 * itself, which reports through its PictureRefused signal. Both kinds of refusal end in
 * pictureRefused, which turns the result code into a message.
 */
#include "editor/ui/InsertCommands.h"

#include "controls/RichTextBox.h"
#include "editor/logic/TextFileReader.h"
#include "window/DiaryGlobals.h"
#include "editor/rtf/Pictures.h"
#include "window/MenuIndex.h"
#include "window/frmMain.h"

#include <QFile>

namespace velk {

InsertCommands::InsertCommands(frmMain& window, DiaryGlobals& globals) : m(window), g(globals)
{
    setObjectName(QStringLiteral("InsertCommands"));
    // "&Link..." is the link commands' own.
    for (int i = 0; i <= InsertItem::Picture; ++i)
        frmMain::onClick(m.mnuInsertItem[i], this, [this, i] { mnuInsertItem_Click(i); });
    // Refusals the editor reports on its own get the same messages as those found here.
    connect(m.MainText1, &RichTextBox::PictureRefused, this, &InsertCommands::pictureRefused);
}

void InsertCommands::mnuInsertItem_Click(int index)
{
    // Index 0 puts the clock's text for the current time of day in place of the selection.
    if (index == 0)
        m.MainText1->setSelText(g.clock.timeText(g.clock.timeOfDay()));
    else if (index == 1)
        InsertTextFile();
    else if (index == InsertItem::Picture)
        InsertPicture();
    // The focus goes back to the editor after every item, a cancelled dialog included.
    m.MainText1->setFocus();
}

void InsertCommands::InsertTextFile()
{
    FileDialogRequest request;
    request.title = tr("Insert File");
    request.filter = InsertFileFilter();
    request.filterIndex = 2;
    request.defaultExt = QStringLiteral("TXT");
    request.fileMustExist = true;
    const std::optional<QString> chosen = g.ui.openFile(request);
    // A cancelled dialog gives no value and leaves the text as it was.
    if (!chosen)
        return;  // cancelled
    // A name made only of blanks is dropped like a cancel.
    const QString path = chosen->trimmed();
    if (path.isEmpty())
        return;

    // No value means the file could not be read: the user is told, and the selection stays
    // untouched.
    const std::optional<QString> text = readTextFileForInsert(path);
    if (!text) {
        g.msg(tr("Error inserting file, please retry."), MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    m.MainText1->setSelText(*text);
}

void InsertCommands::InsertPicture()
{
    FileDialogRequest request;
    request.title = tr("Insert Picture");
    //: A file type's name in the Insert Picture dialog; no | in it
    request.filter =
        tr("Pictures (*.png;*.jpg;*.jpeg;*.gif;*.bmp)") + QLatin1Char('|') + AnyCaseWildcard(QStringLiteral("*.png")) +
        QLatin1Char(';') + AnyCaseWildcard(QStringLiteral("*.jpg")) + QLatin1Char(';') +
        AnyCaseWildcard(QStringLiteral("*.jpeg")) + QLatin1Char(';') + AnyCaseWildcard(QStringLiteral("*.gif")) +
        QLatin1Char(';') + AnyCaseWildcard(QStringLiteral("*.bmp")) + QLatin1Char('|') + tr("All File (*.*)") +
        QStringLiteral("|*");
    request.filterIndex = 1;
    request.fileMustExist = true;
    const std::optional<QString> chosen = g.ui.openFile(request);
    if (!chosen || chosen->trimmed().isEmpty())
        return;
    // The name is trimmed, as in InsertTextFile.
    QFile file(chosen->trimmed());
    // The size is checked before the file is read: a huge file is never loaded.
    if (file.size() > rtf::MaxPictureBytes) {
        // The too-large case is sent through pictureRefused so its message matches the editor's
        // own refusal.
        pictureRefused(int(RichTextBox::PictureResult::TooLarge));
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        g.msg(tr("Error inserting file, please retry."), MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    // Every byte is read only after the size check has passed; the editor then decides whether the
    // bytes are a picture and whether the entry has room.
    const RichTextBox::PictureResult result = m.MainText1->insertPicture(file.readAll());
    if (result != RichTextBox::PictureResult::Inserted)
        pictureRefused(int(result));
}

void InsertCommands::pictureRefused(int result)
{
    // The code arrives as an int because it also comes through the editor's signal.
    switch (RichTextBox::PictureResult(result)) {
    case RichTextBox::PictureResult::TooLarge:
        g.msg(tr("This picture is too large for an entry: a picture can hold at most 20 MB."), MsgButtons::Ok,
              MsgIcon::Exclamation);
        break;
    case RichTextBox::PictureResult::EntryFull:
        g.msg(tr("This entry has no room for another picture: the pictures of one entry can hold "
                 "at most 60 MB together."),
              MsgButtons::Ok, MsgIcon::Exclamation);
        break;
    case RichTextBox::PictureResult::NotAPicture:
        g.msg(tr("This file is not a picture that can be shown."), MsgButtons::Ok, MsgIcon::Exclamation);
        break;
    // Inserted needs no message; it is listed so the switch covers every result.
    case RichTextBox::PictureResult::Inserted: break;
    }
}

}  // namespace velk
