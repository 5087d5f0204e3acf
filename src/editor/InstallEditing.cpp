/*
 * Creates the editing handlers once per main window, hands them to the window as parts, and
 * connects the menus, both toolbars, the editor's signals, the status bar and the two timers to
 * them. Every part is added before any connection is made, so a handler that finds another through
 * m.part<T>() finds it once signals arrive. A window that already has an EditCommands part is
 * taken as fully wired and left alone.
 */
#include "editor/InstallEditing.h"

#include "editor/RichTextBox.h"
#include "editor/commands/EditCommands.h"
#include "editor/format/FormatCommands.h"
#include "editor/insert/InsertCommands.h"
#include "editor/shortcuts/FormKeyHandler.h"
#include "editor/statusbar/StatusBarCommands.h"
#include "shell/DiaryGlobals.h"
#include "shell/StatusBar.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QTimer>

namespace velk {

void installEditing(DiaryGlobals& g, frmMain& m)
{
    if (m.part<EditCommands>())
        return;  // already wired
    auto* edit = new EditCommands(g, m);
    auto* keys = new FormKeyHandler(g, m);
    auto* format = new FormatCommands(g, m);
    auto* insert = new InsertCommands(g, m);
    auto* status = new StatusBarCommands(g, m);
    // The casts give the braced list one element type, so it forms an initializer list of QObject
    // pointers.
    for (QObject* part : {static_cast<QObject*>(edit), static_cast<QObject*>(keys), static_cast<QObject*>(format),
                          static_cast<QObject*>(insert), static_cast<QObject*>(status)})
        m.addPart(part);

    // The index is the item's position in mnuEditItem, the number mnuEditItem_Click switches on;
    // it is captured by value so each item keeps its own. Separators are skipped only for the Edit
    // menu.
    for (int i = 0; i < m.mnuEditItem.size(); ++i)
        if (!m.mnuEditItem[i]->isSeparator())
            frmMain::onClick(m.mnuEditItem[i], edit, [edit, i] { edit->mnuEditItem_Click(i); });
    for (int i = 0; i < m.mnuFormatItem.size(); ++i)
        frmMain::onClick(m.mnuFormatItem[i], format, [format, i] { format->mnuFormatItem_Click(i); });
    for (int i = 0; i < m.mnuInsertItem.size(); ++i)
        frmMain::onClick(m.mnuInsertItem[i], insert, [insert, i] { insert->mnuInsertItem_Click(i); });

    QObject::connect(m.Toolbar1, &ToolBar::ButtonClick, edit, &EditCommands::Toolbar1_ButtonClick);
    QObject::connect(m.Toolbar2, &ToolBar::ButtonClick, format, &FormatCommands::Toolbar2_ButtonClick);

    RichTextBox* text = m.MainText1;
    QObject::connect(text, &RichTextBox::SelChange, edit, &EditCommands::MainText1_SelChange);
    QObject::connect(text, &RichTextBox::GotFocus, edit, &EditCommands::MainText1_GotFocus);
    QObject::connect(text, &RichTextBox::LostFocus, edit, &EditCommands::MainText1_LostFocus);
    // The lambda drops the modifiers, which MainText1_MouseMove does not take.
    QObject::connect(text, &RichTextBox::MouseMove, edit,
                     [edit](Qt::MouseButtons buttons, Qt::KeyboardModifiers, int x, int y) {
                         edit->MainText1_MouseMove(buttons, x, y);
                     });
    QObject::connect(text, &RichTextBox::MouseUp, edit, &EditCommands::MainText1_MouseUp);

    QObject::connect(m.StatusBar1, &StatusBar::PanelClick, status, &StatusBarCommands::StatusBar1_PanelClick);
    QObject::connect(m.Timer1, &QTimer::timeout, edit, &EditCommands::Timer1_Timer);
    QObject::connect(m.Timer2, &QTimer::timeout, status, &StatusBarCommands::Timer2_Timer);

    // The tips are fixed texts; start-up's InitTables may fill them again.
    g.InitTipTexts();
}

}  // namespace velk
