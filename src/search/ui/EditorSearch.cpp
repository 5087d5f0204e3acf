/*
 * Holds the search helpers that Find Next and both dialogs share: the options taken from the
 * shared flags, the search that resumes after the selection, and the messages for a search that
 * found nothing more.
 */
#include "search/ui/EditorSearch.h"

#include "controls/RichTextBox.h"
#include "window/DiaryGlobals.h"

#include <QCoreApplication>

namespace velk {

int searchOptions(const DiaryGlobals& g)
{
    // The two flags add up as separate bits, so with both on the options are 6.
    return (g.FindWholeWord ? FindWholeWord : 0) + (g.FindMatchCase ? FindMatchCase : 0);
}

int findAfterSelection(RichTextBox& text, const QString& what, int options)
{
    // The + 1 skips one character: with the caret at 10 and nothing selected, the search starts at
    // 11.
    return text.Find(what, text.SelStart() + text.SelLength() + 1, -1, options);
}

QString finishedEntryMessage()
{
    //: %1 is the program's name
    return QCoreApplication::translate("velk::SearchDialog", "%1 has finished searching this entry").arg(AppTitle);
}

QString finishedDiaryMessage()
{
    //: %1 is the program's name
    return QCoreApplication::translate("velk::SearchDialog", "%1 has finished searching this diary").arg(AppTitle);
}

}  // namespace velk
