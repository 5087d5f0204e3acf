#include "store/ui/CompactCommands.h"

#include "window/DiaryGlobals.h"
#include "window/frmMain.h"
#include "store/files/CompactFile.h"
#include "store/ui/frmBack.h"
#include "store/files/DiaryPaths.h"
#include "store/ui/FileCommands.h"
#include "store/files/FileOps.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

namespace velk {

namespace {

// The busy cursor for as long as one step of work runs.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// The Backup and Compact commands are File menu commands: their texts are the menu's.
QString errorCreating()
{
    return FileCommands::tr("Error Creating Database");
}

QString errorCompacting()
{
    return FileCommands::tr("Error Compacting Database");
}

}  // namespace

void DiaryGlobals::CompactDiary(const QString& path)
{
    store::CompactRequest request;
    request.key = DiaryPassword;
    request.encrypt = Encrypt == 1;
    request.backup = Backup == 1;
    request.fileKey = FileKey;
    store::CompactDiaryFile(path, request);
}

void BackupCommand(DiaryGlobals& g)
{
    if (g.DiaryPath.isEmpty())
        return;
    g.BackupFolder.clear();
    {
        frmBack dialog(g, QFileInfo(g.DiaryPath).absolutePath(), g.main);
        g.ui.exec(dialog);
    }
    if (g.BackupFolder.isEmpty())
        return;

    QString target = g.BackupFolder;
    if (!target.endsWith(QLatin1Char('/')))
        target += QLatin1Char('/');
    target += g.DiaryFileName;

    if (store::SamePath(target, g.DiaryPath)) {
        g.msg(FileCommands::tr("Backup Path can not be current directory"));
        return;
    }
    if (store::PathTaken(target) &&
        g.msg(FileCommands::tr("Overwrite existing file?"), MsgButtons::YesNo, MsgIcon::Question) != MsgAnswer::Yes)
        return;

    if (!CloseForCommand(g, errorCreating()))
        return;
    try {
        store::CopyFileSafely(g.DiaryPath, target);
    } catch (const store::FileOpError&) {
        // The diary is closed and stays so, unchanged; the target is as it was.
        g.msg(errorCreating());
        ForgetClosedDiary(g);
        return;
    }
    g.OpenDiary();
}

void CompactCommand(DiaryGlobals& g)
{
    if (g.DiaryPath.isEmpty())
        return;
    const QString path = g.DiaryPath;
    const store::PasswordKey password = g.DiaryPassword;
    if (!CloseForCommand(g, errorCompacting()))
        return;
    ForgetClosedDiary(g);
    g.DiaryPassword = password;
    if (g.main)
        g.main->setWindowTitle(FileCommands::tr("Compacting Database . . ."));
    try {
        // A large diary takes a while: the caption and a busy cursor reach the screen
        // before the work starts, not after it has ended.
        const BusyCursor busy;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        g.CompactDiary(path);
    } catch (const std::exception&) {
        // The diary's path holds the old file or the compacted one; nothing is open.
        g.msg(errorCompacting());
        ForgetClosedDiary(g);
        return;
    }
    g.DiaryPath = path;
    g.OpenDiary();
    if (g.main && !g.DiaryPath.isEmpty())
        //: %1 is the diary's file name.
        g.main->showDone(FileCommands::tr("Compacted %1").arg(g.DiaryFileName));
}

}  // namespace velk
