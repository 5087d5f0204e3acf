#pragma once
// The status bar's colour square (a click steps the entry's colour code) and the tip
// rotation of the slow timer Timer2.
#include <QObject>

namespace velk {

class DiaryGlobals;
class StatusPanel;
class frmMain;

class StatusBarCommands : public QObject {
    Q_OBJECT
public:
    // Connects itself to the status bar and Timer2.
    StatusBarCommands(frmMain& m, DiaryGlobals& g);

    // Acts only on the panel with key "color".
    void StatusBar1_PanelClick(StatusPanel* panel);
    void Timer2_Timer();

private:
    frmMain& m;
    DiaryGlobals& g;
};

}  // namespace velk
