#pragma once
// File ▸ "E&xport...": shows the export dialog, modally, over the open diary.
#include <QObject>

namespace velk {

class DiaryGlobals;
class frmMain;

class ExportCommands : public QObject {
    Q_OBJECT
public:
    ExportCommands(frmMain& w, DiaryGlobals& g);

    // Nothing happens without an open diary.
    void ExportCommand();

private:
    frmMain& w;
    DiaryGlobals& g;
};

}  // namespace velk
