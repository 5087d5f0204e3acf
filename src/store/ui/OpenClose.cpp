// The two halves of every file command, MakeBackup and OpenDiary, and the recent list.
#include "store/diary/DiaryFile.h"
#include "store/files/DiaryPaths.h"
#include "store/files/FileOps.h"
#include "store/ui/FileCommands.h"
#include "store/ui/frmPass.h"
#include "window/DiaryGlobals.h"
#include "window/AfterFirstPaint.h"
#include "window/frmMain.h"

#include <QAction>

namespace velk {

namespace {

// The check of every page is put off at open so that the window shows the diary at once;
// it runs as soon as the window has painted. A damaged diary is then closed as a failed
// open leaves it. Nothing was written to it meanwhile: every write runs the check first.
void checkDiaryAfterPaint(DiaryGlobals& g)
{
    store::Database* opened = g.DiaryDatabase.get();
    if (!g.main) {
        if (opened)
            opened->VerifyIntegrity();  // a failure is the open's own
        return;
    }
    RunAfterFirstPaint(*g.main, [&g, opened] {
        if (!opened || g.DiaryDatabase.get() != opened)
            return;  // closed, or another diary opened, in the meantime
        try {
            opened->VerifyIntegrity();
        } catch (const std::exception&) {
            g.EntryChanged = false;
            CloseDiaryDatabase(g);
            g.msg(DiaryGlobals::tr("Error Opening Database"));
            ForgetClosedDiary(g);
        }
    });
}

}  // namespace

void CloseDiaryDatabase(DiaryGlobals& g)
{
    if (g.DiaryDatabase)
        emit g.diaryClosing();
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

void ForgetClosedDiary(DiaryGlobals& g)
{
    g.DiaryPath.clear();
    g.DiaryPassword.clear();
    g.SetCommandState(0);
}

void DiaryGlobals::MakeBackup(const QString& nextPath)
{
    if (DiaryPath.isEmpty())
        return;
    SaveEntry();
    // The entry on show belongs to this diary: it was written now or the user declined
    // it. Nothing of it may reach the next diary's first save.
    EntryChanged = false;
    // A diary closed before its put-off check has run is checked now: a damaged file
    // must not take the place of the last good backup copy.
    bool damaged = false;
    try {
        if (DiaryDatabase)
            DiaryDatabase->VerifyIntegrity();
    } catch (const store::DbError&) {
        damaged = true;
    }
    // A normal close leaves no recovery record; an unattended end keeps the one of an
    // entry it could not save.
    if (!Unattended && !damaged)
        DiscardRecovery();
    CloseDiaryDatabase(*this);
    if (Backup != 1)
        return;
    const QString backupName = store::BackupName(DiaryPath);
    // The user is about to open the copy to go back to it: it keeps what it holds.
    if (!nextPath.isEmpty() && store::SamePath(nextPath, backupName))
        return;
    if (damaged) {
        msg(tr("An error occured making Backup file"));
        return;
    }
    try {
        store::CopyFileSafely(DiaryPath, backupName);
    } catch (const store::FileOpError&) {
        msg(tr("An error occured making Backup file"));
    }
}

void DiaryGlobals::OpenDiary()
{
    if (main) {
        main->Toolbar3->setValue(QStringLiteral("notes"), 0);
        main->mnuNavItem[NavItem::NotePad]->setChecked(false);
    }
    SetToday();
    DiaryFileName = store::FileNamePart(DiaryPath);

    try {
        CloseDiaryDatabase(*this);
        // Every diary, with a password or without, opens through these two steps.
        const auto openDatabase = [this](const QString& password) {
            DiaryDatabase = store::OpenDiaryDatabase(DiaryPath, password, FileKey, store::FullCheck::Deferred);
            DiaryPassword = DiaryDatabase->Key();
        };
        try {
            // Opened again (after a backup or compaction) with the key it was opened with.
            DiaryDatabase = store::Database::OpenDatabase(DiaryPath, true, false, DiaryPassword, FileKey,
                                                          store::FullCheck::Deferred);
            DiaryPassword = DiaryDatabase->Key();
        } catch (const store::DbError& e) {
            if (e.number() != store::DbErr::NotValidPassword)
                throw;
            // The password dialog tries what is typed through openDatabase (and may then
            // remove or change the password); its Cancel ends in state 0.
            frmPass dialog(*this, main, openDatabase);
            ui.exec(dialog);
            if (DiaryPath.isEmpty())
                return;
            if (!DiaryDatabase) {
                ForgetClosedDiary(*this);
                return;
            }
        }
        DiaryRecordset = store::OpenDiaryTable(*DiaryDatabase).recordset;
        DiaryOpenedFile = store::FileIdentity::Of(DiaryPath);

        if (main)
            main->setWindowTitle(appCaption(DiaryFileName));
        UpdateRecentFiles();
        SetCommandState(1);
        // Whatever was pending belonged to the diary closed before (and was written or
        // declined then); this diary starts clean.
        EntryChanged = false;
        // The calendar window and the tree come up, and the current date's page is
        // shown; a failure to show it fails the open.
        emit diaryOpened();
        checkDiaryAfterPaint(*this);
        // After a crash the diary holds the text that was not saved.
        OfferRecovery();
    } catch (const std::exception&) {
        CloseDiaryDatabase(*this);
        msg(tr("Error Opening Database"));
        ForgetClosedDiary(*this);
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
        for (int i = RecentItem::First; i <= RecentItem::Last; ++i)
            main->RecentFile[i]->setText(RecentCaption(i, RecentFiles[i]));
    }
    // Written now, not only at exit: after a crash the next start still finds this diary.
    SaveRecentFiles();
}

}  // namespace velk
