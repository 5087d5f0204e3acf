#pragma once
// The entry tree's nodes for single entries: adding the nodes of the current record,
// showing which node stands for the entry on display, and removing an entry's node.
// (Building the whole tree from the diary is done when a diary is opened; each of these
// fills a tree whose nodes are still to come first.)
#include <QString>

namespace velk {

class DiaryGlobals;

// Adds the year, month and day nodes of the current record of the Diary recordset; a
// node whose key is already in the tree is skipped, so existing years and months are
// reused. Nothing fails: a missing parent or an unreadable key just adds less.
void AddEntryNode(DiaryGlobals& g);
// The same for the entry keyed dateKey (a record just written).
void AddEntryNode(DiaryGlobals& g, const QString& dateKey);

// Selects the day node keyed dateKey and gives it the drop highlight; false when there
// is no such node (the highlight is then left as it was). Before the tree is filled this
// is remembered for the fill.
bool HighlightEntryNode(DiaryGlobals& g, const QString& dateKey);

// Clears the drop highlight.
void ClearEntryHighlight(DiaryGlobals& g);

// Removes the day node keyed dateKey; false when there is none. Year and month nodes stay.
bool RemoveEntryNode(DiaryGlobals& g, const QString& dateKey);

}  // namespace velk
