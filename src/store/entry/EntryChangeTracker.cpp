#include "store/entry/EntryChangeTracker.h"

#include "shell/DiaryGlobals.h"
#include "shell/frmMain.h"

namespace velk {

EntryChangeTracker& EntryChangeTracker::of(DiaryGlobals& g)
{
    Q_ASSERT(g.main);
    if (auto* tracker = g.main->part<EntryChangeTracker>())
        return *tracker;
    auto* tracker = new EntryChangeTracker(*g.main, g);
    g.main->addPart(tracker);
    return *tracker;
}

EntryChangeTracker::EntryChangeTracker(frmMain& f, DiaryGlobals& globals) : g(globals)
{
    setObjectName(QStringLiteral("EntryChangeTracker"));
    RichTextBox* editor = f.MainText1;
    connect(editor, &RichTextBox::contentChanged, this, [this] {
        if (m_suspended == 0)
            markChanged();
    });
    // The release of any mouse button counts, whatever it did (a click, a selection, a drag).
    connect(editor, &RichTextBox::MouseUp, this, [this] { markChanged(); });
}

void EntryChangeTracker::markChanged() { g.EntryChanged = true; }

}  // namespace velk
