#pragma once
// Connects the editor's handlers to the main window: the Edit, Insert and Format menus,
// the main toolbar and the format bar with its lists, the editor's events, the key
// handler, the status bar's colour square and the two timers.
namespace velk {

class DiaryGlobals;
class frmMain;

// Creates the handler objects (owned by the window, found with m.part<T>()) and wires
// them, once the window's controls exist; a second call does nothing.
void installEditing(DiaryGlobals& g, frmMain& m);

}  // namespace velk
