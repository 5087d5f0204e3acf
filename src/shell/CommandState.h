#pragma once
// The two states of the main window, no diary open (0) and a diary open (1): every
// command, list and panel that needs an open diary follows the state DiaryGlobals
// announces with SetCommandState.
#include <QObject>

namespace velk {

class DiaryGlobals;
class frmMain;

class CommandState : public QObject {
    Q_OBJECT
public:
    // Follows g's commandStateChanged from now on.
    CommandState(frmMain& f, DiaryGlobals& g);

    void apply(int state);

private:
    frmMain& f;
    DiaryGlobals& g;
};

}  // namespace velk
