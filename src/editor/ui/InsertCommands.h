#pragma once
// The Insert menu: the time of day, or the contents of a plain text file, at the caret.
#include <QObject>

namespace velk {

class DiaryGlobals;
class frmMain;

class InsertCommands : public QObject {
    Q_OBJECT
public:
    // Connects itself to the Insert menu.
    InsertCommands(frmMain& m, DiaryGlobals& g);

    // 0 the time, 1 a text file; afterwards the editor has the focus.
    void mnuInsertItem_Click(int index);
    // Asks for a file and inserts its text, replacing the selection.
    void InsertTextFile();
    // Asks for a picture file and inserts the picture, replacing the selection.
    void InsertPicture();
    // Says why a picture was not inserted (a RichTextBox::PictureResult).
    void pictureRefused(int result);

private:
    frmMain& m;
    DiaryGlobals& g;
};

}  // namespace velk
