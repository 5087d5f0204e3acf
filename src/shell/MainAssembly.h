#pragma once
// The main window as the program runs it: the form and every handler of every
// subsystem, each made once, here, as a typed member. A handler that needs another is
// given it on construction, so none looks another up; a window built in a test has every
// handler the program has.
#include "editor/ui/EditCommands.h"
#include "editor/ui/FormKeyHandler.h"
#include "editor/ui/FormatCommands.h"
#include "editor/ui/InsertCommands.h"
#include "editor/ui/LinkCommands.h"
#include "editor/ui/TemplateCommands.h"
#include "editor/ui/SpellingCommands.h"
#include "editor/ui/StatusBarCommands.h"
#include "export/ui/ExportCommands.h"
#include "import/ui/ImportCommands.h"
#include "navigation/ui/EntryTree.h"
#include "navigation/ui/NavigationBar.h"
#include "navigation/ui/PageOnShow.h"
#include "navigation/ui/ViewToggles.h"
#include "preferences/ui/AutoLock.h"
#include "preferences/ui/HelpCommands.h"
#include "preferences/ui/OptionsCommand.h"
#include "preferences/ui/TrayAndLock.h"
#include "shell/CommandState.h"
#include "shell/HandedOverFiles.h"
#include "printing/ui/PrintCommands.h"
#include "search/ui/DiaryTextIndex.h"
#include "search/ui/LookBackCommands.h"
#include "search/ui/SearchCommands.h"
#include "shell/MainLifecycle.h"
#include "store/ui/EntryChangeTracker.h"
#include "store/ui/FileCommands.h"
#include "store/ui/MergeCommands.h"
#include "store/ui/RecoveryRecorder.h"
#include "window/frmMain.h"

namespace velk {

class DiaryGlobals;

class MainAssembly {
public:
    // Makes the window and its handlers and makes the window g.main.
    explicit MainAssembly(DiaryGlobals& g);
    ~MainAssembly();
    MainAssembly(const MainAssembly&) = delete;
    MainAssembly& operator=(const MainAssembly&) = delete;

    DiaryGlobals& g;
    frmMain form;

    // Every handler takes (form, globals, the handlers it calls), in that order. A
    // reference to a handler declared further down is only stored by the constructor,
    // never called from it.
    CommandState commandState{form, g};
    EntryChangeTracker entryChanges{form, g};
    RecoveryRecorder recovery{form, g};
    ViewToggles view{form, g};
    PrintCommands print{form, g};
    ExportCommands exporter{form, g};
    FileCommands files{form, g};
    ImportCommands imports{form, g};
    MergeCommands merging{form, g};
    NavigationBar navigation{form, g, view};
    EntryTree tree{form, g};
    PageOnShow pageOnShow{g};
    InsertCommands insert{form, g};
    DiaryTextIndex texts{form, g};
    SearchCommands search{form, g};
    LookBackCommands lookBack{form, g, texts};
    EditCommands edit{form, g, insert, keys};
    FormatCommands format{form, g, edit};
    FormKeyHandler keys{form, g, edit, format};
    LinkCommands links{form, g};
    TemplateCommands templates{form, g};
    SpellingCommands spelling{form, g};
    StatusBarCommands status{form, g};
    OptionsCommand options{form, g};
    TrayAndLock tray{form, g};
    AutoLock autoLock{form, g, tray};
    HelpCommands help{form, g};
    MainLifecycle lifecycle{form, g, view, recovery};
    HandedOverFiles handedOver{form, g, tray};
};

}  // namespace velk
