#pragma once
// The View menu's "&Options...": the options dialog, shown and waited for.
#include <QObject>

namespace velk {

class DiaryGlobals;
class frmMain;

class OptionsCommand : public QObject {
    Q_OBJECT
public:
    OptionsCommand(frmMain& f, DiaryGlobals& g);

    void ShowOptions();

private:
    frmMain& f;
    DiaryGlobals& g;
};

}  // namespace velk
