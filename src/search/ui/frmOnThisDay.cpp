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
    : EntryListWindow(globals, window, QStringLiteral("frmOnThisDay"), QStringLiteral("On This Day"))
{
}

void frmOnThisDay::showDay()
{
    clearRows();
    if (!g.DiaryDatabase)
        return;
    const QDate today = g.clock.today();
    const QString day = QStringLiteral("%1 %2").arg(today.day()).arg(g.MonthNames[size_t(today.month())]);
    try {
        for (const QString& key : OnThisDayKeys(store::DiaryDateKeys(*g.DiaryDatabase), today))
            addRow(key, search::firstLine(search::EntryPlainText(*g.DiaryDatabase, key)));
        Label1->setText(rowCount() ? QStringLiteral("Written on %1 in earlier years:").arg(day)
                                   : QStringLiteral("Nothing was written on %1 in earlier years.").arg(day));
    } catch (const store::DbError& e) {
        Label1->setText(e.description());
    }
    bringUp();
}

}  // namespace velk
