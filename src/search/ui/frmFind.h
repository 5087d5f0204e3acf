#pragma once
// The find dialog: finds a text in the entry on show or, in the advanced view, through
// the whole diary in date order, putting the entry that holds it on show and selecting
// the occurrence.
#include "search/ui/SearchDialog.h"

class QGroupBox;

namespace velk {

class frmFind : public SearchDialog {
    Q_OBJECT
public:
    frmFind(DiaryGlobals& g, frmMain& m);

    QPushButton* Command3 = nullptr;  // "&Advanced >" / "&Basic <"
    QGroupBox* Frame1 = nullptr;      // "Advanced Options"
    QCheckBox* Check3 = nullptr;      // "Searh Entire Diary"
    QCheckBox* Check4 = nullptr;      // "Begin at First Entry", enabled while Check3 is checked
    QPushButton* Command4 =
        nullptr;  // "Find A&ll" (Alt+A is "&Advanced >"): every entry that holds the text, in a list

    void Command1_Click();
    void Command3_Click();
    void Check3_Click();
    void Command4_Click();

    bool advanced() const;

private:
    // The whole-diary search; true when an occurrence is on show and selected.
    bool searchDiary(int options);
    // Puts the entry of key on show, the entry on show saved first.
    void showEntry(const QString& key);
    void searchEntry(int options);
};

}  // namespace velk
