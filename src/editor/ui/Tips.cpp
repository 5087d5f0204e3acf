// The status bar's tips, in rotation order.
#include "editor/ui/Tips.h"

#include "window/DiaryGlobals.h"

namespace velk {

void DiaryGlobals::InitTipTexts()
{
    TipTexts = {
        QString(),
        QStringLiteral("Visit '") + HomePageAddress + QLatin1Char('\''),
        QStringLiteral("Try using your right mouse button"),
        QStringLiteral("Bug? Question? Comment?  Send feedback..."),
        AppTitle + QStringLiteral(" PRO will be available soon!!"),
        QStringLiteral("You can print your diary in WYSIWYG"),
        QStringLiteral("Options are located under the 'View' menu"),
        QStringLiteral("Remember to backup your diary!"),
        QStringLiteral("Compact the database to save space"),
        QStringLiteral("For Help, press F1"),
        QStringLiteral("Tab setings are under the 'Format' menu"),
        QStringLiteral("Toggle the toolbars from the 'View' menu"),
        QStringLiteral("Paragraph settings are under 'Format' Menu"),
        QStringLiteral("See Help for over 100 shortcuts"),
        QStringLiteral("Drag-n-Drop text in the Diary window"),
        QStringLiteral("Looking for a new feature?  Send feedback..."),
        QStringLiteral("Password options are under the 'Options' Menu"),
        QStringLiteral("Change your default font under 'Options' Menu"),
        QStringLiteral("Search Entire Diary, press Ctrl-F"),
        QStringLiteral("'Lock on Minimize' for extra security"),
    };
}

}  // namespace velk
