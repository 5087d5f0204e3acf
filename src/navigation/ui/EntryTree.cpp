#include "navigation/ui/EntryTree.h"

#include "navigation/DayNodeDate.h"
#include "navigation/ui/NotepadMode.h"
#include "navigation/ui/GuardedStep.h"
#include "navigation/EntryNodeKeys.h"
#include "store/diary/DiaryEntries.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"

#include <QAction>
#include <QMenu>

namespace velk {

EntryTree::EntryTree(frmMain& window, DiaryGlobals& globals) : f(window), g(globals)
{
    setObjectName(QStringLiteral("EntryTree"));
    connect(f.TreeView1, &TreeView::NodeClick, this, &EntryTree::TreeView1_NodeClick);
    connect(f.TreeView1, &TreeView::RightMouseUp, this, &EntryTree::TreeView1_RightMouseUp);
    for (int i = 0; i < f.mnuNavTreeItem.size(); ++i)
        frmMain::onClick(f.mnuNavTreeItem[i], this, [this, i] { mnuNavTreeItem_Click(i); });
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
    if (key == NotePadNodeKey) {
        if (!NotesButtonPressed(g))
            RunGuardedStep(g, [this] { NotepadToggle(g); });
        return;
    }
    const auto date = DayNodeDate(key, Node->text(0));
    if (!date)
        return;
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
        const bool forward = Index == 0 || Index == 2;
        bool found = true;
        switch (Index) {
        case 0:
        case 3:
            if (!rs.HasRecords())
                return;
            if (Index == 0)
                rs.MoveFirst();
            else
                rs.MoveLast();
            break;
        case 1:
        case 2:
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
            found = !rs.Eof() && !rs.Bof();
        }
        if (!found) {
            if (Index == 1 || Index == 2)
                g.msg(Index == 1 ? NoEntriesBefore : NoEntriesAfter);
            return;
        }
        g.RefreshCalendar();
    });
}

}  // namespace velk
