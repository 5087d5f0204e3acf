#pragma once
// File ▸ "&Print..." (and the main toolbar's "print" button, which triggers it): shows the
// print dialog, modally, over the diary on show.
#include <QObject>

namespace velk {

class DiaryGlobals;
class frmMain;

class PrintCommands : public QObject {
    Q_OBJECT
public:
    PrintCommands(frmMain& w, DiaryGlobals& g);

    // Nothing happens without an open diary or on the notes page, which has no dates.
    void PrintCommand();

private:
    frmMain& w;
    DiaryGlobals& g;
};

}  // namespace velk
