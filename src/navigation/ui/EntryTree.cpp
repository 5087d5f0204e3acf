/*
 * Routes tree clicks, the tree submenu and the toolbar's delete into changes of the shared
 * DiaryGlobals state. Each date change runs inside RunGuardedStep and ends in RefreshCalendar, so
 * a DbError becomes a message box. The constructor wires the tree control, menu items and toolbar,
 * and subscribes to the diary's entryStored, entryDeleted and pageShown signals, so the nodes and
 * the highlight follow what the store reports. The click and step handlers return early when
 * diaryOpen is false.
 */
#include "navigation/ui/EntryTree.h"

#include "navigation/DayNodeDate.h"
#include "navigation/ui/EntryTreeNodes.h"
#include "navigation/ui/NotepadMode.h"
#include "navigation/ui/GuardedStep.h"
#include "navigation/EntryNodeKeys.h"
#include "store/diary/DiaryEntries.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"

#include <QAction>
#include <QMenu>
#include <exception>

namespace velk {

EntryTree::EntryTree(frmMain& window, DiaryGlobals& globals) : f(window), g(globals)
{
    setObjectName(QStringLiteral("EntryTree"));
    connect(f.TreeView1, &TreeView::NodeClick, this, &EntryTree::TreeView1_NodeClick);
    connect(f.TreeView1, &TreeView::RightMouseUp, this, &EntryTree::TreeView1_RightMouseUp);
    // The index is captured by value, so each item's lambda passes its own position.
    for (int i = 0; i < f.mnuNavTreeItem.size(); ++i)
        frmMain::onClick(f.mnuNavTreeItem[i], this, [this, i] { mnuNavTreeItem_Click(i); });
    connect(f.Toolbar1, &ToolBar::ButtonClick, this, &EntryTree::Toolbar1_ButtonClick);
    connect(&g, &DiaryGlobals::entryStored, this, [this](const QString& key) { AddEntryNode(g, key); });
    connect(&g, &DiaryGlobals::entryDeleted, this, [this](const QString& key) { RemoveEntryNode(g, key); });
    connect(&g, &DiaryGlobals::pageShown, this, &EntryTree::markPageShown);
}

// A page that is not stored has no node, so the highlight is cleared rather than left on the
// previous entry.
void EntryTree::markPageShown(const QString& dateKey, bool stored)
{
    if (stored)
        HighlightEntryNode(g, dateKey);
    else
        ClearEntryHighlight(g);
}

void EntryTree::Toolbar1_ButtonClick(QAction* button)
{
    if (button && button->objectName() == QLatin1String("delete"))
        DeleteEntry();
}

void EntryTree::DeleteEntry()
{
    // With AutoDelete at 0 the user must answer Yes; any other value deletes without asking.
    if (g.AutoDelete == 0 &&
        g.msg(tr("Delete Existing Diary Entry"), MsgButtons::YesNo, MsgIcon::Question) != MsgAnswer::Yes)
        return;
    if (!g.DiaryRecordset)
        return;

    bool deleted = false;
    // A thrown failure leaves deleted false, so the node, the change flag and the recovery record
    // stay as they are and only the refresh runs.
    try {
        deleted = store::DeleteEntry(*g.DiaryRecordset, g.CurrentDateKey);
        if (!deleted)
            g.msg(tr("Nothing to Delete"));
    } catch (const std::exception&) {
        // Nothing was removed; the refresh below shows the entry as it is stored.
    }
    if (deleted) {
        f.TreeView1->removeNode(g.CurrentDateKey);  // a missing node does not matter
        // The entryDeleted handler connected in the constructor removes the node again; that
        // second removal finds nothing and returns false.
        emit g.entryDeleted(g.CurrentDateKey);
        // The refresh must not write the deleted entry back, nor a later open restore it.
        g.EntryChanged = false;
        g.DiscardRecovery();
    }
    // Runs whether or not the delete happened, so the calendar and editor show the stored state
    // either way.
    try {
        g.RefreshCalendar();
    } catch (const std::exception&) {
        // The refresh ends where it failed, without a message.
    }
}

bool EntryTree::diaryOpen() const
{
    return !g.DiaryPath.isEmpty() && g.DiaryRecordset;
}

void EntryTree::TreeView1_NodeClick(QTreeWidgetItem* Node)
{
    if (!Node || !diaryOpen())
        return;
    const QString key = TreeView::key(Node);
    // The NotePad node only enters notepad mode: when the notes button is already pressed, a click
    // does nothing rather than toggling back.
    if (key == NotePadNodeKey) {
        if (!NotesButtonPressed(g))
            RunGuardedStep(g, [this] { NotepadToggle(g); });
        return;
    }
    const auto date = DayNodeDate(key, Node->text(0));
    // Only nodes from which DayNodeDate reads a date move the calendar; any other click ends here.
    if (!date)
        return;
    // RefreshCalendar then clamps the day to the month's length, saves the entry shown so far and
    // loads the one at the new date.
    RunGuardedStep(g, [this, date] {
        g.CurrentYear = qint16(date->year);
        g.CurrentMonth = qint16(date->month);
        g.CurrentDay = qint16(date->day);
        g.RefreshCalendar();  // which leaves notepad mode first
    });
}

void EntryTree::TreeView1_RightMouseUp(const QPoint& globalPos)
{
    f.mnuNav->popup(globalPos);
}

void EntryTree::mnuNavTreeItem_Click(int Index)
{
    if (Index < 0 || Index > 3 || !diaryOpen())
        return;
    RunGuardedStep(g, [this, Index] {
        LeaveNotepadMode(g);
        store::Recordset& rs = *g.DiaryRecordset;
        rs.SetIndex(store::DateIndex);
        // Forward picks MoveNext for the skip loop below: First (0) and Next (2) skip ahead past
        // bad keys, while Previous (1) and Last (3) skip backwards.
        const bool forward = Index == 0 || Index == 2;
        bool found = true;
        switch (Index) {
        case 0:
        case 3:
            // An empty diary makes First and Last do nothing, with no message.
            if (!rs.HasRecords())
                return;
            if (Index == 0)
                rs.MoveFirst();
            else
                rs.MoveLast();
            break;
        case 1:
        case 2:
            // Seek with "<" or ">" looks for the nearest record before or after the current date
            // key in the date index; NoMatch means there is none.
            rs.Seek(Index == 1 ? QStringLiteral("<") : QStringLiteral(">"), g.CurrentDateKey);
            found = !rs.NoMatch();
            break;
        }
        // A record whose key names no real date is passed over in the step's direction.
        while (found && !g.ReadEntryDate()) {
            if (forward)
                rs.MoveNext();
            else
                rs.MovePrevious();
            // For example, a Next whose following record has a bad key moves on to the record
            // after it, and running off either end sets found false.
            found = !rs.Eof() && !rs.Bof();
        }
        if (!found) {
            // Only a failed Previous or Next tells the user; First or Last over records that all
            // have bad keys end silently.
            if (Index == 1 || Index == 2)
                g.msg(tr(Index == 1 ? NoEntriesBefore : NoEntriesAfter));
            return;
        }
        g.RefreshCalendar();
    });
}

}  // namespace velk
