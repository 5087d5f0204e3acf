#pragma once
// Every match at once: the find dialog's "Find &All" lists each entry that holds the text
// (and the notes page), in date order, with a piece of text around its first match. The
// list is filled as the scan goes, by the same scan and matching as Find Next, so it holds
// exactly the entries Find Next steps through; the entry on show is searched as it stands
// in the editor, as Find Next searches it.
#include "search/ui/EntryListWindow.h"

namespace velk {

namespace search {
struct Query;
}

class frmFindAll : public EntryListWindow {
    Q_OBJECT
public:
    frmFindAll(DiaryGlobals& g, frmMain& m);

    // The one window, made on first use.
    static frmFindAll& of(DiaryGlobals& g, frmMain& m);

    void FindAll(const search::Query& query);
};

}  // namespace velk
