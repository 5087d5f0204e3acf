#include "store/ui/EntryChangeTracker.h"

#include "window/DiaryGlobals.h"
#include "window/frmMain.h"

namespace velk {

EntryChangeTracker::Suspend::Suspend(DiaryGlobals& g) : m_g(g)
{
    ++m_g.EditorFilling;
}
EntryChangeTracker::Suspend::~Suspend()
{
    --m_g.EditorFilling;
}

EntryChangeTracker::EntryChangeTracker(frmMain& f, DiaryGlobals& globals) : g(globals)
{
    setObjectName(QStringLiteral("EntryChangeTracker"));
    RichTextBox* editor = f.MainText1;
    connect(editor, &RichTextBox::contentChanged, this, [this] {
        if (g.EditorFilling == 0)
            markChanged();
    });
    // The release of any mouse button counts, whatever it did (a click, a selection, a drag).
    connect(editor, &RichTextBox::MouseUp, this, [this] { markChanged(); });
}

void EntryChangeTracker::markChanged()
{
    g.EntryChanged = true;
}

}  // namespace velk
