#include "navigation/ui/NavigationBar.h"

#include "controls/ListChoice.h"
#include "navigation/NavigationListContents.h"
#include "navigation/ui/frmCal.h"
#include "navigation/ui/ViewToggles.h"
#include "navigation/ui/NotepadMode.h"
#include "navigation/DateSteps.h"
#include "navigation/ui/GuardedStep.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"

#include <QAction>
#include <QComboBox>
#include <algorithm>
#include <iterator>

namespace velk {

namespace {

// Toolbar3's step buttons, in the order of the menu's steps.
const char* const StepKeys[] = {"rr", "prev", "today", "next", "ff"};

}  // namespace

NavigationBar::NavigationBar(frmMain& window, DiaryGlobals& globals, ViewToggles& viewToggles)
    : f(window), g(globals), view(viewToggles)
{
    setObjectName(QStringLiteral("NavigationBar"));
    frmMain::onClick(f.mnuNavItem[NavItem::NotePad], this, [this] { mnuNavItem_Click(NavItem::NotePad); });
    for (int i = 0; i < f.mnuNavCalItem.size(); ++i)
        frmMain::onClick(f.mnuNavCalItem[i], this, [this, i] { mnuNavCalItem_Click(i); });
    connect(f.Toolbar3, &ToolBar::ButtonClick, this, &NavigationBar::Toolbar3_ButtonClick);
    // Only a choice from a list moves the date; text typed into a list's box (and Enter)
    // does not, as with the format bar's font lists.
    new ListChoiceWatcher(f.Combo3, [this] { Combo3_Click(f.Combo3->currentIndex()); });
    new ListChoiceWatcher(f.Combo4, [this] { Combo4_Click(f.Combo4->currentIndex()); });
    new ListChoiceWatcher(f.Combo5, [this] { Combo5_Click(f.Combo5->currentIndex()); });
}

bool NavigationBar::diaryOpen() const
{
    return !g.DiaryPath.isEmpty() && g.DiaryRecordset;
}

void NavigationBar::mnuNavItem_Click(int Index)
{
    if (Index != NavItem::NotePad || !diaryOpen())
        return;
    RunGuardedStep(g, [this] { NotepadToggle(g); });
}

void NavigationBar::mnuNavCalItem_Click(int Index)
{
    if (!diaryOpen())
        return;
    RunGuardedStep(g, [this, Index] {
        LeaveNotepadMode(g);
        if (Index == int(DateStep::Today)) {
            g.SetToday();
        } else {
            const CalendarDate current{g.CurrentYear, g.CurrentMonth, g.CurrentDay};
            const auto next = SteppedDate(Index, current, current);
            if (!next)
                return;  // at a year limit: nothing at all happens
            g.CurrentYear = qint16(next->year);
            g.CurrentMonth = qint16(next->month);
            g.CurrentDay = qint16(next->day);
        }
        g.RefreshCalendar();
    });
}

void NavigationBar::Toolbar3_ButtonClick(QAction* Button)
{
    const QString key = Button ? Button->objectName() : QString();
    const auto step = std::find_if(std::begin(StepKeys), std::end(StepKeys),
                                   [&key](const char* k) { return key == QLatin1String(k); });
    if (step != std::end(StepKeys)) {
        mnuNavCalItem_Click(int(step - std::begin(StepKeys)));
    } else if (key == QLatin1String("notes")) {
        mnuNavItem_Click(NavItem::NotePad);
    } else if (key == QLatin1String("calendar")) {
        ToggleCalendar(g);
    } else if (key == QLatin1String("viewtree")) {
        view.mnuViewItem_Click(ViewItem::TreeView);
    } else {
        return;
    }
    f.MainText1->setFocus();
}

void NavigationBar::Combo3_Click(int index)
{
    if (g.CalendarRefreshing || !diaryOpen() || index < 0 || index > 11)
        return;
    RunGuardedStep(g, [this, index] {
        g.CurrentMonth = qint16(index + 1);
        g.RefreshCalendar();
    });
}

void NavigationBar::Combo4_Click(int index)
{
    if (g.CalendarRefreshing || !diaryOpen() || index < 0 || index > 30)
        return;
    RunGuardedStep(g, [this, index] {
        g.CurrentDay = qint16(index + 1);
        g.RefreshCalendar();
    });
}

void NavigationBar::Combo5_Click(int index)
{
    if (g.CalendarRefreshing || !diaryOpen() || index < 0 || index >= f.Combo5->count())
        return;
    const int year = ChosenYear(LeadingNumber(f.Combo5->itemText(index)));
    // The list's text becomes the entry after the chosen one (nothing after the last), so
    // it no longer names the current year and the refresh lists the years around it anew.
    f.Combo5->setEditText(index + 1 < f.Combo5->count() ? f.Combo5->itemText(index + 1) : QString());
    RunGuardedStep(g, [this, year] {
        g.CurrentYear = qint16(year);
        g.RefreshCalendar();
    });
}

}  // namespace velk
