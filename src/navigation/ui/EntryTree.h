#pragma once
// The entry tree's handlers: a click on a day node goes to its date, a click on the
// "NotePad" node enters notepad mode, the right button pops up the Navigation menu, and
// the Navigation menu's "&TreeView" submenu steps from entry to entry in date order (the
// main toolbar's "first", "previous", "next" and "last" buttons trigger its items). The
// toolbar's "delete" removes the entry on show. The nodes follow the entries the diary
// announces as stored or deleted, and the node of the entry on show is marked.
// (The double click that drags the tree to the other side belongs to the layout.)
#include <QObject>

class QAction;
class QTreeWidgetItem;

namespace velk {

class DiaryGlobals;
class frmMain;

// Marked for translation in the EntryTree context; translated where they are shown.
inline constexpr const char* NoEntriesBefore = QT_TRANSLATE_NOOP("velk::EntryTree", "No Entries Before this date");
inline constexpr const char* NoEntriesAfter = QT_TRANSLATE_NOOP("velk::EntryTree", "No Entries After this date");

class EntryTree : public QObject {
    Q_OBJECT
public:
    EntryTree(frmMain& f, DiaryGlobals& g);

    void TreeView1_NodeClick(QTreeWidgetItem* Node);
    void TreeView1_RightMouseUp(const QPoint& globalPos);
    // 0 "&First Entry", 1 "&Previous Entry", 2 "&Next Entry", 3 "&Last Entry".
    void mnuNavTreeItem_Click(int Index);
    // The main toolbar's "delete": removes the entry of the current date.
    void DeleteEntry();

private:
    bool diaryOpen() const;
    void Toolbar1_ButtonClick(QAction* button);
    void markPageShown(const QString& dateKey, bool stored);

    frmMain& f;
    DiaryGlobals& g;
};

}  // namespace velk
