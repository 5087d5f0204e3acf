#pragma once
// View > "Tags": every tag of the diary with the number of entries that hold it; choosing
// a tag lists those entries (date and the line that holds the tag), and choosing one goes
// there with the tag selected. The list follows saves, deletions and imports as the
// index announces them.
#include "search/ui/EntryListWindow.h"

class QListWidget;

namespace velk {

class DiaryTextIndex;

class frmTags : public EntryListWindow {
    Q_OBJECT
public:
    frmTags(DiaryGlobals& g, frmMain& m, DiaryTextIndex& index);

    QListWidget* List2 = nullptr;  // the tags: "name (count)"

    // Shows the window with the tags as they stand (made now if the background has not yet).
    void showTags();
    // Lists the entries of the tag (in any case).
    void chooseTag(const QString& tag);

private:
    void fillTags();
    DiaryTextIndex& index;
    QString m_tag;  // the tag whose entries are listed
};

}  // namespace velk
