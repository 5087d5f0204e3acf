#pragma once
// The Insert menu: the time of day, or the contents of a plain text file, at the caret.
#include <QObject>

namespace velk {

class DiaryGlobals;
class frmMain;

class InsertCommands : public QObject {
    Q_OBJECT
public:
    InsertCommands(DiaryGlobals& g, frmMain& m, QObject* parent = nullptr);

    // 0 the time, 1 a text file; afterwards the editor has the focus.
    void mnuInsertItem_Click(int index);
    // Asks for a file and inserts its text, replacing the selection.
    void InsertTextFile();

private:
    DiaryGlobals& g;
    frmMain& m;
};

}  // namespace velk
