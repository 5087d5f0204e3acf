#pragma once
// The navigation bar (Toolbar3 with the month, day and year lists) and the Navigation
// menu with its "&Calendar" submenu: stepping the current date by day and month, jumping
// to today, choosing a month, day or year directly, and the bar's three toggles.
#include <QObject>

class QAction;

namespace velk {

class DiaryGlobals;
class ViewToggles;
class frmMain;

class NavigationBar : public QObject {
    Q_OBJECT
public:
    // Connects itself to the navigation bar, its lists and the Navigation menu.
    NavigationBar(frmMain& f, DiaryGlobals& g, ViewToggles& view);

    // The Navigation menu: index 0 "&NotePad" toggles notepad mode; the others are
    // submenus or a separator.
    void mnuNavItem_Click(int Index);
    // The five date steps: 0 "Previous &Month", 1 "Previous &Day", 2 "&Today",
    // 3 "Next D&ay", 4 "Next M&onth".
    void mnuNavCalItem_Click(int Index);
    // Dispatch on the button's key; the editor takes the focus afterwards.
    void Toolbar3_ButtonClick(QAction* Button);

    // A choice from the month, day or year list (ignored while a refresh runs, since the
    // refresh itself moves the lists' selections).
    void Combo3_Click(int index);
    void Combo4_Click(int index);
    void Combo5_Click(int index);

private:
    bool diaryOpen() const;

    frmMain& f;
    DiaryGlobals& g;
    ViewToggles& view;
};

}  // namespace velk
