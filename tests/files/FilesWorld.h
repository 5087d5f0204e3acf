#pragma once
// The main window with the File menu's handlers, the clock pinned to 13 December 2026
// and every dialog answered from a script; diaries are made in a temporary folder.
#include "TestSeams.h"
#include "TestEnv.h"
#include "platform/Platform.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"
#include "shell/StartupSteps.h"
#include "store/diary/DiaryFile.h"
#include "store/ui/FileCommands.h"
#include "store/ui/frmChng.h"
#include "store/ui/frmPass.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace velk::test {

inline const QString Today = QStringLiteral("2026/12/13");

inline QString rtf(const QString& text)
{
    return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}\\pard\\plain\\f0\\fs20 ")
        + text + QStringLiteral("\\par }");
}

inline bool looksPlain(const QString& path)
{
    return bytesOf(path).startsWith("SQLite format 3");
}

// A diary holding one entry per (date, text), optionally encrypted or protected.
inline void makeDiary(const QString& path, const QList<QPair<QString, QString>>& entries, bool encrypt = false,
                      const QString& password = QString())
{
    store::CreateDiaryFile(path, encrypt);
    store::OpenedDiary d = store::OpenDiaryFile(path, QString());
    for (const auto& e : entries) {
        d.recordset->AddNew();
        d.recordset->SetField(QStringLiteral("Date"), e.first);
        d.recordset->SetField(QStringLiteral("Text"), rtf(e.second));
        d.recordset->Update();
    }
    d.recordset->Close();
    d.recordset.reset();
    if (!password.isEmpty())
        d.database->NewPassword(QString(), password);
    d.database->Close();
}

// The plain words of the entry on date in a closed diary; empty when there is none.
inline QString storedText(const QString& path, const QString& date, const QString& password = QString())
{
    store::OpenedDiary d = store::OpenDiaryFile(path, password);
    d.recordset->SetIndex(QStringLiteral("DateIndex"));
    d.recordset->Seek(QStringLiteral("="), date);
    QString text;
    if (!d.recordset->NoMatch())
        text = d.recordset->FieldText(QStringLiteral("Text"));
    d.recordset->Close();
    d.database->Close();
    return text;
}

// Scripted steps for the password dialog.
inline ScriptedInteraction::DialogStep typePassword(const QString& password, bool disable = false)
{
    return [password, disable](QDialog& d) {
        auto& pass = dynamic_cast<frmPass&>(d);
        pass.Text1->setText(password);
        if (disable)
            pass.Check1->click();
        pass.Command1->click();
        return pass.result();
    };
}

class FilesWorld : public TestSeams {
public:
    QTemporaryDir dir;
    DiaryGlobals g{platform};
    std::unique_ptr<frmMain> f;

    FilesWorld()
    {
        g.InitTables();
        g.SetToday();
        g.AutoSave = 1;
        g.Calendar = 0;
        f = std::make_unique<frmMain>(g);
        g.main = f.get();
        InstallFileCommands(*f, g);
        g.SetCommandState(0);
    }

    ~FilesWorld()
    {
        g.DiaryRecordset.reset();
        g.DiaryDatabase.reset();
        f.reset();
        g.main = nullptr;
        g.cal = nullptr;
    }

    QString path(const QString& name) const { return dir.filePath(name); }
    FileCommands& files() const { return *f->part<FileCommands>(); }

    void click(int index) { files().mnuFileItem_Click(index); }

    // Open through the File menu's dialog.
    void open(const QString& file)
    {
        ui.openFileAnswer(file);
        click(FileItem::Open);
    }

    // State 1: a diary open and the commands that need one enabled.
    bool isOpen() const
    {
        return f->mnuFileItem[FileItem::Close]->isEnabled() && g.DiaryDatabase && !g.DiaryPath.isEmpty();
    }
    bool inStateZero() const
    {
        return !f->mnuFileItem[FileItem::Close]->isEnabled() && !g.DiaryDatabase && g.DiaryPath.isEmpty();
    }

    void go(int year, int month, int day)
    {
        g.CurrentYear = qint16(year);
        g.CurrentMonth = qint16(month);
        g.CurrentDay = qint16(day);
        g.RefreshCalendar();
    }

    // Replaces the text on show as the user would, marking the entry changed.
    void type(const QString& text)
    {
        f->MainText1->setText(text);
        g.EntryChanged = true;
    }
};

}  // namespace velk::test
