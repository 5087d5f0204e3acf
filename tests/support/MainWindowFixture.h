#pragma once
// The main window as the program builds it (the form and every handler, made by the one
// assembly) on fresh shared state, with the clock pinned to 13 December 2026 and every
// dialog answered from a script; diaries are made in a temporary folder. Nothing is shown
// until a test asks.
//
// The presets below differ only in the preferences and start-up steps their suites
// begin from.
#include "DiaryFiles.h"
#include "TestEnv.h"
#include "TestSeams.h"
#include "platform/Translations.h"
#include "shell/MainAssembly.h"
#include "store/diary/DateKey.h"
#include "store/ui/frmChng.h"
#include "store/ui/frmPass.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

namespace velk::test {

struct MainWindowFixture : TestSeams {
    // English as the program speaks it (its translation gives the singular of the texts
    // that count, "1 entry"), unless the test chose another language.
    const bool english =
        InstalledProgramLanguage() != QLatin1String("en") || InstallTranslations(QStringLiteral("en"), false);
    QTemporaryDir dir;
    DiaryGlobals g{platform};
    std::unique_ptr<MainAssembly> window = std::make_unique<MainAssembly>(g);
    frmMain* f = &window->form;

    ~MainWindowFixture()
    {
        g.DiaryRecordset.reset();
        g.DiaryDatabase.reset();
        window.reset();
        g.cal = nullptr;
    }

    frmMain& m() { return *f; }
    RichTextBox& text() { return *f->MainText1; }
    QString path(const QString& name = QStringLiteral("diary.mdb")) const { return dir.filePath(name); }

    // Opens the diary at path as the file commands do; false when it did not open.
    bool openAsFileCommand(const QString& file)
    {
        g.DiaryPath = file;
        g.OpenDiary();
        return g.DiaryRecordset != nullptr;
    }

    // Opens the diary at path as the program holds it, without the file commands: the
    // engine, the recordset, the path, the tree's root and the editor.
    void openDirect(const QString& file)
    {
        store::OpenedDiary opened = store::OpenDiaryFile(file, QString());
        g.DiaryDatabase = std::move(opened.database);
        g.DiaryRecordset = std::move(opened.recordset);
        g.DiaryPath = file;
        g.DiaryFileName = QFileInfo(file).fileName();
        f->TreeView1->clearNodes();
        f->TreeView1->addNode(QString(), QStringLiteral("root"), g.DiaryFileName);
        f->TreeView1->addNode(QStringLiteral("root"), QStringLiteral("NotePad"), QStringLiteral("NotePad"));
        f->MainText1->setEnabled(true);
        f->Toolbar1->setButtonEnabled(QStringLiteral("delete"), false);
    }

    void go(int year, int month, int day)
    {
        g.CurrentYear = qint16(year);
        g.CurrentMonth = qint16(month);
        g.CurrentDay = qint16(day);
        g.RefreshCalendar();
    }
    void go(const QString& dateKey)
    {
        const DateKeyParts d = ParseDateKey(dateKey);
        go(d.year, d.month, d.day);
    }

    // Replaces the text on show as the user would, marking the entry changed.
    void type(const QString& text)
    {
        f->MainText1->setText(text);
        g.EntryChanged = true;
    }

    QString shown() const { return f->MainText1->Text().trimmed(); }
    QString dateKey() const { return store::DateKey(g.CurrentYear, g.CurrentMonth, g.CurrentDay); }
    QString panelText(const char* key) const { return f->StatusBar1->panel(QLatin1String(key))->text(); }

    // The entry of key in the open diary, read on the diary's own connection.
    std::optional<StoredEntry> entry(const QString& key)
    {
        auto rs = g.DiaryDatabase->OpenRecordset(store::DiaryTable);
        return readEntry(*rs, key);
    }
    std::optional<QString> storedEntry(const QString& key)
    {
        const auto e = entry(key);
        return e ? std::optional<QString>(e->text) : std::nullopt;
    }
    int entryCount() const { return g.DiaryDatabase->OpenRecordset(store::DiaryTable)->RecordCount(); }
};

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

// The window as built, before start-up has run.
struct MainWorld : MainWindowFixture {};

// The current entry's suites: a diary opened directly, the month tables and today set.
struct DiaryWorld : MainWindowFixture {
    DiaryWorld()
    {
        g.InitTables();
        g.SetToday();
    }
    void createAndOpen(bool encrypt = false)
    {
        store::CreateDiaryFile(path(), encrypt);
        open();
    }
    void open() { openDirect(path()); }
    void putEntry(const QString& key, const QString& rtf, std::optional<int> color = std::nullopt,
                  std::optional<QString> created = std::nullopt, std::optional<QString> updated = std::nullopt)
    {
        test::putEntry(*g.DiaryRecordset, key, rtf, color, created, updated);
    }
    std::optional<StoredEntry> entry(const QString& key) { return readEntry(*g.DiaryRecordset, key); }
    int recordCount() { return g.DiaryRecordset->RecordCount(); }
    void goTo(int year, int month, int day) { go(year, month, day); }
};

// The file commands' suites: entries saved without asking, no calendar window, state 0.
struct FilesWorld : MainWindowFixture {
    FilesWorld()
    {
        g.InitTables();
        g.SetToday();
        g.AutoSave = 1;
        g.Calendar = 0;
        g.SetCommandState(0);
    }
    FileCommands& files() { return window->files; }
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
};

// The navigation suites: as FilesWorld, without backup copies, and the month list filled
// as start-up fills it.
struct NavWorld : MainWindowFixture {
    NavWorld()
    {
        g.SetToday();
        g.InitTables();
        g.AutoSave = 1;
        g.Calendar = 0;
        g.Backup = 0;
        for (int month = 1; month <= 12; ++month)
            f->Combo3->addItem(g.MonthNames[size_t(month)]);
    }
    bool open(const QString& file) { return openAsFileCommand(file); }
    QStringList notesPages() const { return test::notesPages(*g.DiaryDatabase); }
};

// The editing suites: the month tables set and the timers stopped (a test runs a tick
// itself).
struct EditingFixture : MainWindowFixture {
    EditingFixture()
    {
        g.InitTables();
        f->Timer1->stop();
        f->Timer2->stop();
    }

    // A new diary opened as the program holds it: the editor is usable and the Diary
    // table is there.
    void openDiary()
    {
        const QString file = path(QStringLiteral("test.mdb"));
        store::CreateDiaryFile(file, false);
        store::OpenedDiary opened = store::OpenDiaryFile(file, QString());
        g.DiaryDatabase = std::move(opened.database);
        g.DiaryRecordset = std::move(opened.recordset);
        g.DiaryPath = file;
        g.DiaryFileName = QStringLiteral("test.mdb");
        text().setEnabled(true);
    }

    // Plain text in the editor, caret at the start.
    void setText(const QString& plain)
    {
        text().setText(plain);
        text().setSelStart(0);
    }
    void select(int start, int length)
    {
        text().setSelStart(start);
        text().setSelLength(length);
    }

    // Shows the window and gives the editor the keyboard focus.
    void focusEditor()
    {
        f->show();
        QApplication::setActiveWindow(f);
        text().setFocus();
        QTRY_VERIFY(text().hasFocus());
    }
};

}  // namespace velk::test
