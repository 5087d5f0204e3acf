#include "shell/StartupSteps.h"

#include "platform/Interaction.h"
#include "platform/SingleInstance.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"
#include "preferences/desktop/DesktopRules.h"
#include "preferences/ui/frmSplash.h"
#include "preferences/ui/frmWarn.h"
#include "store/ui/FileCommands.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>

namespace velk {

QString ProgramName()
{
    QString path = QCoreApplication::applicationFilePath();
    if (path.isEmpty() && !QCoreApplication::arguments().isEmpty())
        path = QCoreApplication::arguments().constFirst();
    const QString name = QFileInfo(path).completeBaseName();
    return name.isEmpty() ? QStringLiteral("velkdiary") : name;
}

bool EnsureSingleInstance(SingleInstance& instance, Interaction& ui, const QString& programName)
{
    return CheckSingleInstance(instance, ui, programName, QString()) == InstanceCheck::First;
}

InstanceCheck CheckSingleInstance(SingleInstance& instance, Interaction& ui, const QString& programName,
                                  const QString& file)
{
    // Without a folder of the user's own the check cannot be made safely; the program
    // then runs unchecked (each diary is still opened by one program at a time).
    if (!instance.hasPrivateFolder() || instance.tryAcquire())
        return InstanceCheck::First;
    if (!file.isEmpty() && instance.handOver(file))
        return InstanceCheck::HandedOver;
    //: %1 is the program's name
    ui.messageBox(QCoreApplication::translate("Startup", "%1 is already Running !!").arg(programName),
                  //: The title of the box that says the program is already running
                  QCoreApplication::translate("Startup", "ERROR"), MsgButtons::Ok, MsgIcon::Critical);
    return InstanceCheck::Refused;
}

void ShowReleaseNotesIfDue(DiaryGlobals& g)
{
    if (!releaseNotesDue(g.DismissedRevision, AppRevision))
        return;
    frmWarn notes(g, g.main);
    g.ui.exec(notes);
}

void ShowSplashIfWanted(DiaryGlobals& g)
{
    if (g.NoSplashScreen == 0)
        ShowSplash(g.main);
}

void ReopenLastDiary(DiaryGlobals& g, const QString& commandLineFile)
{
    // A diary named on the command line is what the user asked for now: it takes the
    // place of the most recent one, whatever LoadAuto says.
    if (!commandLineFile.isEmpty())
        OpenDiaryAt(g, commandLineFile);
    else if (g.LoadAuto != 0)
        OpenRecentDiary(g, 1);
}

void CloseDiaryForExit(DiaryGlobals& g)
{
    try {
        g.MakeBackup();
    } catch (const std::exception&) {
        // The entry could not be written: the user hears of it before the program ends,
        // and the diary is closed all the same (the exit cannot be cancelled).
        g.EntryChanged = false;
        CloseDiaryDatabase(g);
        g.msg(QCoreApplication::translate("Startup", "Error Saving Diary Entry"));
    }
}

void UnloadOtherWindows(frmMain& main)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != &main && window->isVisible())
            window->hide();
    }
}

}  // namespace velk
