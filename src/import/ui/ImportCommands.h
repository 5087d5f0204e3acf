#pragma once
// File ▸ "&Import...": brings another diary program's entries into the open diary. The
// entry on show is saved first; after the import the calendar, the entry tree and the
// entry on show are read again, so an appended or replaced entry shows its new text.
#include <QObject>

namespace velk {

class DiaryGlobals;
class frmMain;

class ImportCommands : public QObject {
    Q_OBJECT
public:
    ImportCommands(frmMain& w, DiaryGlobals& g);

    // Nothing happens without an open diary or on the notes page.
    void ImportCommand();

private:
    frmMain& w;
    DiaryGlobals& g;
};

}  // namespace velk
