#pragma once
// File > "Merge Diary...", and the watch over the open diary's file and folder: a sync
// tool that puts the other computer's copy at the diary's path has it merged at once,
// and conflict copies that appear beside the diary are offered for merging (one question
// naming them), then moved into the backup folder.
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>

class QFileSystemWatcher;

namespace velk {

class DiaryGlobals;
class frmMain;

// Where conflict copies go once merged: the backup folder chosen in the backup dialog,
// else "Merged copies" in the program's data folder (out of the synced folder, so the
// tool does not bring them back).
QString MergedCopiesFolder(const DiaryGlobals& g);

class MergeCommands : public QObject {
    Q_OBJECT
public:
    // Connects itself to the menu item and to the opening of a diary.
    MergeCommands(frmMain& w, DiaryGlobals& g);

    // Asks for a diary file and merges it into the open one.
    void MergeCommand();
    // The open diary replaced at its path is merged; conflict copies not yet offered in
    // this run are offered.
    void CheckDiaryFolder();

private:
    void watchOpenDiary();
    void offerConflictCopies();

    frmMain& w;
    DiaryGlobals& g;
    // Made once the first diary is open and the window has painted.
    QFileSystemWatcher* m_watcher = nullptr;
    // A sync tool writes in bursts: one look once the folder has been quiet a moment.
    QTimer m_settle;
    QSet<QString> m_offered;
    bool m_checking = false;
};

}  // namespace velk
