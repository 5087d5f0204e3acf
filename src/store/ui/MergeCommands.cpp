#include "store/ui/MergeCommands.h"

#include "store/files/DiaryPaths.h"
#include "store/files/FileOps.h"
#include "store/ui/DiaryMerging.h"
#include "store/ui/FileCommands.h"
#include "sync/ConflictCopies.h"
#include "window/AfterFirstPaint.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QStandardPaths>

namespace velk {

namespace {

constexpr int SettleMs = 700;

// A free name in folder for the file name: "name", then "name (2)" ...
QString freeName(const QDir& folder, const QString& name)
{
    QString candidate = folder.filePath(name);
    const QFileInfo info(name);
    for (int n = 2; store::PathTaken(candidate); ++n)
        candidate =
            folder.filePath(QStringLiteral("%1 (%2).%3").arg(info.completeBaseName()).arg(n).arg(info.suffix()));
    return candidate;
}

// Moves a merged conflict copy out of the diary's folder; it is never deleted.
void setMergedCopyAside(DiaryGlobals& g, const QString& copy)
{
    const QDir folder(MergedCopiesFolder(g));
    if (!folder.exists() && !QDir().mkpath(folder.path()))
        return;
    const QString target = freeName(folder, QFileInfo(copy).fileName());
    if (QFile::rename(copy, target))
        return;
    // Another file system: a safe copy, and the original goes only once the copy is whole.
    try {
        store::CopyFileSafely(copy, target);
        store::RemoveFileIfPresent(copy);
    } catch (const store::FileOpError&) {
    }
}

}  // namespace

QString MergedCopiesFolder(const DiaryGlobals& g)
{
    if (!g.BackupFolder.isEmpty() && QFileInfo(g.BackupFolder).isDir())
        return g.BackupFolder;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Merged copies");
}

MergeCommands::MergeCommands(frmMain& window, DiaryGlobals& globals) : w(window), g(globals)
{
    setObjectName(QStringLiteral("MergeCommands"));
    frmMain::onClick(w.mnuFileItem[FileItem::Merge], this, [this] { MergeCommand(); });
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMs);
    connect(&m_settle, &QTimer::timeout, this, &MergeCommands::CheckDiaryFolder);
    // Nothing of this runs before the window has shown itself.
    connect(&g, &DiaryGlobals::diaryOpened, this, [this] {
        RunAfterFirstPaint(w, [this] {
            watchOpenDiary();
            CheckDiaryFolder();
        });
    });
}

void MergeCommands::MergeCommand()
{
    if (g.DiaryPath.isEmpty())
        return;
    FileDialogRequest request = DiaryFileDialog(g, tr("Merge Diary"));
    request.fileMustExist = true;
    const std::optional<QString> chosen = g.ui.openFile(request);
    if (!chosen || chosen->trimmed().isEmpty())
        return;
    MergeCopyIntoDiary(g, chosen->trimmed());
}

void MergeCommands::watchOpenDiary()
{
    if (!m_watcher) {
        m_watcher = new QFileSystemWatcher(this);
        connect(m_watcher, &QFileSystemWatcher::fileChanged, &m_settle, qOverload<>(&QTimer::start));
        connect(m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle, qOverload<>(&QTimer::start));
    }
    const QStringList watched = m_watcher->files() + m_watcher->directories();
    if (!watched.isEmpty())
        m_watcher->removePaths(watched);
    if (g.DiaryPath.isEmpty())
        return;
    // The file itself for a change in place; its folder for a file renamed over it (the
    // watch on the file ends with the file) and for conflict copies.
    m_watcher->addPath(g.DiaryPath);
    m_watcher->addPath(QFileInfo(g.DiaryPath).absolutePath());
}

void MergeCommands::CheckDiaryFolder()
{
    if (g.DiaryPath.isEmpty() || !g.DiaryDatabase || g.DiaryLocked)
        return;
    // A dialog on screen (our own question too) runs the event loop: a look that comes
    // meanwhile waits until it has closed.
    if (m_checking || g.CalendarRefreshing || QApplication::activeModalWidget()) {
        m_settle.start();
        return;
    }
    m_checking = true;
    if (!DiaryFileStillOurs(g))
        CatchUpWithDiaryFile(g);
    if (m_watcher)
        watchOpenDiary();
    offerConflictCopies();
    m_checking = false;
}

void MergeCommands::offerConflictCopies()
{
    QStringList fresh;
    for (const QString& copy : sync::FindConflictCopies(g.DiaryPath))
        if (!m_offered.contains(copy))
            fresh << copy;
    if (fresh.isEmpty())
        return;
    for (const QString& copy : fresh)
        m_offered.insert(copy);
    QStringList names;
    for (const QString& copy : fresh)
        names << store::FileNamePart(copy);
    // One copy or several: the English singular says "another copy" and "it".
    //: %1 lists the copies' file names, one a line; %2 is the folder they are moved to.
    const QString question =
        tr("A sync program left other copies of this diary beside it, from a time when both computers changed "
           "it:\n\n%1\n\nMerge them into the diary now? Nothing is lost: an entry changed on both keeps both "
           "versions, and each merged copy is moved to %2.",
           nullptr, int(fresh.size()))
            .arg(names.join(QLatin1Char('\n')), QDir::toNativeSeparators(MergedCopiesFolder(g)));
    if (g.msg(question, MsgButtons::YesNo, MsgIcon::Question) != MsgAnswer::Yes)
        return;
    for (const QString& copy : fresh) {
        if (MergeCopyIntoDiary(g, copy))
            setMergedCopyAside(g, copy);
    }
}

}  // namespace velk
