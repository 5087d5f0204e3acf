#pragma once
// The File menu of the main window: New, Open, Close, Save, Save As, Backup, Compact
// and the four recent diaries (Print, Export and Import have their own handlers). Each command that
// leaves the open diary closes it with MakeBackup; each that ends with a diary on show
// opens it with OpenDiary.
#include "platform/Interaction.h"
#include "window/MenuIndex.h"

#include <QObject>
#include <QString>

namespace velk {

class DiaryGlobals;
class frmMain;

// The open and save dialogs' request for a command ("New Diary", "Open Diary",
// "Save Diary As"), starting in the folder of the open or most recent diary, else in the
// user's documents folder (or home folder when there is none).
FileDialogRequest DiaryFileDialog(const DiaryGlobals& g, const QString& title);

class FileCommands : public QObject {
    Q_OBJECT
public:
    // Connects itself to the window's File menu and recent items.
    FileCommands(frmMain& w, DiaryGlobals& g);

    void mnuFileItem_Click(int Index);
    void RecentFile_Click(int Index);

    void NewCommand();
    void OpenCommand();
    void CloseCommand();
    void SaveCommand();
    void SaveAsCommand();

private:
    frmMain& w;
    DiaryGlobals& g;
};

// Opens the diary in slot index (1-4) of RecentFiles as its menu item does: nothing for
// an empty slot, "File not found: " for a missing file (the open diary stays open).
void OpenRecentDiary(DiaryGlobals& g, int index);

// Opens the diary at path as File > Open does once a file is chosen (the entry saved or
// asked about, the password dialog for a protected diary); "File not found: " for a
// missing file, and the open diary stays open.
void OpenDiaryAt(DiaryGlobals& g, const QString& path);

// Runs MakeBackup for a command. When it fails (the entry could not be written) the
// diary stays open with its entry and the command must stop: shows failureMessage
// unless it is empty and returns false. nextPath is the file the command opens next
// (MakeBackup writes no backup copy over it).
bool CloseForCommand(DiaryGlobals& g, const QString& failureMessage, const QString& nextPath = QString());

// After a failed command: a diary whose database is closed leaves the program in
// state 0.
void SettleAfterFailure(DiaryGlobals& g);

// Closes the recordset and the database, ignoring failures.
void CloseDiaryDatabase(DiaryGlobals& g);

// The closed diary is done with: its path and password are forgotten and the program
// goes to state 0 (no diary open).
void ForgetClosedDiary(DiaryGlobals& g);

// "&1 path": the caption of RecentFile(slot).
QString RecentCaption(int slot, const QString& path);

}  // namespace velk
