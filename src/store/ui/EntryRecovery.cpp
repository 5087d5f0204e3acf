// The recovery record of the open diary as the program uses it: written with the unsaved
// text of the page on show, removed once that text is saved or given up, and offered
// when a diary that holds one is opened (the program ended before it could save).
#include "store/diary/Recovery.h"
#include "store/ui/DiaryMerging.h"
#include "store/ui/EntryRescue.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"

namespace velk {

namespace {

// The page on show has text that is not in the diary.
bool hasUnsavedText(const DiaryGlobals& g)
{
    return g.DiaryDatabase && g.main && !g.DiaryPath.isEmpty() && g.EntryChanged &&
           g.main->MainText1->isContentModified();
}

QString pageName(const store::RecoveryRecord& record)
{
    //: The name of the notes page, as the Navigate menu names it.
    return record.isNotes() ? DiaryGlobals::tr("NotePad") : record.page;
}

void reportDamaged(DiaryGlobals& g, const QString& table)
{
    //: %1 is the name of a table in the diary file (Recovery or RecoveryDamaged), which stays as it is.
    g.msg(DiaryGlobals::tr("Unsaved changes were kept in this diary when the program last ended, but they "
                           "cannot be read. They were not restored and are left in the diary file, in its "
                           "table %1.")
              .arg(table));
}

void restore(DiaryGlobals& g, const store::RecoveryRecord& record)
{
    emit g.pageRestoring(record.page);
    // The text as it was last typed, marked unsaved: the user saves it as any other
    // change. The record stays until then, so another crash still finds it.
    g.main->MainText1->setTextRTF(record.rtf);
    g.EntryChanged = true;
}

}  // namespace

void DiaryGlobals::RecordUnsavedEntry()
{
    if (RecoveryHeld || !hasUnsavedText(*this))
        return;
    // The file at the path is another copy now: the merge takes the unsaved text in.
    if (!DiaryFileStillOurs(*this)) {
        CatchUpWithDiaryFile(*this);
        return;
    }
    store::RecoveryRecord record;
    record.page = inNotepadMode() ? store::NotesPage : CurrentDateKey;
    record.rtf = main->MainText1->TextRTF();
    record.typed = QDateTime(clock.today(), clock.timeOfDay());
    try {
        store::WriteRecovery(*DiaryDatabase, record);
        RecoveryWriteFailed = false;
    } catch (const store::DbError&) {
        // The record is a second chance, tried again at the next change; the user hears
        // once (in the status bar, without stopping the typing) that it is not there.
        if (!RecoveryWriteFailed) {
            RecoveryWriteFailed = true;
            if (StatusPanel* tip = main->StatusBar1->panel(QStringLiteral("VelkTip")))
                tip->setText(tr(RecoveryWriteFailedNote));
        }
    }
}

void DiaryGlobals::DiscardRecovery()
{
    if (RecoveryHeld || !DiaryDatabase)
        return;
    try {
        store::RemoveRecovery(*DiaryDatabase);
    } catch (const store::DbError&) {
        // A record left behind is offered at the next open, where it can be declined.
    }
}

void DiaryGlobals::OfferRecovery()
{
    RecoveryHeld = false;
    if (!DiaryDatabase || !main)
        return;
    store::RecoveryFound found;
    try {
        found = store::ReadRecovery(*DiaryDatabase);
    } catch (const store::DbError&) {
        found.kind = store::RecoveryFound::Kind::Damaged;
    }
    if (found.kind == store::RecoveryFound::Kind::None)
        return;
    // The question waits on the user while the window paints; the diary is checked whole
    // before it, so the check put off until after the first paint cannot close it under
    // the answer. A damaged diary fails the open here.
    DiaryDatabase->VerifyIntegrity();
    if (found.kind == store::RecoveryFound::Kind::Damaged) {
        // Never lost without a word: the user hears of it, and the record is moved where
        // later writes cannot replace it (or, when that fails, left alone for this run).
        bool setAside = false;
        try {
            setAside = store::SetDamagedRecoveryAside(*DiaryDatabase);
        } catch (const store::DbError&) {
        }
        RecoveryHeld = !setAside;
        reportDamaged(*this, setAside ? store::DamagedRecoveryTable : store::RecoveryTable);
        return;
    }

    const store::RecoveryRecord& record = found.record;
    //: %1 is the page (NotePad, or the entry's date as 2026/12/14), %2 the day and %3 the time the changes were
    //: last typed.
    const QString question =
        tr("Restore the unsaved changes to %1, last typed on %2 at %3?")
            .arg(pageName(record), clock.shortDate(record.typed.date()), clock.timeText(record.typed.time()));
    const MsgAnswer answer = msg(question, MsgButtons::YesNo, MsgIcon::Question);
    // A box closed because the program is being ended was not answered: the record stays.
    if (Unattended)
        return;
    if (answer != MsgAnswer::Yes) {
        DiscardRecovery();
        return;
    }
    restore(*this, record);
}

}  // namespace velk
