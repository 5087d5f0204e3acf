#include "search/ui/EditorSearch.h"

#include "controls/RichTextBox.h"
#include "window/DiaryGlobals.h"

namespace velk {

int searchOptions(const DiaryGlobals& g)
{
    return (g.FindWholeWord ? FindWholeWord : 0) + (g.FindMatchCase ? FindMatchCase : 0);
}

int findAfterSelection(RichTextBox& text, const QString& what, int options)
{
    return text.Find(what, text.SelStart() + text.SelLength() + 1, -1, options);
}

QString finishedEntryMessage()
{
    return AppTitle + QStringLiteral(" has finished searching this entry");
}

QString finishedDiaryMessage()
{
    return AppTitle + QStringLiteral(" has finished searching this diary");
}

}  // namespace velk
