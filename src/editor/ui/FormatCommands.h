#pragma once
// The format bar (Toolbar2 with the font list Combo1 and the size list Combo2) and the
// Format menu: they change the attributes of the editor's selection, and
// UpdateFormatButtons makes the bar show the attributes of the current selection.
#include "platform/Interaction.h"

#include <QObject>

class QAction;
class QComboBox;

namespace velk {

class DiaryGlobals;
class EditCommands;
class frmMain;
class ListChoiceWatcher;

class FormatCommands : public QObject {
    Q_OBJECT
public:
    // Connects itself to the format bar, its two lists and the Format menu.
    FormatCommands(frmMain& m, DiaryGlobals& g, EditCommands& edit);

    void Toolbar2_ButtonClick(QAction* button);
    void mnuFormatItem_Click(int index);
    // A choice from the font or size list (typed text is never applied).
    void Combo1_Click();
    void Combo2_Click();
    void UpdateFormatButtons();

    // The font dialog's starting record: each field from an attribute that is the same
    // throughout the selection, the others left empty (0).
    FontChoice fontRecordFromSelection() const;

private:
    void fontDialog();
    frmMain& m;
    DiaryGlobals& g;
    EditCommands& edit;
};

// Makes the format bar and its lists show the attributes of the editor's selection.
void ShowSelectionFormat(frmMain& m);

}  // namespace velk
