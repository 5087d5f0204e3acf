/*
 * Carries out the Edit menu and the main toolbar on the window's RichTextBox and keeps the edit
 * items' enabled states current. Menu items reach mnuEditItem_Click by position; toolbar keys
 * either trigger File, navigation or Help actions by index or call the edit and delete routines
 * directly. Focus changes and Timer1 switch the key preview through the FormKeyHandler part;
 * SelChange sets Undo, Cut, Copy, Clear, Select All and Replace, and Timer1 sets Paste.
 */
#include "editor/commands/EditCommands.h"

#include "editor/RichTextBox.h"
#include "editor/insert/InsertCommands.h"
#include "editor/shortcuts/FormKeyHandler.h"
#include "navigation/calendar/frmCal.h"
#include "shell/DiaryGlobals.h"
#include "shell/frmMain.h"
#include "store/engine/Recordset.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QMimeData>
#include <exception>

namespace velk {

EditCommands::EditCommands(DiaryGlobals& globals, frmMain& window, QObject* parent)
    : QObject(parent), g(globals), m(window)
{
}

// The index equals the item's position in mnuEditItem; any position not named falls to the default
// case, and every handled case except Find and Replace gives the focus back to the text.
void EditCommands::mnuEditItem_Click(int index)
{
    RichTextBox& text = *m.MainText1;
    switch (index) {
    case Undo: text.undo(); break;
    case Cut: text.cut(); break;
    case Copy: text.copy(); break;
    case Paste: text.paste(); break;
    case Clear: text.clear(); break;
    case SelectAll:
        // An empty text gives a selection of length 0.
        text.setSelStart(0);
        text.setSelLength(int(text.Text().size()));
        break;
    case Find:
        // The dialog openers are optional callbacks; when unset, Find and Replace do nothing.
        if (openFindDialog)
            openFindDialog();
        return;  // the dialog keeps the focus
    case FindNext: findNext(); break;
    case Replace:
        if (openReplaceDialog)
            openReplaceDialog();
        return;
    default: break;  // the separators
    }
    text.setFocus();
}

void EditCommands::findNext()
{
    RichTextBox& text = *m.MainText1;
    const int options = (g.FindWholeWord ? FindWholeWord : 0) + (g.FindMatchCase ? FindMatchCase : 0);
    // The search starts one character beyond the end of the selection, so an occurrence
    // that begins right after it is only found again from the start.
    int found = text.Find(g.FindText, text.SelStart() + text.SelLength() + 1, -1, options);
    // On a miss past the selection the search starts again at 0, so only a miss on both passes
    // brings the message.
    if (found == -1)
        found = text.Find(g.FindText, 0, -1, options);
    if (found == -1)
        g.msg(AppTitle + QStringLiteral(" has finished searching this entry"));
}

void EditCommands::Toolbar1_ButtonClick(QAction* button)
{
    if (!button)
        return;
    const QString key = button->objectName();
    auto trigger = [](const QList<QAction*>& items, int index) {
        // An index beyond the menu or an empty slot makes the button do nothing.
        if (index < items.size() && items[index])
            items[index]->trigger();
    };
    if (key == QLatin1String("new"))
        trigger(m.mnuFileItem, 0);
    else if (key == QLatin1String("open"))
        trigger(m.mnuFileItem, 1);
    else if (key == QLatin1String("save"))
        trigger(m.mnuFileItem, 4);
    else if (key == QLatin1String("print"))
        trigger(m.mnuFileItem, 10);
    else if (key == QLatin1String("find"))
        mnuEditItem_Click(Find);
    else if (key == QLatin1String("cut"))
        mnuEditItem_Click(Cut);
    else if (key == QLatin1String("copy"))
        mnuEditItem_Click(Copy);
    else if (key == QLatin1String("paste"))
        mnuEditItem_Click(Paste);
    else if (key == QLatin1String("undo"))
        mnuEditItem_Click(Undo);
    else if (key == QLatin1String("first"))
        trigger(m.mnuNavTreeItem, 0);
    else if (key == QLatin1String("previous"))
        trigger(m.mnuNavTreeItem, 1);
    else if (key == QLatin1String("next"))
        trigger(m.mnuNavTreeItem, 2);
    else if (key == QLatin1String("last"))
        trigger(m.mnuNavTreeItem, 3);
    else if (key == QLatin1String("delete"))
        DeleteEntry();
    else if (key == QLatin1String("time")) {
        // Time runs Insert item 0 only when the InsertCommands part exists.
        if (auto* insert = m.part<InsertCommands>())
            insert->mnuInsertItem_Click(0);
    } else if (key == QLatin1String("help"))
        trigger(m.mnuHelpItem, 1);  // the same What's This mode as "&Context Sensitive Help"
}

void EditCommands::DeleteEntry()
{
    // AutoDelete 0 asks first; any other value deletes without asking, and without a recordset
    // nothing is deleted.
    if (g.AutoDelete == 0
        && g.msg(QStringLiteral("Delete Existing Diary Entry"), MsgButtons::YesNo, MsgIcon::Question) != MsgAnswer::Yes)
        return;
    if (!g.DiaryRecordset)
        return;

    bool deleted = false;
    try {
        store::Recordset& diary = *g.DiaryRecordset;
        // The entry is looked up by DateIndex on the current date key; NoMatch means there is
        // none.
        diary.SetIndex(QStringLiteral("DateIndex"));
        diary.Seek(QStringLiteral("="), g.CurrentDateKey);
        if (diary.NoMatch()) {
            g.msg(QStringLiteral("Nothing to Delete"));
        } else {
            diary.Delete();
            deleted = true;
        }
    } catch (const std::exception&) {
        // Nothing was removed; the refresh below shows the entry as it is stored.
    }
    if (deleted) {
        // Tree nodes for entries are keyed by the same date key.
        m.TreeView1->removeNode(g.CurrentDateKey);  // a missing node does not matter
        // The refresh must not write the deleted entry back.
        g.EntryChanged = false;
    }
    try {
        // The calendar is refreshed whether or not an entry was deleted.
        g.RefreshCalendar();
    } catch (const std::exception&) {
        // The refresh ends where it failed, without a message.
    }
}

void EditCommands::MainText1_SelChange()
{
    RichTextBox& text = *m.MainText1;
    const bool hasText = !text.Text().isEmpty();
    // Select All and Replace need any text; Undo is only updated while a diary path is set,
    // otherwise it stays as it was.
    m.mnuEditItem[SelectAll]->setEnabled(hasText);
    m.mnuEditItem[Replace]->setEnabled(hasText);

    if (!g.DiaryPath.isEmpty()) {
        const bool canUndo = text.canUndo();
        m.mnuEditItem[Undo]->setEnabled(canUndo);
        m.Toolbar1->setButtonEnabled(QStringLiteral("undo"), canUndo);
    }

    // Paste is not set here; Timer1 sets it from the clipboard.
    const bool selected = text.SelLength() > 0;
    m.mnuEditItem[Cut]->setEnabled(selected);
    m.mnuEditItem[Copy]->setEnabled(selected);
    m.mnuEditItem[Clear]->setEnabled(selected);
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
    // Polled on every tick because the clipboard can change in any program; Paste also needs a
    // diary path.
    const bool canPaste = !g.DiaryPath.isEmpty() && holdsPlainText(QApplication::clipboard()->mimeData());
    m.mnuEditItem[Paste]->setEnabled(canPaste);
    m.Toolbar1->setButtonEnabled(QStringLiteral("paste"), canPaste);

    // While the diary is locked, the calendar is hidden at every tick.
    if (g.DiaryLocked && g.cal)
        g.cal->hide();

    // While the release notes are up, only their text box gives the keys back to the
    // main window's shortcuts.
    QWidget* warn = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmWarn") && w->isVisible())
            warn = w;
    QWidget* active = warn ? warn->focusWidget() : nullptr;
    // With no visible warning window, or one with no focus widget or with focus on its
    // RichTextBox1, the preview is turned on at every tick; otherwise it is left as it was.
    if (!active || active->objectName() == QLatin1String("RichTextBox1"))
        setKeyPreview(true);
}

void EditCommands::setKeyPreview(bool on)
{
    if (auto* keys = m.part<FormKeyHandler>())
        keys->setKeyPreview(on);
}

void EditCommands::setListsInTabOrder(bool inTabOrder)
{
    // Missing lists are skipped; while the text has focus the lists take focus only by click,
    // which keeps them out of the Tab order.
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
    // Only the right button alone opens the menu; x and y are viewport coordinates, mapped to the
    // screen.
    if (buttons == Qt::RightButton)
        popupEditMenu(m.MainText1->viewport()->mapToGlobal(QPoint(x, y)));
}

// Any mouse release in the text marks the entry changed, even if nothing was edited.
void EditCommands::MainText1_MouseUp() { g.EntryChanged = true; }

void EditCommands::popupEditMenu(const QPoint& globalPos)
{
    // A menu already showing is not opened again, since moves keep arriving while the button is
    // held.
    if (m.mnuEdit && !m.mnuEdit->isVisible())
        m.mnuEdit->popup(globalPos);
}

}  // namespace velk
