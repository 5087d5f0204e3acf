// The two halves of every file command, MakeBackup and OpenDiary, and the recent list.
#include "navigation/calendar/frmCal.h"
#include "shell/DiaryGlobals.h"
#include "shell/frmMain.h"
#include "store/diary/DiaryFile.h"
#include "store/files/DiaryPaths.h"
#include "store/files/DiaryRecordsetOpen.h"
#include "store/files/FileCommands.h"
#include "store/files/FileOps.h"
#include "store/password/frmPass.h"

#include <QAction>

namespace velk {

void CloseDiaryDatabase(DiaryGlobals& g)
{
    try {
        if (g.DiaryRecordset)
            g.DiaryRecordset->Close();
    } catch (const store::DbError&) {
    }
    g.DiaryRecordset.reset();
    try {
        if (g.DiaryDatabase)
            g.DiaryDatabase->Close();
    } catch (const store::DbError&) {
    }
    g.DiaryDatabase.reset();
}

void DiaryGlobals::MakeBackup()
{
    if (DiaryPath.isEmpty())
        return;
    SaveEntry();
    // The entry on show belongs to this diary: it was written now or the user declined
    // it. Nothing of it may reach the next diary's first save.
    EntryChanged = false;
    CloseDiaryDatabase(*this);
    if (Backup != 1)
        return;
    try {
        store::CopyFileSafely(DiaryPath, store::BackupName(DiaryPath));
    } catch (const store::FileOpError&) {
        msg(QStringLiteral("An error occured making Backup file"));
    }
}

void DiaryGlobals::OpenDiary()
{
    if (main) {
        main->Toolbar3->setValue(QStringLiteral("notes"), 0);
        main->mnuNavItem[0]->setChecked(false);
    }
    SetToday();
    DiaryFileName = store::FileNamePart(DiaryPath);

    try {
        CloseDiaryDatabase(*this);
        try {
            store::OpenedDiary opened = store::OpenDiaryFile(DiaryPath, DiaryPassword, FileKey);
            DiaryDatabase = std::move(opened.database);
            DiaryRecordset = std::move(opened.recordset);
        } catch (const store::DbError& e) {
            if (e.number() != store::DbErr::NotValidPassword)
                throw;
            // The password dialog opens the database itself; its Cancel ends in state 0.
            frmPass dialog(*this, main);
            ui.exec(dialog);
            if (DiaryPath.isEmpty())
                return;
            if (!DiaryDatabase) {
                SetCommandState(0);
                return;
            }
            DiaryRecordset = store::OpenDiaryRecordset(*DiaryDatabase);
        }

        if (main)
            main->setWindowTitle(AppTitle + QStringLiteral(" v1.15 - ") + DiaryFileName);
        UpdateRecentFiles();
        if (Calendar == 1)
            CalendarWindow(*this).show();
        BuildEntryTree();
        SetCommandState(1);
        // Whatever was pending belonged to the diary closed before (and was written or
        // declined then); this diary starts clean.
        EntryChanged = false;
        RefreshCalendar();
    } catch (const std::exception&) {
        CloseDiaryDatabase(*this);
        msg(QStringLiteral("Error Opening Database"));
        SetCommandState(0);
    }
}

QString RecentCaption(int slot, const QString& path)
{
    // A '&' in a path is shown as itself, not as a mnemonic.
    QString shown = path;
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QLatin1Char('&') + QString::number(slot) + QLatin1Char(' ') + shown;
}

void DiaryGlobals::UpdateRecentFiles()
{
    if (RecentFiles[1] == DiaryPath)
        return;
    int found = 0;
    for (int j = 2; j <= 4; ++j) {
        if (RecentFiles[j] == DiaryPath) {
            found = j;
            break;
        }
    }
    for (int j = (found ? found : 4); j >= 2; --j)
        RecentFiles[j] = RecentFiles[j - 1];
    RecentFiles[1] = DiaryPath;
    if (main) {
        for (int i = 1; i <= 4; ++i)
            main->RecentFile[i]->setText(RecentCaption(i, RecentFiles[i]));
    }
}

}  // namespace velk
