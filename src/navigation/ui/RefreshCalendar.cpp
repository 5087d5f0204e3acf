// The one refresh in which every change of the current date ends, and the month tables
// it reads.
#include "navigation/MonthGrid.h"
#include "navigation/ui/NavigationListRefresh.h"
#include "navigation/ui/NotepadMode.h"
#include "navigation/ui/frmCal.h"
#include "store/diary/DateKey.h"
#include "store/diary/DiaryEntries.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"

#include <QAction>
#include <QCoreApplication>
#include <QLocale>

namespace velk {

namespace {

// CalendarRefreshing is set for the whole refresh and cleared however it ends, so a
// failed save or load never leaves the navigation lists deaf to the user.
class RefreshingFlag {
public:
    explicit RefreshingFlag(bool& flag) : m_flag(flag) { m_flag = true; }
    ~RefreshingFlag() { m_flag = false; }

private:
    bool& m_flag;
};

// A date is never chosen while the notes page is on display: the notes page is saved and
// the diary comes back first, exactly as the navigation bar's "notes" button does it.
void leaveNotepadModeBeforeDateChange(DiaryGlobals& g)
{
    if (!g.main || !g.main->mnuNavItem[NavItem::NotePad]->isChecked())
        return;
    NotepadToggle(g);
}

}  // namespace

void DiaryGlobals::InitTables()
{
    DiaryLocked = false;
    FindText.clear();
    EntryChanged = false;
    TipIndex = 0;
    MarginLeft = 1250;
    MarginRight = 1000;
    MarginTop = 1000;
    MarginBottom = 1000;
    // The months as the user's language names them on their own (the navigation bar, the
    // calendar, the entry tree); January ... December in English.
    const QLocale locale;
    for (int m = 1; m <= 12; ++m) {
        MonthNames[size_t(m)] = locale.standaloneMonthName(m, QLocale::LongFormat);
        MonthLengths[size_t(m)] = qint16(MonthLength(CurrentYear, m));
    }
    InitTipTexts();
}

void DiaryGlobals::RefreshCalendar()
{
    RefreshingFlag refreshing(CalendarRefreshing);

    leaveNotepadModeBeforeDateChange(*this);

    MonthLengths[2] = qint16(MonthLength(CurrentYear, 2));
    if (CurrentDay > MonthLengths[size_t(CurrentMonth)])
        CurrentDay = MonthLengths[size_t(CurrentMonth)];

    SaveEntry();  // still under the key of the date shown so far
    LoadEntry();  // builds the new key and shows its entry

    frmCal& calendar = CalendarWindow(*this);
    store::Recordset& diary = *DiaryRecordset;
    const int year = CurrentYear;
    const int month = CurrentMonth;
    const MonthGridCells grid = BuildMonthGrid(year, month, clock.today(), [&](int day) {
        std::optional<std::optional<int>> entry;
        if (store::FindEntry(diary, store::DateKey(year, month, day))) {
            const store::FieldValue color = diary.Field(store::DiaryField::Color);
            entry = color ? std::optional<int>(color->toInt()) : std::optional<int>();
        }
        return entry;
    });
    //: The calendar's caption: %1 is the month's name, %2 the year ("March 2026")
    calendar.showMonth(grid, CurrentDay,
                       QCoreApplication::translate("velk::frmCal", "%1 %2")
                           .arg(MonthNames[size_t(CurrentMonth)], QString::number(CurrentYear)));

    RefreshNavigationLists(*this);
}

}  // namespace velk
