/*
 * Enables or disables the main window's commands according to whether a diary is open. Tables list
 * menu item indexes and toolbar button keys, and apply switches them all with one flag. It then
 * does the work peculiar to each state: with a diary it restores the user's editor background and
 * Find Next; without one it resets the title, text, tree and some buttons and hides the calendar.
 * The constructor connects apply to commandStateChanged, so every state DiaryGlobals announces
 * reaches it.
 */
#include "shell/CommandState.h"

#include "navigation/ui/frmCal.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"

#include <QAction>
#include <QComboBox>

namespace velk {

namespace {

// The controls of the table, by where they live.
constexpr int FileItems[] = {FileItem::Close, FileItem::Save,   FileItem::SaveAs, FileItem::Backup, FileItem::Compact,
                             FileItem::Print, FileItem::Export, FileItem::Import, FileItem::Merge};
constexpr int EditItems[] = {EditItem::Find};
constexpr int NavItems[] = {NavItem::NotePad, NavItem::Calendar, NavItem::TreeView};
constexpr int ViewItems[] = {ViewItem::Calendar, ViewItem::TreeView, ViewItem::Tags, ViewItem::OnThisDay,
                             ViewItem::Statistics};
constexpr int InsertItems[] = {InsertItem::Time, InsertItem::TextFile, InsertItem::Picture, InsertItem::Link,
                               InsertItem::Template};
constexpr int FormatItems[] = {FormatItem::Font, FormatItem::BulletStyle, FormatItem::Paragraph,
                               FormatItem::Tabs, FormatItem::Superscript, FormatItem::Subscript};
const char* const Toolbar1Keys[] = {"save", "print", "find", "first", "previous", "next", "last", "time"};
const char* const Toolbar2Keys[] = {"bold", "italic", "underline", "color", "left", "center", "right", "bullet"};
const char* const Toolbar3Keys[] = {"rr", "prev", "today", "next", "ff", "notes", "calendar", "viewtree"};

// The editor's background with no diary open.
constexpr qint32 NoDiaryBackColor = 0x808080;

// Each index is a position in one of frmMain's menu lists and must exist there.
template <std::size_t N>
void enableItems(const QList<QAction*>& items, const int (&indexes)[N], bool on)
{
    for (int i : indexes)
        items[i]->setEnabled(on);
}

template <std::size_t N>
void enableButtons(ToolBar* bar, const char* const (&keys)[N], bool on)
{
    for (const char* key : keys)
        bar->setButtonEnabled(QLatin1String(key), on);
}

}  // namespace

CommandState::CommandState(frmMain& form, DiaryGlobals& globals) : f(form), g(globals)
{
    setObjectName(QStringLiteral("CommandState"));
    connect(&g, &DiaryGlobals::commandStateChanged, this, &CommandState::apply);
}

void CommandState::apply(int state)
{
    // Only 1 counts as open; any other value disables everything.
    const bool on = state == 1;
    enableItems(f.mnuFileItem, FileItems, on);
    enableItems(f.mnuEditItem, EditItems, on);
    enableItems(f.mnuNavItem, NavItems, on);
    enableItems(f.mnuViewItem, ViewItems, on);
    enableItems(f.mnuInsertItem, InsertItems, on);
    enableItems(f.mnuFormatItem, FormatItems, on);
    for (QComboBox* list : {f.Combo1, f.Combo2, f.Combo3, f.Combo4, f.Combo5})
        list->setEnabled(on);
    f.MainText1->setEnabled(on);
    enableButtons(f.Toolbar1, Toolbar1Keys, on);
    enableButtons(f.Toolbar2, Toolbar2Keys, on);
    enableButtons(f.Toolbar3, Toolbar3Keys, on);

    // The colour and date panels of the status bar are shown only with a diary open.
    for (const char* key : {"color", "created", "modified"})
        f.StatusBar1->panel(QLatin1String(key))->setVisible(on);

    if (on) {
        // Puts back the user's background after the grey set when no diary was open.
        f.MainText1->setBackColor(g.BackColor);
        // Find Next is not in EditItems; it is enabled only when an earlier search left text to
        // find.
        if (!g.FindText.isEmpty())
            f.mnuEditItem[EditItem::FindNext]->setEnabled(true);
        return;
    }

    // Closing resets the title, empties the editor and greys its background.
    f.setWindowTitle(appCaption());
    f.MainText1->setText(QString());
    f.MainText1->setBackColor(NoDiaryBackColor);
    // These three are not in EditItems; apply only turns them off, apart from Find Next above.
    for (int i : {EditItem::SelectAll, EditItem::FindNext, EditItem::Replace})
        f.mnuEditItem[i]->setEnabled(false);
    f.TreeView1->clearNodes();
    f.Toolbar1->setButtonEnabled(QStringLiteral("undo"), false);
    f.Toolbar1->setButtonEnabled(QStringLiteral("delete"), false);
    f.Toolbar3->setValue(QStringLiteral("notes"), 0);
    // g.cal is checked because the calendar window may not exist.
    if (g.cal)
        g.cal->hide();
}

}  // namespace velk
