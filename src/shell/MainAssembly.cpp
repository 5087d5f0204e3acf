#include "shell/MainAssembly.h"

#include "window/DiaryGlobals.h"

namespace velk {

MainAssembly::MainAssembly(DiaryGlobals& globals) : g(globals), form(globals)
{
    g.main = &form;
    // The open diary took entries from another copy: the tree and the calendar show them,
    // and the page on show is shown again when it changed (else the caret stays put).
    QObject::connect(&g, &DiaryGlobals::diaryMerged, &form, [this](bool pageOnShowChanged) {
        if (!g.DiaryRecordset)
            return;
        try {
            const int caret = form.MainText1->SelStart();
            g.BuildEntryTree();
            if (g.inNotepadMode())
                return;
            g.RefreshCalendar();
            if (!pageOnShowChanged)
                form.MainText1->setSelStart(caret);
        } catch (const std::exception&) {
            // The next change of date shows them.
        }
    });
}

MainAssembly::~MainAssembly()
{
    // The handlers go before the form (members end in reverse order); the shared state
    // must not point at a window that is gone.
    if (g.main == &form)
        g.main = nullptr;
}

}  // namespace velk
