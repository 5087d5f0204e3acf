/*
 * Reacts to the diary's diaryOpened and pageRestoring signals by choosing what the editor, the
 * tree and the calendar show.
 */
#include "navigation/ui/PageOnShow.h"

#include "navigation/ui/NotepadMode.h"
#include "navigation/ui/frmCal.h"
#include "store/diary/DateKey.h"
#include "store/diary/Recovery.h"
#include "window/DiaryGlobals.h"

namespace velk {

PageOnShow::PageOnShow(DiaryGlobals& globals) : g(globals)
{
    setObjectName(QStringLiteral("PageOnShow"));
    connect(&g, &DiaryGlobals::diaryOpened, this, &PageOnShow::showOpenedDiary);
    connect(&g, &DiaryGlobals::pageRestoring, this, &PageOnShow::showPage);
}

void PageOnShow::showOpenedDiary()
{
    if (g.Calendar == 1)
        CalendarWindow(g).show();
    g.BuildEntryTree();
    g.RefreshCalendar();
}

void PageOnShow::showPage(const QString& page)
{
    if (page == store::NotesPage) {
        // NotepadToggle would leave the mode if it were already on, so it runs only when notepad
        // mode is off.
        if (!g.inNotepadMode())
            NotepadToggle(g);
        return;
    }
    // Any other page is taken as a date key, split into year, month and day, and shown through
    // RefreshCalendar.
    const DateKeyParts d = ParseDateKey(page);
    g.CurrentYear = qint16(d.year);
    g.CurrentMonth = qint16(d.month);
    g.CurrentDay = qint16(d.day);
    g.RefreshCalendar();
}

}  // namespace velk
