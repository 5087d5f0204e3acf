/*
 * Rebuilds the day and year lists only when their contents no longer fit, then sets the three
 * lists' selections from the current date.
 */
#include "navigation/ui/NavigationListRefresh.h"

#include "navigation/NavigationListContents.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"

#include <QComboBox>

namespace velk {

void RefreshNavigationLists(DiaryGlobals& g)
{
    if (!g.main)
        return;
    QComboBox* months = g.main->Combo3;
    QComboBox* days = g.main->Combo4;
    QComboBox* years = g.main->Combo5;
    // MonthLengths is indexed by month number, so CurrentMonth must already be in the range 1 to
    // 12.
    const int length = g.MonthLengths[size_t(g.CurrentMonth)];

    if (days->count() != length) {
        days->clear();
        days->addItems(DayListEntries(length));
    }
    // Rebuilt only when the list's text stops naming the current year; Combo5_Click moves or
    // clears that text to force this.
    if (LeadingNumber(years->currentText()) != g.CurrentYear) {
        years->clear();
        years->addItems(YearListEntries(g.CurrentYear));
    }

    months->setCurrentIndex(g.CurrentMonth - 1);
    const int shownMonth = months->currentIndex() + 1;
    if (shownMonth >= 1 && shownMonth <= 12)
        months->setEditText(g.MonthNames[size_t(shownMonth)]);
    days->setCurrentIndex(g.CurrentDay - 1);
    years->setCurrentIndex(YearListSpan);
}

}  // namespace velk
