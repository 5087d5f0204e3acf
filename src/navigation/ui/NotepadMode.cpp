#include "navigation/ui/NotepadMode.h"

#include "navigation/EntryNodeKeys.h"
#include "store/diary/DiaryEntries.h"
#include "store/diary/RtfBodyText.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"

#include <QAction>
#include <QCoreApplication>
#include <utility>

namespace velk {

namespace {

using store::DiaryTable;
using store::NotesTable;
const QString& TextField = store::DiaryField::Text;  // the Notes table's one field has the same name

// text: one of the mode tips, translated here.
void setTip(frmMain& f, const char* text)
{
    if (StatusPanel* tip = f.StatusBar1->panel(QStringLiteral("VelkTip")))
        tip->setText(QCoreApplication::translate("NotepadMode", text));
}

// The marks every switch sets in both directions.
void showMode(frmMain& f, bool diaryMode)
{
    for (const char* key : {"color", "created", "modified"})
        if (StatusPanel* panel = f.StatusBar1->panel(QLatin1String(key)))
            panel->setVisible(diaryMode);
    f.Toolbar1->setButtonEnabled(QStringLiteral("print"), diaryMode);
    f.Toolbar3->setValue(QStringLiteral("notes"), diaryMode ? 0 : 1);
    f.mnuNavItem[NavItem::NotePad]->setChecked(!diaryMode);
}

void leave(DiaryGlobals& g, frmMain& f)
{
    // The notes page stays the recordset until the date's entry is on show: a load that
    // fails leaves the program in notepad mode, never with the notes under a date key.
    std::unique_ptr<store::Recordset> notes =
        std::exchange(g.DiaryRecordset, g.DiaryDatabase->OpenRecordset(DiaryTable));
    try {
        g.LoadEntry();
    } catch (...) {
        g.DiaryRecordset = std::move(notes);
        throw;
    }
    setTip(f, DiaryModeTip);
}

void enter(DiaryGlobals& g, frmMain& f)
{
    // The page is read before anything on screen changes, so a diary whose notes cannot
    // be read stays in diary mode with its marks intact.
    std::unique_ptr<store::Recordset> notes = g.DiaryDatabase->OpenRecordset(NotesTable);
    if (!notes->HasRecords()) {
        notes->AddNew();
        notes->SetField(TextField, CommonNotesPageRtf());
        notes->Update();
    }
    notes->MoveFirst();
    const QString page = notes->FieldText(TextField);

    f.Toolbar1->setButtonEnabled(QStringLiteral("delete"), false);
    setTip(f, NotepadModeTip);
    f.TreeView1->setDropHighlight(f.TreeView1->node(NotePadNodeKey));
    g.DiaryRecordset = std::move(notes);
    f.MainText1->setTextRTF(page);
    // Whatever the previous entry could be undone to belongs to another page.
    f.MainText1->emptyUndoBuffer();
    // The page as stored is the point a save measures changes from.
    f.MainText1->markUnmodified();
    f.mnuEditItem[EditItem::Undo]->setEnabled(false);
    f.Toolbar1->setButtonEnabled(QStringLiteral("undo"), false);
    g.EntryChanged = false;
}

}  // namespace

QString CommonNotesPageRtf()
{
    //: The text of the page of common notes a diary gets when notepad mode is first used
    const QString note =
        QCoreApplication::translate("NotepadMode", "This page is for Common Notes (not specific to any date)");
    return QStringLiteral(R"({\rtf1\ansi\deff0\deftab720{\fonttbl{\f0\fswiss Arial;}{\f1\froman\fcharset2 Symbol;})"
                          R"({\f2\froman Times New Roman;}{\f3\froman Times New Roman;}}{\colortbl\red0\green0\blue0;})"
                          R"(\deflang1033\pard\plain\f3\fs22 )") +
           store::RtfBodyText(note) + QStringLiteral(R"(\plain\f3\fs20\par })");
}

bool NotesButtonPressed(const DiaryGlobals& g)
{
    return g.main && g.main->Toolbar3->value(QStringLiteral("notes")) == 1;
}

void NotepadToggle(DiaryGlobals& g)
{
    if (!g.main || !g.DiaryDatabase || !g.DiaryRecordset)
        return;
    frmMain& f = *g.main;
    g.SaveEntry();
    const bool leaving = g.DiaryRecordset->Name() != DiaryTable;
    try {
        if (leaving)
            leave(g, f);
        else
            enter(g, f);
    } catch (...) {
        // The marks follow the recordset, whichever step failed.
        showMode(f, g.DiaryRecordset->Name() == DiaryTable);
        throw;
    }
    showMode(f, leaving);
    f.MainText1->setFocus();
}

void LeaveNotepadMode(DiaryGlobals& g)
{
    if (NotesButtonPressed(g))
        NotepadToggle(g);
}

}  // namespace velk
