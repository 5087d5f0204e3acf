/*
 * Fills the On This Day list. showDay clears the rows and takes from OnThisDayKeys the diary's
 * keys that fall on the clock's today. It adds each of them with the first line of its plain text,
 * sets the heading, and brings the window up even when the list is empty or a read failed.
 */
#include "search/ui/frmOnThisDay.h"

#include "navigation/OnThisDay.h"
#include "search/PlainCopies.h"
#include "search/TextExcerpt.h"
#include "store/diary/DiaryFile.h"
#include "store/engine/DbError.h"
#include "window/DiaryGlobals.h"

#include <QLabel>

namespace velk {

frmOnThisDay::frmOnThisDay(DiaryGlobals& globals, frmMain& window)
    : EntryListWindow(globals, window, QStringLiteral("frmOnThisDay"), tr("On This Day"))
{
}

void frmOnThisDay::showDay()
{
    clearRows();
    // With no diary open it returns before bringUp, so the window is not shown.
    if (!g.DiaryDatabase)
        return;
    const QDate today = g.clock.today();
    try {
        for (const QString& key : OnThisDayKeys(store::DiaryDateKeys(*g.DiaryDatabase), today))
            addRow(key, search::firstLine(search::EntryPlainText(*g.DiaryDatabase, key)));
        // MonthNames is indexed by the month number itself, from 1 to 12.
        const QString month = g.MonthNames[size_t(today.month())];
        if (rowCount())
            //: %1 is the day of the month, %2 the month's name ("17 May")
            Label1->setText(tr("Written on %1 %2 in earlier years:").arg(today.day()).arg(month));
        else
            //: %1 is the day of the month, %2 the month's name ("17 May")
            Label1->setText(tr("Nothing was written on %1 %2 in earlier years.").arg(today.day()).arg(month));
    } catch (const store::DbError& e) {
        // Rows added before the failure stay listed.
        Label1->setText(e.description());
    }
    bringUp();
}

}  // namespace velk
