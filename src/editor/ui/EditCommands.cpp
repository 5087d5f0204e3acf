/*
 * Runs the edit commands and keeps them enabled only when the text, selection, clipboard and open
 * diary allow. It serves the Edit menu (except its separators and search items), the main toolbar
 * and the editor's events. Toolbar buttons are matched by object name: some fire a menu item's
 * action, others call a handler here directly. Paste availability is worked out again on each
 * clipboard change and each command-state change. Key preview lives in FormKeyHandler: the
 * editor's focus turns it on, losing focus turns it off, and the Timer1 poll can turn it on again.
 */
#include "editor/ui/EditCommands.h"

#include "controls/RichTextBox.h"
#include "editor/ui/InsertCommands.h"
#include "editor/ui/FormKeyHandler.h"
#include "window/AfterFirstPaint.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <exception>

namespace velk {

EditCommands::EditCommands(frmMain& window, DiaryGlobals& globals, InsertCommands& insertCommands,
                           FormKeyHandler& keyHandler)
    : m(window), g(globals), insert(insertCommands), keys(keyHandler)
{
    setObjectName(QStringLiteral("EditCommands"));
    // Each lambda captures its own index. The search items are not connected here, so their clicks
    // never reach mnuEditItem_Click.
    for (int i = 0; i < m.mnuEditItem.size(); ++i)
        if (!m.mnuEditItem[i]->isSeparator() && !isSearchItem(i))
            frmMain::onClick(m.mnuEditItem[i], this, [this, i] { mnuEditItem_Click(i); });
    connect(m.Toolbar1, &ToolBar::ButtonClick, this, &EditCommands::Toolbar1_ButtonClick);

    RichTextBox* text = m.MainText1;
    connect(text, &RichTextBox::SelChange, this, &EditCommands::MainText1_SelChange);
    connect(text, &RichTextBox::GotFocus, this, &EditCommands::MainText1_GotFocus);
    connect(text, &RichTextBox::LostFocus, this, &EditCommands::MainText1_LostFocus);
    connect(text, &RichTextBox::MouseMove, this, [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers, int x, int y) {
        MainText1_MouseMove(buttons, x, y);
    });
    connect(m.Timer1, &QTimer::timeout, this, &EditCommands::Timer1_Timer);
    // Paste follows the clipboard and whether a diary is open.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &EditCommands::updatePaste);
    // Any state but 1 updates Paste at once.
    connect(&g, &DiaryGlobals::commandStateChanged, this, [this](int state) {
        if (state != 1) {
            updatePaste();
            return;
        }
        // Asking the clipboard may wait on the program that owns it: not before the
        // diary is on screen.
        RunAfterFirstPaint(m, [self = QPointer<EditCommands>(this)] {
            if (self)
                self->updatePaste();
        });
    });
    // Sets Paste at construction, before any clipboard or state signal has come.
    updatePaste();
}

bool EditCommands::isSearchItem(int index)
{
    return index == EditItem::Find || index == EditItem::Replace || index == EditItem::FindNext;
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
    case EditItem::CheckSpelling:
        // Any nonzero value turns spelling off, and 0 turns it on.
        g.SpellAsYouType = g.SpellAsYouType != 0 ? 0 : 1;
        emit g.SpellingPreferencesChanged();
        break;
    default: return;  // the separators, and the search items (the search commands' own)
    }
    // Only commands that ran move focus back to the editor; the default case has already returned.
    text.setFocus();
}

void EditCommands::Toolbar1_ButtonClick(QAction* button)
{
    if (!button)
        return;
    const QString key = button->objectName();
    // Skips an index past the end of the list or a null entry.
    auto trigger = [](const QList<QAction*>& items, int index) {
        if (index < items.size() && items[index])
            items[index]->trigger();
    };
    // Buttons that fire a menu item run the same handlers as the menu. Cut, copy, paste and undo
    // call the edit handler, and time calls the insert handler. An unknown key does nothing.
    if (key == QLatin1String("new"))
        trigger(m.mnuFileItem, FileItem::New);
    else if (key == QLatin1String("open"))
        trigger(m.mnuFileItem, FileItem::Open);
    else if (key == QLatin1String("save"))
        trigger(m.mnuFileItem, FileItem::Save);
    else if (key == QLatin1String("print"))
        trigger(m.mnuFileItem, FileItem::Print);
    else if (key == QLatin1String("find"))
        trigger(m.mnuEditItem, EditItem::Find);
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
    else if (key == QLatin1String("time"))
        insert.mnuInsertItem_Click(InsertItem::Time);
    else if (key == QLatin1String("help"))
        trigger(m.mnuHelpItem, HelpItem::ContextHelp);  // the same What's This mode as "&Context Sensitive Help"
}

void EditCommands::MainText1_SelChange()
{
    RichTextBox& text = *m.MainText1;
    // Select All and Replace depend only on whether there is any text at all, not on the
    // selection.
    const bool hasText = !text.Text().isEmpty();
    m.mnuEditItem[EditItem::SelectAll]->setEnabled(hasText);
    m.mnuEditItem[EditItem::Replace]->setEnabled(hasText);

    // Without a diary path, the Undo item and button keep whatever state they had.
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
    // The prefix test matches forms such as "text/plain;charset=utf-8" but not other types
    // starting with "text/plain".
    for (const QString& f : formats)
        if (f == QLatin1String("text/plain") || f.startsWith(QLatin1String("text/plain;")))
            return true;
    return false;
}

void EditCommands::updatePaste()
{
    // Paste needs both an open diary and a plain-text form on the clipboard.
    const bool canPaste = !g.DiaryPath.isEmpty() && holdsPlainText(QApplication::clipboard()->mimeData());
    m.mnuEditItem[EditItem::Paste]->setEnabled(canPaste);
    m.Toolbar1->setButtonEnabled(QStringLiteral("paste"), canPaste);
}

void EditCommands::Timer1_Timer()
{
    // While the release notes are up, only their text box gives the keys back to the
    // main window's shortcuts.
    QWidget* warn = nullptr;
    // The loop does not stop early, so the last visible frmWarn found is the one used.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmWarn") && w->isVisible())
            warn = w;
    // Preview is turned on when no frmWarn is visible, when it has no focus widget, or when its
    // focus is RichTextBox1. In any other case it is left as it is, not turned off.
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
    // Lists are taken out of the Tab order with ClickFocus and put back with StrongFocus; null
    // combos are skipped.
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
    // The test is equality, so the menu opens only while the right button alone is held.
    if (buttons == Qt::RightButton)
        popupEditMenu(m.MainText1->viewport()->mapToGlobal(QPoint(x, y)));
}

void EditCommands::popupEditMenu(const QPoint& globalPos)
{
    // A menu already showing is not opened again, so repeated moves with the button held do not
    // reopen it. popup returns without waiting for a choice.
    if (m.mnuEdit && !m.mnuEdit->isVisible())
        m.mnuEdit->popup(globalPos);
}

}  // namespace velk
