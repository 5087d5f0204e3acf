#pragma once
// The paragraph dialog: the left, right and hanging indents of the selected paragraphs
// as measurements in inches, and their alignment.
#include "editor/ui/ParagraphDialogBase.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace velk {

class frmPara : public ParagraphDialogBase {
    Q_OBJECT
public:
    // Loads from the editor's selection.
    frmPara(DiaryGlobals& g, frmMain& m);

    QGroupBox* Frame1 = nullptr;
    QLineEdit* Text1 = nullptr;       // left: SelIndent
    QLineEdit* Text2 = nullptr;       // right: SelRightIndent
    QLineEdit* Text3 = nullptr;       // hanging: SelHangingIndent
    QComboBox* Combo1 = nullptr;      // "Left", "Right", "Center": SelAlignment
    QPushButton* Command1 = nullptr;  // OK
    QPushButton* Command2 = nullptr;  // Cancel

    void Command1_Click();
    void Command2_Click();

private:
    int listPosition() const;
};

}  // namespace velk
