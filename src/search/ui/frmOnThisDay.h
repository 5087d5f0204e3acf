#pragma once
// View > "On This Day": the entries written on today's day and month in earlier years,
// newest first, each with its first line; choosing one goes there.
#include "search/ui/EntryListWindow.h"

namespace velk {

class frmOnThisDay : public EntryListWindow {
    Q_OBJECT
public:
    frmOnThisDay(DiaryGlobals& g, frmMain& m);

    // Fills the list for the clock's today and shows the window.
    void showDay();
};

}  // namespace velk
