/*
 * Fills the Find All list. of returns the main window's existing direct child of this name, or
 * makes one. FindAll clears the rows and scans the stored entries in date order. It puts the entry
 * on show, matched against the editor's text, at the place its key falls in that order, then adds
 * the notes page last. Finally Label1 shows the count or the read error. Rows are painted while
 * the scan runs, with user input held off.
 */
#include "search/ui/frmFindAll.h"

#include "controls/RichTextBox.h"
#include "search/DiaryScan.h"
#include "search/PlainCopies.h"
#include "search/TextExcerpt.h"
#include "store/diary/Recovery.h"
#include "store/engine/DbError.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"

#include <QCoreApplication>
#include <QLabel>

namespace velk {

namespace {

const QString WindowName = QStringLiteral("frmFindAll");

// Lets the rows added so far be painted; no input is taken while the diary is read.
void paintRows()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

frmFindAll::frmFindAll(DiaryGlobals& globals, frmMain& window)
    : EntryListWindow(globals, window, WindowName, tr("Find All"))
{
}

frmFindAll& frmFindAll::of(DiaryGlobals& g, frmMain& m)
{
    if (auto* open = m.findChild<frmFindAll*>(WindowName, Qt::FindDirectChildrenOnly))
        return *open;
    return *new frmFindAll(g, m);
}

void frmFindAll::FindAll(const search::Query& query)
{
    clearRows();
    // With no diary or an empty text, the list stays empty and Label1 keeps its old text.
    if (!g.DiaryDatabase || query.text.isEmpty())
        return;
    //: %1 is the text searched for
    Label1->setText(tr("Searching for \"%1\"...").arg(query.text));
    bringUp();

    const search::StoredTextSearch matcher(query);
    const int length = int(query.text.size());
    const bool notes = g.inNotepadMode();
    // The page on show is searched as it stands in the editor.
    const QString shown = m.MainText1->Text();
    const QString shownKey = notes ? QString() : g.CurrentDateKey;
    // In NotePad mode the key is empty, so shownListed starts true and the editor's text serves
    // only as the notes page further down.
    bool shownListed = shownKey.isEmpty();
    const auto listShown = [&] {
        shownListed = true;
        const int at = matcher.findInPlain(shown);
        if (at >= 0)
            addRow(shownKey, search::excerptAround(shown, at, length), at, length);
    };

    try {
        search::scanAll(
            *g.DiaryDatabase, query,
            [&](const search::ScanFind& found) {
                // The entry on show is inserted just before the first hit with a later key, so the
                // rows stay in date order.
                if (!shownListed && found.hit.key > shownKey)
                    listShown();
                addRow(found.hit.key, search::excerptAround(found.text, found.hit.position, length), found.hit.position,
                       length);
                // Paints once right after the first row so that it shows at once; later painting
                // comes from the progress callback.
                if (rowCount() == 1)
                    paintRows();
                return true;
            },
            shownKey, [](const QString&) { paintRows(); });
        // When no hit had a later key, or nothing was hit, the entry on show goes last among the
        // entries.
        if (!shownListed)
            listShown();
        const QString page = notes ? shown : search::NotesPagePlainText(*g.DiaryDatabase);
        const int at = matcher.findInPlain(page);
        if (at >= 0)
            addRow(store::NotesPage, search::excerptAround(page, at, length), at, length);
    } catch (const store::DbError& e) {
        // Rows found before the failure stay, with the error in place of the count.
        Label1->setText(e.description());
        return;
    }
    if (rowCount() == 0)
        Label1->setText(tr("\"%1\" was not found.").arg(query.text));
    else
        //: %n is how many pages (entries and the notes page) hold the text %1
        Label1->setText(tr("%n pages hold \"%1\":", nullptr, rowCount()).arg(query.text));
}

}  // namespace velk
