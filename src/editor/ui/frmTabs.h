#pragma once
// The tab stops dialog: the tab stops of the selected paragraphs as a list of
// measurements in inches, kept in text order by the list itself.
#include "editor/ui/ParagraphDialogBase.h"

#include <QString>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace velk {

// Marked in the dialog's context and translated where it is shown.
inline constexpr char TooManyTabStopsMessage[] =
    QT_TRANSLATE_NOOP("velk::frmTabs", "A paragraph can hold no more than 32 tab stops.");

class frmTabs : public ParagraphDialogBase {
    Q_OBJECT
public:
    // Loads from the editor's selection.
    frmTabs(DiaryGlobals& g, frmMain& m);

    QGroupBox* Frame1 = nullptr;
    QLineEdit* Text1 = nullptr;       // a measurement to add
    QListWidget* List1 = nullptr;     // the stops
    QPushButton* Command3 = nullptr;  // "&Set"
    QPushButton* Command4 = nullptr;  // "Cl&ear"
    QPushButton* Command5 = nullptr;  // "Clear A&ll"
    QPushButton* Command1 = nullptr;  // OK
    QPushButton* Command2 = nullptr;  // Cancel

    void Text1_Change();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command1_Click();
    void Command2_Click();

    // The entries' texts in list order.
    QStringList entries() const;

private:
    void setClearEnabled(bool enabled);
    void addEntry(const QString& text);
};

}  // namespace velk
