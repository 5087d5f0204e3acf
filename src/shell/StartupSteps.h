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

// First of all: true when this is the only running instance. Otherwise the critical "ERROR"
// box says "<name> is already Running !!" and the program must end at once.
bool EnsureSingleInstance(SingleInstance& instance, Interaction& ui, const QString& programName);

enum class InstanceCheck {
    First,       // this is the only running instance: start
    HandedOver,  // another instance runs and took the file: end with success
    Refused      // another instance runs; the "already Running" box was shown: end
};
// As EnsureSingleInstance, but a later start that names a file (absolute) hands it to the
// running instance, which opens it, instead of being refused; only when that instance does
// not answer is the box shown.
InstanceCheck CheckSingleInstance(SingleInstance& instance, Interaction& ui, const QString& programName,
                                  const QString& file);

// Right after the settings are read: the release notes, shown and waited for, when they
// were not dismissed for this revision; then the splash window, not waited for, unless
// NoSplashScreen.
void ShowReleaseNotesIfDue(DiaryGlobals& g);
void ShowSplashIfWanted(DiaryGlobals& g);

// Last, once the window is shown: the diary named on the command line (an absolute path)
// is opened as File > Open would; without one, with LoadAuto, the most recent diary is
// opened as its recent item would be.
void ReopenLastDiary(DiaryGlobals& g, const QString& commandLineFile = QString());

// The first step of exit: the entry is saved (asking when AutoSave is 0) and the diary closed with
// its backup copy. The exit cannot be cancelled: a failure to save still closes it.
void CloseDiaryForExit(DiaryGlobals& g);

// The last step of exit: every other window goes, so that nothing keeps the program running.
void UnloadOtherWindows(frmMain& main);

}  // namespace velk
