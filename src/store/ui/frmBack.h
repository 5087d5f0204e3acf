#pragma once
// The backup dialog: a folder list (Dir1) over a drive list (Drive1); "&Select" hands
// the folder shown to the Backup command through BackupFolder.
#include <QDialog>
#include <QListWidget>

class QComboBox;
class QPushButton;

namespace velk {

class DiaryGlobals;

// The folder list: the shown folder's ancestors from the root, the folder itself, and
// its sub-folders; activating an entry (double-click, Enter) shows that folder.
class FolderList : public QListWidget {
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);
    // False, changing nothing, when the folder cannot be listed.
    bool setPath(const QString& folder);
    QString path() const { return m_path; }

signals:
    void pathChanged(const QString& folder);

private:
    QString m_path;
};

class frmBack : public QDialog {
    Q_OBJECT
public:
    frmBack(DiaryGlobals& g, const QString& startFolder, QWidget* parent = nullptr);

    FolderList* Dir1 = nullptr;
    QComboBox* Drive1 = nullptr;      // mount points, each a "drive" (its root folder)
    QPushButton* Command1 = nullptr;  // "&Select"
    QPushButton* Command2 = nullptr;  // Cancel

    void Drive1_Change();
    void Command1_Click();

    // The root folders offered as drives.
    static QStringList driveRoots();

private:
    DiaryGlobals& g;
    QString m_openingDrive;
};

}  // namespace velk
