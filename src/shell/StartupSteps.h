#pragma once
// The steps of start-up and exit that are not the main window's own: the one-instance
// rule, the windows shown before the main one, reopening the last diary, and closing
// the diary and the other windows at exit whatever happens.
#include <QString>

namespace velk {

class DiaryGlobals;
class Interaction;
class SingleInstance;
class frmMain;

// The executable's name without its extension ("velkdiary").
QString ProgramName();

// Step 1: true when this is the only running instance. Otherwise the critical "ERROR"
// box says "<name> is already Running !!" and the program must end at once.
bool EnsureSingleInstance(SingleInstance& instance, Interaction& ui, const QString& programName);

// Step 3: the release notes when they were not dismissed for this revision.
// Step 4: the splash window unless NoSplashScreen. Both are shown by the windows of
// the preferences work once they exist; until then these do nothing.
void ShowReleaseNotesIfDue(DiaryGlobals& g);
void ShowSplashIfWanted(DiaryGlobals& g);

// Step 18: with LoadAuto, the most recent diary is opened as its recent item would be.
void ReopenLastDiary(DiaryGlobals& g);

// Exit step 1: the entry is saved (asking when AutoSave is 0) and the diary closed with
// its backup copy. The exit cannot be cancelled: a failure to save still closes it.
void CloseDiaryForExit(DiaryGlobals& g);

// Exit step 4: every other window goes, so that nothing keeps the program running.
void UnloadOtherWindows(frmMain& main);

}  // namespace velk
