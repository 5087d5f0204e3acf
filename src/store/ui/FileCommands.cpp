/*
 * The main window's File menu: new, open, close, save, save as, backup, compact and the
 * recent-file entries, plus helpers that other code calls. Commands that leave the open diary
 * first call CloseForCommand, which runs MakeBackup and, on failure, shows the given message and
 * settles the diary's state; only on success does the command set DiaryPath and call OpenDiary.
 * New, Open and the recent-file path clear the password first. File choices go through
 * DiaryFileDialog, and a cancelled or blank answer stops the command before anything is closed.
 */
#include "store/ui/FileCommands.h"

#include "window/DiaryGlobals.h"
#include "window/frmMain.h"
#include "store/ui/CompactCommands.h"
#include "store/diary/DiaryFile.h"
#include "store/files/DiaryPaths.h"
#include "store/files/FileOps.h"

#include <QAction>
#include <QDir>
#include <QStandardPaths>
#include <QFileInfo>

namespace velk {

namespace {

QString errorCreating()
{
    return FileCommands::tr("Error Creating Database");
}

QString errorSaving()
{
    return FileCommands::tr("Error Saving Diary Entry");
}

// A cancelled dialog and a blank answer both mean no choice; surrounding spaces are dropped, so "
// a.MDB " becomes "a.MDB".
std::optional<QString> chosenPath(const std::optional<QString>& answer)
{
    if (!answer)
        return std::nullopt;
    const QString path = answer->trimmed();
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

}  // namespace

FileDialogRequest DiaryFileDialog(const DiaryGlobals& g, const QString& title)
{
    FileDialogRequest request;
    request.title = title;
    // Diaries keep the extension "MDB" in whatever letter case they were given.
    request.filter = QStringLiteral("%1 (*.MDB)|*.MDB;*.mdb;*.Mdb|%2 (*.*)|*")
                         .arg(FileCommands::tr("Diary Files"), FileCommands::tr("All Files"));
    request.filterIndex = 1;
    request.defaultExt = QStringLiteral("MDB");
    // The open diary's path comes first, then each recent entry from First to Last; Documents and
    // then the home folder are the fallbacks handed to DialogStartFolder.
    QStringList diaries{g.DiaryPath};
    for (int i = RecentItem::First; i <= RecentItem::Last; ++i)
        diaries << g.RecentFiles[size_t(i)];
    request.initialDir = store::DialogStartFolder(
        diaries, {QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), QDir::homePath()});
    return request;
}

// The next path is passed to MakeBackup; an empty failure message means the failure is not
// announced. Callers go on only when this returns true.
bool CloseForCommand(DiaryGlobals& g, const QString& failureMessage, const QString& nextPath)
{
    try {
        g.MakeBackup(nextPath);
        return true;
    } catch (const std::exception&) {
        if (!failureMessage.isEmpty())
            g.msg(failureMessage);
        SettleAfterFailure(g);
        return false;
    }
}

void SettleAfterFailure(DiaryGlobals& g)
{
    // Only a failure that left a path set but no database open is closed fully and forgotten; a
    // diary still open is left alone.
    if (!g.DiaryDatabase && !g.DiaryPath.isEmpty()) {
        CloseDiaryDatabase(g);
        ForgetClosedDiary(g);
    }
}

FileCommands::FileCommands(frmMain& window, DiaryGlobals& globals) : w(window), g(globals)
{
    setObjectName(QStringLiteral("FileCommands"));
    // Separators get no handler; each other item passes its index, which mnuFileItem_Click matches
    // against FileItem.
    for (int i = 0; i < w.mnuFileItem.size(); ++i) {
        if (!w.mnuFileItem[i]->isSeparator())
            frmMain::onClick(w.mnuFileItem[i], this, [this, i] { mnuFileItem_Click(i); });
    }
    // Recent entries are handled from index 1, the lowest that OpenRecentDiary accepts.
    for (int i = 1; i < w.RecentFile.size(); ++i)
        frmMain::onClick(w.RecentFile[i], this, [this, i] { RecentFile_Click(i); });
}

void FileCommands::mnuFileItem_Click(int Index)
{
    switch (Index) {
    case FileItem::New: NewCommand(); break;
    case FileItem::Open: OpenCommand(); break;
    case FileItem::Close: CloseCommand(); break;
    case FileItem::Save: SaveCommand(); break;
    case FileItem::SaveAs: SaveAsCommand(); break;
    case FileItem::Backup: BackupCommand(g); break;
    case FileItem::Compact: CompactCommand(g); break;
    default: break;
    }
}

void FileCommands::NewCommand()
{
    FileDialogRequest request = DiaryFileDialog(g, tr("New Diary"));
    const auto path = chosenPath(g.ui.saveFile(request));
    if (!path)
        return;
    // The file is made before the open diary is closed: a failure leaves that one open.
    // The engine never replaces an existing file.
    try {
        store::CreateDiaryFile(*path, g.Encrypt == 1, g.FileKey);
    } catch (const store::DbError&) {
        g.msg(errorCreating());
        return;
    }
    if (!CloseForCommand(g, errorCreating()))
        return;
    g.DiaryPath = *path;
    // The new file is opened without the previous diary's password.
    g.DiaryPassword.clear();
    g.OpenDiary();
}

void FileCommands::OpenCommand()
{
    FileDialogRequest request = DiaryFileDialog(g, tr("Open Diary"));
    request.fileMustExist = true;
    const auto path = chosenPath(g.ui.openFile(request));
    if (!path)
        return;
    // Open hands the chosen path to MakeBackup as the next diary.
    if (!CloseForCommand(g, errorSaving(), *path))
        return;
    g.DiaryPath = *path;
    g.DiaryPassword.clear();
    g.OpenDiary();
}

void FileCommands::CloseCommand()
{
    if (g.DiaryPath.isEmpty())
        return;
    if (!CloseForCommand(g, errorSaving()))
        return;
    ForgetClosedDiary(g);
}

void FileCommands::SaveCommand()
{
    if (g.DiaryPath.isEmpty())
        return;
    if (!CloseForCommand(g, errorSaving()))
        return;
    // Save is the close step followed by reopening the same path.
    g.OpenDiary();
}

void FileCommands::SaveAsCommand()
{
    if (g.DiaryPath.isEmpty())
        return;
    FileDialogRequest request = DiaryFileDialog(g, tr("Save Diary As"));
    request.overwritePrompt = true;
    const auto target = chosenPath(g.ui.saveFile(request));
    if (!target)
        return;
    // The copy below is made only after this step has succeeded.
    if (!CloseForCommand(g, errorCreating()))
        return;
    // Saving the diary under its own name (another spelling of it included) is a
    // plain save: there is nothing to copy.
    if (!store::SamePath(*target, g.DiaryPath)) {
        try {
            store::CopyFileSafely(g.DiaryPath, *target);
        } catch (const store::FileOpError&) {
            // The diary is closed and stays so; the file at the target is as it was.
            g.msg(errorCreating());
            ForgetClosedDiary(g);
            return;
        }
        // DiaryPath changes only after a successful copy, so a failure never points it at the
        // target.
        g.DiaryPath = *target;
    }
    g.OpenDiary();
}

void FileCommands::RecentFile_Click(int Index)
{
    OpenRecentDiary(g, Index);
}

void OpenRecentDiary(DiaryGlobals& g, int index)
{
    // Indexes outside 1..4 and empty slots do nothing.
    if (index < 1 || index > 4)
        return;
    const QString path = g.RecentFiles[index];
    if (path.isEmpty())
        return;
    OpenDiaryAt(g, path);
}

void OpenDiaryAt(DiaryGlobals& g, const QString& path)
{
    // The missing file is reported before the open diary is touched, so it stays open.
    if (!QFileInfo(path).isFile()) {
        g.msg(FileCommands::tr("File not found: %1").arg(path));
        return;
    }
    if (!CloseForCommand(g, errorSaving(), path))
        return;
    g.DiaryPath = path;
    g.DiaryPassword.clear();
    g.OpenDiary();
}

}  // namespace velk
