/*
 * Lets the user pick the folder a backup copy goes to. FolderList shows one folder as a chain of
 * its ancestors from the root, then its sub-folders, and activating any entry re-lists from that
 * entry's stored path. frmBack puts a drive list under it and starts at startFolder, falling back
 * to the home folder and then the root. Choosing a drive re-lists from that drive's root and goes
 * back to the opening drive if the root cannot be listed. "&Select" copies the shown path into
 * g.BackupFolder before accepting, so the dialog's only result is that field.
 */
#include "store/ui/frmBack.h"

#include "window/DiaryGlobals.h"
#include "controls/CentreOnScreen.h"
#include "platform/ui/FixedDialog.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QVBoxLayout>

namespace velk {

namespace {

// The drive a folder lies on: the longest drive root that contains it.
QString driveOf(const QString& folder, const QStringList& roots)
{
    // Starting at "/" means a folder under no other root still maps to "/". Example:
    // "/media/usb/diaries" with roots "/" and "/media/usb" gives "/media/usb", the longer match.
    QString best = QStringLiteral("/");
    for (const QString& root : roots) {
        // The trailing slash keeps root "/media/usb" from matching "/media/usb2/x"; "/" already
        // ends in one.
        const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
        if ((folder == root || folder.startsWith(prefix)) && root.size() > best.size())
            best = root;
    }
    return best;
}

}  // namespace

FolderList::FolderList(QWidget* parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("Dir1"));
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { setPath(item->data(Qt::UserRole).toString()); });
}

bool FolderList::setPath(const QString& folder)
{
    const QFileInfo info(folder);
    // Every refusal returns before clear(), so a failed call leaves the list and m_path as they
    // were.
    if (folder.isEmpty() || !info.isDir() || !info.isReadable())
        return false;
    QDir dir(info.absoluteFilePath());
    const QString shown = QDir::cleanPath(dir.absolutePath());
    const QStringList subfolders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    // Checked after the listing, so a folder removed since the checks above still fails here and
    // not with an empty list.
    if (!dir.exists())
        return false;

    clear();
    QStringList chain;
    // Walks up to the root and prepends at each step. For "/a/b" the chain is "/", "/a", "/a/b";
    // it stops at the root or when cdUp fails.
    for (QDir up(shown);;) {
        chain.prepend(up.absolutePath());
        if (up.isRoot() || !up.cdUp())
            break;
    }
    int depth = 0;
    for (const QString& folderPath : chain) {
        // Only the root shows its full path. Every deeper level shows its name, indented two
        // spaces per level.
        const QString name = depth == 0 ? folderPath : QFileInfo(folderPath).fileName();
        auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + name, this);
        item->setData(Qt::UserRole, folderPath);
        ++depth;
    }
    // The last chain entry is the shown folder itself.
    setCurrentRow(count() - 1);
    for (const QString& sub : subfolders) {
        auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + sub, this);
        // The full path goes in UserRole because the shown text carries indentation; itemActivated
        // hands this path to setPath.
        item->setData(Qt::UserRole, dir.filePath(sub));
    }
    m_path = shown;
    emit pathChanged(m_path);
    return true;
}

QStringList frmBack::driveRoots()
{
    QStringList roots{QStringLiteral("/")};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady())
            continue;
        // Real storage only, not the kernel's own file systems.
        if (!volume.device().startsWith("/dev/"))
            continue;
        // Two volumes mounted at one root give one entry.
        if (!roots.contains(volume.rootPath()))
            roots << volume.rootPath();
    }
    // The home folder is offered as a drive even when it is not a mount point.
    QString home = QDir::homePath();
    if (!roots.contains(home))
        roots << home;
    // Sorting puts "/" first, since it sorts before every other absolute path.
    roots.sort();
    return roots;
}

frmBack::frmBack(DiaryGlobals& globals, const QString& startFolder, QWidget* parent)
    : QDialog(parent, FixedDialogFlags), g(globals)
{
    setObjectName(QStringLiteral("frmBack"));
    setWindowTitle(tr("Backup Diary To"));
    setModal(true);

    Dir1 = new FolderList(this);
    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    // The two lists have no captions of their own; these are what a screen reader says.
    //: What a screen reader says for the list of folders.
    Dir1->setAccessibleName(tr("Folders"));
    //: What a screen reader says for the list of drives (the mounted disks).
    Drive1->setAccessibleName(tr("Drives"));
    //: Takes the folder shown as the one the backup copy goes to.
    Command1 = new QPushButton(tr("&Select"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command2 = new QPushButton(tr("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));

    auto* lists = new QVBoxLayout;
    lists->addWidget(Dir1);
    lists->addWidget(Drive1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);

    const QStringList roots = driveRoots();
    QString start = startFolder;
    if (!Dir1->setPath(start)) {
        start = QDir::homePath();
        if (!Dir1->setPath(start))
            Dir1->setPath(QDir::rootPath());
    }
    Drive1->addItems(roots);
    // Kept so that Drive1_Change can return to it after a drive that cannot be listed.
    m_openingDrive = driveOf(Dir1->path(), roots);
    Drive1->setCurrentText(m_openingDrive);

    // Connected only after the combo is filled and set, so building the dialog triggers no
    // Drive1_Change.
    connect(Drive1, &QComboBox::currentIndexChanged, this, [this] { Drive1_Change(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    resize(360, 300);
    CentreOnScreen(*this);
}

void frmBack::Drive1_Change()
{
    if (Dir1->setPath(Drive1->currentText()))
        return;
    g.msg(tr("Drive not Available"));
    // Without the blocker, setting the text back would run Drive1_Change again.
    const QSignalBlocker quiet(Drive1);
    Drive1->setCurrentText(m_openingDrive);
}

void frmBack::Command1_Click()
{
    g.BackupFolder = Dir1->path();
    accept();
}

}  // namespace velk
