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
    StatusBarCommands(DiaryGlobals& g, frmMain& m, QObject* parent = nullptr);

    // Acts only on the panel with key "color".
    void StatusBar1_PanelClick(StatusPanel* panel);
    void Timer2_Timer();

private:
    DiaryGlobals& g;
    frmMain& m;
};

}  // namespace velk
