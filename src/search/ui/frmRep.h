#pragma once
// The replace dialog: finds a text in the entry on show (never beyond it) and replaces
// the selected occurrence, or every occurrence, by another text.
#include "search/ui/SearchDialog.h"

namespace velk {

class frmRep : public SearchDialog {
    Q_OBJECT
public:
    frmRep(DiaryGlobals& g, frmMain& m);

    QLabel* Label2 = nullptr;         // "Re&place With:"
    QLineEdit* Text2 = nullptr;       // the replacement (may be empty)
    QPushButton* Command3 = nullptr;  // "&Replace"
    QPushButton* Command4 = nullptr;  // "Replace &All"

    void Command1_Click();
    void Command3_Click();
    void Command4_Click();

protected:
    void Text1_Change() override;

private:
    // Find Next without its message and focus: true when an occurrence is selected.
    bool findNext(int options);
};

}  // namespace velk
