#pragma once
// The end of the program with an entry that cannot be written (a full disk, a diary
// gone read-only): the program stays open with the text in the editor, and the user may
// write the text to another place, so the words are never gone.
#include <QtGlobal>

namespace velk {

class DiaryGlobals;

// Saves the entry on show before the program ends. True when the program may end: the
// entry is saved or given up, its text is in the diary's recovery record (offered at the
// next open), or its text was written to a file the user chose. False
// (the user was told) when it stays only in the editor: the program must stay open.
bool SaveEntryBeforeEnd(DiaryGlobals& g);

// The texts below are shown translated: DiaryGlobals::tr(text).

// Shown once in the status bar's tip panel when the recovery record cannot be written.
inline const char* const RecoveryWriteFailedNote =
    QT_TRANSLATE_NOOP("velk::DiaryGlobals", "Unsaved text could not be kept for recovery: the disk may be full");

inline constexpr const char* EntryNotSavedQuestion = QT_TRANSLATE_NOOP(
    "velk::DiaryGlobals", "The entry could not be saved (the disk may be full). Save its text to another place?");

}  // namespace velk
