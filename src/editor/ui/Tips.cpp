// The status bar's tips, in rotation order.
#include "editor/ui/Tips.h"

#include "controls/StatusBar.h"
#include "window/DiaryGlobals.h"

namespace velk {

// The tips are the status bar's texts, translated in its context with the bar's other texts.
void DiaryGlobals::InitTipTexts()
{
    TipTexts = {
        QString(),
        //: %1 is the program's home page address
        StatusBar::tr("Visit '%1'").arg(HomePageAddress),
        StatusBar::tr("Try using your right mouse button"),
        StatusBar::tr("Bug? Question? Comment?  Send feedback..."),
        //: %1 is the program's name
        StatusBar::tr("%1 PRO will be available soon!!").arg(AppTitle),
        //: WYSIWYG: the printed page looks as the entry does on the screen
        StatusBar::tr("You can print your diary in WYSIWYG"),
        //: 'View' is the name of the View menu
        StatusBar::tr("Options are located under the 'View' menu"),
        StatusBar::tr("Remember to backup your diary!"),
        StatusBar::tr("Compact the database to save space"),
        StatusBar::tr("For Help, press F1"),
        //: 'Format' is the name of the Format menu
        StatusBar::tr("Tab setings are under the 'Format' menu"),
        StatusBar::tr("Toggle the toolbars from the 'View' menu"),
        StatusBar::tr("Paragraph settings are under 'Format' Menu"),
        StatusBar::tr("See Help for over 100 shortcuts"),
        StatusBar::tr("Drag-n-Drop text in the Diary window"),
        StatusBar::tr("Looking for a new feature?  Send feedback..."),
        //: 'Options' is the Options window, opened from the View menu
        StatusBar::tr("Password options are under the 'Options' Menu"),
        StatusBar::tr("Change your default font under 'Options' Menu"),
        //: Ctrl-F is the shortcut of the Find command
        StatusBar::tr("Search Entire Diary, press Ctrl-F"),
        //: 'Lock on Minimize' is the name of a setting in the Options window
        StatusBar::tr("'Lock on Minimize' for extra security"),
    };
}

}  // namespace velk
