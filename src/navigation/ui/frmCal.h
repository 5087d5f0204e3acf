#pragma once
// The calendar window: the shown month as six weeks of day cells under a strip of
// weekday headers, with buttons that step by month and year and jump to today. It is
// created once and then only shown and hidden; closing it from its close box hides it
// through the calendar toggle.
#include "navigation/MonthGrid.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

class QLabel;
class QPushButton;

namespace velk {

class DiaryGlobals;

class frmCal : public QWidget {
    Q_OBJECT
public:
    // Made by CalendarWindow(); use that.
    explicit frmCal(DiaryGlobals& g);
    ~frmCal() override;

    // While the diary is locked the calendar stays hidden: nothing of the diary shows.
    void setVisible(bool visible) override;

    DiaryGlobals& g;

    QLabel* Label1 = nullptr;     // the shown month and year, as in the caption
    QWidget* Picture2 = nullptr;  // weekday strip
    QWidget* Picture1 = nullptr;  // day grid
    // Label2(1..42) the day cells, Label2(66, 67, 68, 69, 70, 72, 78) the weekday
    // headers; other indices are null.
    std::array<QLabel*, 79> Label2{};
    std::array<QPushButton*, 5> Command1{};  // "<<", "<", "Today", ">", ">>"

    int MonthGridOffset = 7;  // cells before day 1 of the shown month
    int SelectedDayCell = 0;  // the cell with the selection border; 0 before the first refresh
    // The owner the window had before the main window became its owner.
    QPointer<QWidget> SavedCalendarOwner;

    static constexpr std::array<int, 7> HeaderIndices{66, 67, 68, 69, 70, 72, 78};

    // The end of every refresh: the selection border, the caption and the 42 cells.
    void showMonth(const MonthGridCells& grid, int selectedDay, const QString& caption);

    // Makes the main window the owner (the calendar then stays above it) or gives the
    // previous owner back, keeping the place and whether the window is shown.
    void setOwnedByMain(bool owned);
    bool ownedByMain() const;

    // Places the window's frame at a position given in twips.
    void moveToTwips(int left, int top);

    // The handlers of the cells and headers (one family) and of the buttons.
    void Label2_Click(int index);
    void Command1_Click(int index);

signals:
    // The right button was released over the window or anything on it: the main
    // window's Navigation menu pops up there.
    void navigationMenuRequested(const QPoint& globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The days in the colours of their marks, readable on the grid's background.
    void colorCells();
    std::array<DayColor, CalendarCellCount + 1> m_cellColors{};
    int toPixelsX(int twips) const;
    int toPixelsY(int twips) const;
    void place(QWidget* w, int left, int top, int width, int height);
    void buildControls();
    void runGuarded(const std::function<void()>& step);
    // Beside the main window, clear of its menu bar (no place was saved).
    void placeBesideMain();
    bool m_placeBesideMain = false;
    friend frmCal& CalendarWindow(DiaryGlobals& g);
};

// The calendar window, made on first use (with the main window as owner when CalOnTop
// is 1, at CalLeft/CalTop) and kept in g.cal.
frmCal& CalendarWindow(DiaryGlobals& g);

// The calendar toggle (View menu "&Calendar", the navigation bar's "calendar" button and
// the window's close box): hides the window when Calendar is 1, shows it otherwise. The
// View menu's checkable "&Calendar" holds the choice; the rest follows its check mark.
void ToggleCalendar(DiaryGlobals& g);

// What follows the check mark of View > "&Calendar" (ViewToggles connects it): the
// window shown or hidden, the button's pressed look, and Calendar.
void FollowCalendarItem(DiaryGlobals& g, bool shown);

// Applies the CalOnTop preference to an existing calendar window (the options dialog).
void ApplyCalendarOnTop(DiaryGlobals& g);

}  // namespace velk
