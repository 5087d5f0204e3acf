#include "editor/ui/EditCommands.h"

#include "controls/RichTextBox.h"
#include "editor/ui/InsertCommands.h"
#include "editor/ui/FormKeyHandler.h"
#include "navigation/ui/frmCal.h"
#include "search/ui/EditorSearch.h"
#include "search/ui/SearchCommands.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"
#include "store/diary/DiaryEntries.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <exception>

namespace velk {

EditCommands::EditCommands(frmMain& window, DiaryGlobals& globals, InsertCommands& insertCommands,
                           FormKeyHandler& keyHandler, SearchCommands& searchCommands)
    : m(window), g(globals), insert(insertCommands), keys(keyHandler), search(searchCommands)
{
    setObjectName(QStringLiteral("EditCommands"));
    for (int i = 0; i < m.mnuEditItem.size(); ++i)
        if (!m.mnuEditItem[i]->isSeparator())
            frmMain::onClick(m.mnuEditItem[i], this, [this, i] { mnuEditItem_Click(i); });
    connect(m.Toolbar1, &ToolBar::ButtonClick, this, &EditCommands::Toolbar1_ButtonClick);

    RichTextBox* text = m.MainText1;
    connect(text, &RichTextBox::SelChange, this, &EditCommands::MainText1_SelChange);
    connect(text, &RichTextBox::GotFocus, this, &EditCommands::MainText1_GotFocus);
    connect(text, &RichTextBox::LostFocus, this, &EditCommands::MainText1_LostFocus);
    connect(text, &RichTextBox::MouseMove, this,
            [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers, int x, int y) { MainText1_MouseMove(buttons, x, y); });
    connect(text, &RichTextBox::MouseUp, this, &EditCommands::MainText1_MouseUp);
    connect(m.Timer1, &QTimer::timeout, this, &EditCommands::Timer1_Timer);
}

void EditCommands::mnuEditItem_Click(int index)
{
    RichTextBox& text = *m.MainText1;
    switch (index) {
    case EditItem::Undo: text.undo(); break;
    case EditItem::Cut: text.cut(); break;
    case EditItem::Copy: text.copy(); break;
    case EditItem::Paste: text.paste(); break;
    case EditItem::Clear: text.clear(); break;
    case EditItem::SelectAll:
        text.setSelStart(0);
        text.setSelLength(int(text.Text().size()));
        break;
    case EditItem::FindNext: findNext(); break;
    // The dialogs open modeless and keep the focus.
    case EditItem::Find: search.showFind(); return;
    case EditItem::Replace: search.showReplace(); return;
    default: break;  // the separators
    }
    text.setFocus();
}

void EditCommands::findNext()
{
    RichTextBox& text = *m.MainText1;
    const int options = searchOptions(g);
    int found = findAfterSelection(text, g.FindText, options);
    if (found == -1)
        found = text.Find(g.FindText, 0, -1, options);
    if (found == -1)
        g.msg(finishedEntryMessage());
}

void EditCommands::Toolbar1_ButtonClick(QAction* button)
{
    if (!button)
        return;
    const QString key = button->objectName();
    auto trigger = [](const QList<QAction*>& items, int index) {
        if (index < items.size() && items[index])
            items[index]->trigger();
    };
    if (key == QLatin1String("new"))
        trigger(m.mnuFileItem, FileItem::New);
    else if (key == QLatin1String("open"))
        trigger(m.mnuFileItem, FileItem::Open);
    else if (key == QLatin1String("save"))
        trigger(m.mnuFileItem, FileItem::Save);
    else if (key == QLatin1String("print"))
        trigger(m.mnuFileItem, FileItem::Print);
    else if (key == QLatin1String("find"))
        mnuEditItem_Click(EditItem::Find);
    else if (key == QLatin1String("cut"))
        mnuEditItem_Click(EditItem::Cut);
    else if (key == QLatin1String("copy"))
        mnuEditItem_Click(EditItem::Copy);
    else if (key == QLatin1String("paste"))
        mnuEditItem_Click(EditItem::Paste);
    else if (key == QLatin1String("undo"))
        mnuEditItem_Click(EditItem::Undo);
    else if (key == QLatin1String("first"))
        trigger(m.mnuNavTreeItem, NavTreeItem::First);
    else if (key == QLatin1String("previous"))
        trigger(m.mnuNavTreeItem, NavTreeItem::Previous);
    else if (key == QLatin1String("next"))
        trigger(m.mnuNavTreeItem, NavTreeItem::Next);
    else if (key == QLatin1String("last"))
        trigger(m.mnuNavTreeItem, NavTreeItem::Last);
    else if (key == QLatin1String("delete"))
        DeleteEntry();
    else if (key == QLatin1String("time"))
        insert.mnuInsertItem_Click(InsertItem::Time);
    else if (key == QLatin1String("help"))
        trigger(m.mnuHelpItem, HelpItem::ContextHelp);  // the same What's This mode as "&Context Sensitive Help"
}

void EditCommands::DeleteEntry()
{
    if (g.AutoDelete == 0
        && g.msg(QStringLiteral("Delete Existing Diary Entry"), MsgButtons::YesNo, MsgIcon::Question) != MsgAnswer::Yes)
        return;
    if (!g.DiaryRecordset)
        return;

    bool deleted = false;
    try {
        deleted = store::DeleteEntry(*g.DiaryRecordset, g.CurrentDateKey);
        if (!deleted)
            g.msg(QStringLiteral("Nothing to Delete"));
    } catch (const std::exception&) {
        // Nothing was removed; the refresh below shows the entry as it is stored.
    }
    if (deleted) {
        m.TreeView1->removeNode(g.CurrentDateKey);  // a missing node does not matter
        emit g.EntryRemoved(g.CurrentDateKey);
        // The refresh must not write the deleted entry back, nor a later open restore it.
        g.EntryChanged = false;
        g.DiscardRecovery();
    }
    try {
        g.RefreshCalendar();
    } catch (const std::exception&) {
        // The refresh ends where it failed, without a message.
    }
}

void EditCommands::MainText1_SelChange()
{
    RichTextBox& text = *m.MainText1;
    const bool hasText = !text.Text().isEmpty();
    m.mnuEditItem[EditItem::SelectAll]->setEnabled(hasText);
    m.mnuEditItem[EditItem::Replace]->setEnabled(hasText);

    if (!g.DiaryPath.isEmpty()) {
        const bool canUndo = text.canUndo();
        m.mnuEditItem[EditItem::Undo]->setEnabled(canUndo);
        m.Toolbar1->setButtonEnabled(QStringLiteral("undo"), canUndo);
    }

    const bool selected = text.SelLength() > 0;
    m.mnuEditItem[EditItem::Cut]->setEnabled(selected);
    m.mnuEditItem[EditItem::Copy]->setEnabled(selected);
    m.mnuEditItem[EditItem::Clear]->setEnabled(selected);
    m.Toolbar1->setButtonEnabled(QStringLiteral("cut"), selected);
    m.Toolbar1->setButtonEnabled(QStringLiteral("copy"), selected);

    g.UpdateFormatButtons();
}

bool EditCommands::holdsPlainText(const QMimeData* data)
{
    if (!data)
        return false;
    // Only the plain-text form counts: rich text, HTML, pictures or file lists alone do
    // not (QMimeData::hasText() would also count URLs).
    const QStringList formats = data->formats();
    for (const QString& f : formats)
        if (f == QLatin1String("text/plain") || f.startsWith(QLatin1String("text/plain;")))
            return true;
    return false;
}

void EditCommands::Timer1_Timer()
{
    const bool canPaste = !g.DiaryPath.isEmpty() && holdsPlainText(QApplication::clipboard()->mimeData());
    m.mnuEditItem[EditItem::Paste]->setEnabled(canPaste);
    m.Toolbar1->setButtonEnabled(QStringLiteral("paste"), canPaste);

    if (g.DiaryLocked && g.cal)
        g.cal->hide();

    // While the release notes are up, only their text box gives the keys back to the
    // main window's shortcuts.
    QWidget* warn = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmWarn") && w->isVisible())
            warn = w;
    QWidget* active = warn ? warn->focusWidget() : nullptr;
    if (!active || active->objectName() == QLatin1String("RichTextBox1"))
        setKeyPreview(true);
}

void EditCommands::setKeyPreview(bool on)
{
    keys.setKeyPreview(on);
}

void EditCommands::setListsInTabOrder(bool inTabOrder)
{
    for (QComboBox* c : {m.Combo1, m.Combo2, m.Combo3, m.Combo4, m.Combo5})
        if (c)
            c->setFocusPolicy(inTabOrder ? Qt::StrongFocus : Qt::ClickFocus);
}

void EditCommands::MainText1_GotFocus()
{
    setKeyPreview(true);
    setListsInTabOrder(false);
}

void EditCommands::MainText1_LostFocus()
{
    setKeyPreview(false);
    setListsInTabOrder(true);
}

void EditCommands::MainText1_MouseMove(Qt::MouseButtons buttons, int x, int y)
{
    if (buttons == Qt::RightButton)
        popupEditMenu(m.MainText1->viewport()->mapToGlobal(QPoint(x, y)));
}

void EditCommands::MainText1_MouseUp() { g.EntryChanged = true; }

void EditCommands::popupEditMenu(const QPoint& globalPos)
{
    if (m.mnuEdit && !m.mnuEdit->isVisible())
        m.mnuEdit->popup(globalPos);
}

}  // namespace velk
