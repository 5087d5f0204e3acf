#pragma once
// Connects the navigation handlers (the navigation bar and menu, the entry tree and its
// entry steps, notepad mode) to the main window's controls. Called once while the main
// window is assembled; the window owns the handlers.
namespace velk {

class DiaryGlobals;
class frmMain;

void installNavigation(DiaryGlobals& g, frmMain& f);

}  // namespace velk
