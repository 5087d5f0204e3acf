#pragma once
// The searches in the entry on show that Find Next and both dialogs share: the options
// of the last search as Find takes them, and the search that resumes one character past
// the end of the selection.
#include <QString>

namespace velk {

class DiaryGlobals;
class RichTextBox;

// 2 x whole word + 4 x match case, from the shared options.
int searchOptions(const DiaryGlobals& g);

// Finds `what` from one character past the end of the selection to the end of the
// entry, selecting it; -1 when it is not there. The character right after the selection
// is skipped, so an occurrence that starts there is only found again from the start.
int findAfterSelection(RichTextBox& text, const QString& what, int options);

// The message of a search that reached the end: the application title followed by
// " has finished searching this entry" (or "... this diary").
QString finishedEntryMessage();
QString finishedDiaryMessage();

}  // namespace velk
