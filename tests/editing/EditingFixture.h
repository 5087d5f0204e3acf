#pragma once
// A main window on fresh shared state, with scripted dialogs, a pinned clock and the
// editing handlers wired. The timers are stopped: a test runs a tick itself.
#include "TestSeams.h"
#include "editor/InstallEditing.h"
#include "controls/RichTextBox.h"
#include "platform/Desktop.h"
#include "platform/Platform.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"
#include "store/diary/DiaryFile.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

namespace velk::test {

struct EditingFixture : TestSeams {
    DiaryGlobals g{platform};
    std::unique_ptr<frmMain> window;
    QTemporaryDir dir;

    EditingFixture()
    {
        window = std::make_unique<frmMain>(g);
        g.main = window.get();
        g.InitTables();
        installEditing(g, *window);
        window->Timer1->stop();
        window->Timer2->stop();
    }
    ~EditingFixture()
    {
        window.reset();
        g.main = nullptr;
    }

    frmMain& m() { return *window; }
    RichTextBox& text() { return *window->MainText1; }

    // A diary file opened as the program holds it, without going through the file
    // commands: the editor is usable and the Diary table is there.
    void openDiary()
    {
        const QString path = dir.filePath(QStringLiteral("test.mdb"));
        store::CreateDiaryFile(path, false);
        store::OpenedDiary opened = store::OpenDiaryFile(path, QString());
        g.DiaryDatabase = std::move(opened.database);
        g.DiaryRecordset = std::move(opened.recordset);
        g.DiaryPath = path;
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
        window->show();
        QApplication::setActiveWindow(window.get());
        text().setFocus();
        QTRY_VERIFY(text().hasFocus());
    }
};

}  // namespace velk::test
