#pragma once
// Notepad mode: the diary's one undated page of common notes shown in the editor in
// place of the current date's entry. The mode is three marks that always change
// together: the open recordset (on "Notes" instead of "Diary"), the navigation bar's
// "notes" button (pressed) and the Navigation menu's "&NotePad" item (checked).
#include <QString>

namespace velk {

class DiaryGlobals;

// The page a diary's first use of notepad mode creates, its sentence in the user's
// language.
QString CommonNotesPageRtf();

// The tips of the two modes, marked for translation in the NotepadMode context and
// translated where they are shown.
inline constexpr const char* NotepadModeTip =
    QT_TRANSLATE_NOOP("NotepadMode", "NotePad Mode (Click on Notepad Icon to Return to Diary Mode)");
inline constexpr const char* DiaryModeTip = QT_TRANSLATE_NOOP("NotepadMode", "For Help, press F1");

// The navigation bar's "notes" button is pressed: the mark the date and entry steps and
// the tree test.
bool NotesButtonPressed(const DiaryGlobals& g);

// Switches between the notes page and the current date's entry. Whatever is on show is
// saved first (SaveEntry; in notepad mode that writes the notes page). Entering creates
// the page on first use and shows it; leaving shows the current date's entry again.
// Does nothing without an open diary. Throws store::DbError; a failure while switching
// leaves the mode as it was.
void NotepadToggle(DiaryGlobals& g);

// Leaves notepad mode when the "notes" button says it is on: every way of choosing a date
// runs this first, so no date is ever chosen while the notes page is on display.
void LeaveNotepadMode(DiaryGlobals& g);

}  // namespace velk
