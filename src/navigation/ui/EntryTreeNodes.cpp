/*
 * Free functions that keep the entry tree's nodes in step with single entries; each reaches the
 * tree through g.main and does nothing without a main window.
 */
#include "navigation/ui/EntryTreeNodes.h"

#include "navigation/EntryNodeKeys.h"
#include "store/diary/DiaryEntries.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"

namespace velk {

void AddEntryNode(DiaryGlobals& g)
{
    if (!g.main || !g.DiaryRecordset)
        return;
    QString dateKey;
    // A DbError while reading the date field ends the call with no node added; other exceptions
    // pass through.
    try {
        dateKey = g.DiaryRecordset->FieldText(store::DiaryField::Date);
    } catch (const store::DbError&) {
        return;
    }
    AddEntryNode(g, dateKey);
}

void AddEntryNode(DiaryGlobals& g, const QString& dateKey)
{
    if (!g.main)
        return;
    TreeView* tree = g.main->TreeView1;
    const DayNodePath path = DayNodePathOf(dateKey, g.MonthNames);
    tree->addNode(RootNodeKey, path.yearKey, path.yearText);
    // An empty monthKey from DayNodePathOf stops here, leaving only the year node.
    if (path.monthKey.isEmpty())
        return;
    tree->addNode(path.yearKey, path.monthKey, path.monthName);
    tree->addNode(path.monthKey, dateKey, path.dayText);
}

bool HighlightEntryNode(DiaryGlobals& g, const QString& dateKey)
{
    if (!g.main)
        return false;
    return g.main->TreeView1->highlightNode(dateKey);
}

void ClearEntryHighlight(DiaryGlobals& g)
{
    if (g.main)
        g.main->TreeView1->setDropHighlight(nullptr);
}

bool RemoveEntryNode(DiaryGlobals& g, const QString& dateKey)
{
    return g.main && g.main->TreeView1->removeNode(dateKey);
}

}  // namespace velk
