#include "store/ui/DiaryMerging.h"

#include "store/diary/DiaryEntries.h"
#include "store/diary/DiaryFile.h"
#include "store/diary/Recovery.h"
#include "store/files/DiaryPaths.h"
#include "store/files/FileOps.h"
#include "store/ui/EntryChangeTracker.h"
#include "store/ui/FileCommands.h"
#include "store/ui/frmOtherPass.h"
#include "sync/BothTexts.h"
#include "sync/MergeFiles.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

namespace velk {

namespace {

QString refusal(const QString& path, const store::DbError& e)
{
    const QString name = store::FileNamePart(path);
    switch (e.number()) {
    case store::DbErr::NotADatabase:
        //: %1 is the other copy's file name.
        return QCoreApplication::translate(
                   "DiaryMerging", "%1 is not a diary, or it is damaged. It was not merged and was left as it is.")
            .arg(name);
    case store::DbErr::ExclusiveLock:
        //: %1 is the other copy's file name.
        return QCoreApplication::translate("DiaryMerging", "%1 is open in another program. It was not merged.")
            .arg(name);
    default:
        //: %1 is the other copy's file name, %2 the reason.
        return QCoreApplication::translate("DiaryMerging",
                                           "%1 could not be merged: %2. Both diaries were left as they were.")
            .arg(name, e.description());
    }
}

// The page on show with changes that are not stored yet, as the merge takes it.
std::optional<sync::UnsavedPage> unsavedPage(DiaryGlobals& g)
{
    if (!g.main || !g.EntryChanged || !g.DiaryRecordset)
        return std::nullopt;
    RichTextBox& editor = *g.main->MainText1;
    const bool notes = g.inNotepadMode();
    const bool textChanged = editor.isContentModified();
    if (!textChanged && (notes || g.EntryColor == g.LoadedEntryColor))
        return std::nullopt;
    sync::UnsavedPage page;
    page.page = notes ? store::NotesPage : g.CurrentDateKey;
    page.color = notes ? 0 : g.EntryColor;
    if (textChanged) {
        // An emptied entry is deleted by its save; the notes page is kept, empty or not.
        if (notes || !editor.Text().isEmpty())
            page.rtf = editor.TextRTF();
        return page;
    }
    // Only the colour changed: the stored text goes with it.
    if (!store::FindEntry(*g.DiaryRecordset, g.CurrentDateKey))
        return std::nullopt;
    page.rtf = g.DiaryRecordset->FieldText(store::DiaryField::Text);
    return page;
}

// Opens the other copy without changing it: with the open diary's key (a synced copy keeps
// the salt it was keyed with), without a password, then with what the user types for it.
// Null after a message or a Cancel.
std::unique_ptr<store::Database> openOtherCopy(DiaryGlobals& g, const QString& path)
{
    // A synced copy of this diary keeps its file's salt, so the open diary's key opens it.
    const auto openWithKey = [&]() -> std::unique_ptr<store::Database> {
        if (g.DiaryPassword.isEmpty())
            return nullptr;
        try {
            return store::Database::OpenDatabase(path, true, false, g.DiaryPassword, g.FileKey);
        } catch (const store::DbError& e) {
            if (e.number() != store::DbErr::NotValidPassword)
                throw;
            return nullptr;
        }
    };
    const auto open = [&](const QString& password) -> std::unique_ptr<store::Database> {
        try {
            return store::OpenDiaryDatabase(path, password, g.FileKey);
        } catch (const store::DbError& e) {
            if (e.number() != store::DbErr::NotValidPassword)
                throw;
            return nullptr;
        }
    };
    try {
        if (auto db = openWithKey())
            return db;
        if (auto db = open(QString()))
            return db;
        if (g.Unattended)
            return nullptr;  // nobody is there to type it
        frmOtherPass dialog(store::FileNamePart(path), g.main);
        while (g.ui.exec(dialog) == QDialog::Accepted) {
            if (auto db = open(dialog.password()))
                return db;
            dialog.retry();
        }
    } catch (const store::DbError& e) {
        g.msg(refusal(path, e));
    }
    return nullptr;
}

// Opens the diary at DiaryPath again, on the page's table (the notes in notepad mode).
void reopenDiary(DiaryGlobals& g)
{
    CloseDiaryDatabase(g);
    g.DiaryDatabase =
        store::Database::OpenDatabase(g.DiaryPath, true, false, g.DiaryPassword, g.FileKey, store::FullCheck::Deferred);
    if (g.inNotepadMode()) {
        g.DiaryRecordset = g.DiaryDatabase->OpenRecordset(store::NotesTable);
        g.DiaryRecordset->MoveFirst();
    } else {
        g.DiaryRecordset = store::OpenDiaryTable(*g.DiaryDatabase).recordset;
    }
    g.DiaryOpenedFile = store::FileIdentity::Of(g.DiaryPath);
}

// reopenDiary; when the diary cannot be opened again it is closed, after a message.
bool reopenOrClose(DiaryGlobals& g)
{
    try {
        reopenDiary(g);
        return true;
    } catch (const std::exception&) {
        g.EntryChanged = false;
        CloseDiaryDatabase(g);
        g.msg(QCoreApplication::translate("DiaryMerging", "Error Opening Database"));
        g.SetCommandState(0);
        return false;
    }
}

void showStatus(DiaryGlobals& g, const QString& text)
{
    if (!g.main)
        return;
    if (StatusPanel* tip = g.main->StatusBar1->panel(QStringLiteral("VelkTip")))
        tip->setText(text);
}

// The notes page as the reopened diary stores it, shown afresh: the calendar's reload after
// a merge does not cover it.
void showStoredNotesPage(DiaryGlobals& g, RichTextBox& editor)
{
    const EntryChangeTracker::Suspend filling(g);
    editor.setTextRTF(g.DiaryRecordset->FieldText(store::DiaryField::Text));
    editor.emptyUndoBuffer();
}

// After the merged diary was opened: the page on show is stored (its unsaved text went
// into the merge), and takes the merged text when the other copy brought some.
bool settlePageOnShow(DiaryGlobals& g, const sync::FileMergeResult& result, bool hadUnsaved)
{
    const QString onShow = g.inNotepadMode() ? store::NotesPage : g.CurrentDateKey;
    const bool pageChanged = result.summary.rewritten.contains(onShow);
    if (!g.main || (!hadUnsaved && !pageChanged))
        return pageChanged;
    RichTextBox& editor = *g.main->MainText1;
    if (pageChanged && g.inNotepadMode())
        showStoredNotesPage(g, editor);
    editor.markUnmodified();
    g.LoadedEntryColor = g.EntryColor;
    g.EntryChanged = false;
    g.DiscardRecovery();
    return pageChanged;
}

bool runMerge(DiaryGlobals& g, store::Database& theirs, const QString& theirsPath, bool theirsAtPath,
              const store::FileIdentity& expected)
{
    sync::FileMerge merge;
    merge.ours = g.DiaryDatabase.get();
    merge.diaryPath = g.DiaryPath;
    merge.key = g.DiaryPassword;
    merge.fileKey = g.FileKey;
    merge.theirs = &theirs;
    merge.atPath = theirsAtPath ? &theirs : merge.ours;
    merge.expected = expected;
    merge.unsaved = unsavedPage(g);
    merge.settings = {store::FileNamePart(theirsPath), QFileInfo(theirsPath).lastModified(),
                      g.clock.shortDate(g.clock.today())};
    sync::FileMergeResult result;
    try {
        result = sync::MergeFiles(merge);
    } catch (const store::DbError& e) {
        g.msg(refusal(theirsPath, e));
        return false;
    } catch (const store::FileOpError&) {
        g.msg(QCoreApplication::translate(
            "DiaryMerging", "The merged diary could not be written. Both diaries were left as they were."));
        return false;
    }
    // The other copy lets go of its file before the diary at the path is opened.
    theirs.Close();
    if (result.written || theirsAtPath) {
        if (!reopenOrClose(g))
            return false;
        const bool pageChanged = settlePageOnShow(g, result, merge.unsaved.has_value());
        // The calendar and the tree follow once the code that is running now (a save, a
        // change of date) has finished with the page on show.
        QTimer::singleShot(0, &g, [&g, pageChanged] { emit g.diaryMerged(pageChanged); });
    }
    showStatus(g, sync::MergeStatusText(result.summary));
    if (!result.summary.keptBoth.isEmpty())
        //: %1 lists the dates of the entries (2026/12/14, 2026/12/15), or NotePad.
        g.msg(QCoreApplication::translate(
                  "DiaryMerging",
                  "Both copies changed %1. The entry keeps both versions, this one first, then the "
                  "other copy's.",
                  nullptr, int(result.summary.keptBoth.size()))
                  .arg(result.summary.keptBoth.join(QStringLiteral(", "))));
    return true;
}

// Nothing is at the path any more: the open diary is written back there.
bool restoreDiaryFile(DiaryGlobals& g)
{
    const QString work = sync::MergeWorkName(g.DiaryPath);
    try {
        store::RemoveFileIfPresent(work);
        g.DiaryDatabase->WriteCopy(work);
        store::ReplaceFile(work, g.DiaryPath);
        store::SyncFolderOf(g.DiaryPath);
        reopenDiary(g);
        return true;
    } catch (const std::exception&) {
        try {
            store::RemoveFileIfPresent(work);
        } catch (const store::FileOpError&) {
        }
        //: %1 is the diary's path.
        g.msg(QCoreApplication::translate("DiaryMerging",
                                          "The diary is no longer at %1 and could not be written there again.")
                  .arg(g.DiaryPath));
        return false;
    }
}

// Another program rewrote the open diary in place (a copy over it, a sync tool that does
// not rename): the pages this connection holds are stale and what it had is gone from
// the file, so the diary is opened afresh as it is now. The page on show keeps its
// unsaved text; where the file now holds another text for that page, both stay, ours
// first, and the next save writes them.
bool catchUpInPlace(DiaryGlobals& g)
{
    const bool keepPage = unsavedPage(g).has_value();
    RichTextBox* editor = g.main ? g.main->MainText1 : nullptr;
    const bool typed = keepPage && editor->isContentModified() && !editor->Text().isEmpty();
    const QString ours = typed ? editor->TextRTF() : QString();
    if (!reopenOrClose(g))
        return false;
    const bool notes = g.inNotepadMode();
    store::Recordset& rs = *g.DiaryRecordset;
    const bool stored = notes ? rs.HasRecords() : store::FindEntry(rs, g.CurrentDateKey);
    const QString nowStored = stored ? rs.FieldText(store::DiaryField::Text) : QString();
    if (typed && stored && nowStored != ours) {
        const QFileInfo file(g.DiaryPath);
        const EntryChangeTracker::Suspend filling(g);
        editor->setTextRTF(
            sync::JoinBothTexts(ours, nowStored, sync::OtherCopyLine(file.fileName(), file.lastModified())));
        g.EntryChanged = true;
        //: The name of the notes page, as the Navigate menu names it.
        const QString notesPage = QCoreApplication::translate("DiaryMerging", "NotePad");
        //: %1 is the page: NotePad, or the entry's date as 2026/12/14.
        g.msg(QCoreApplication::translate("DiaryMerging",
                                          "Another program changed the diary while %1 was being written here. The "
                                          "page keeps both versions, this one first.")
                  .arg(notes ? notesPage : g.CurrentDateKey));
    } else if (!keepPage && notes && stored && editor) {
        showStoredNotesPage(g, *editor);
        editor->markUnmodified();
        g.EntryChanged = false;
    }
    QTimer::singleShot(0, &g, [&g, keepPage] { emit g.diaryMerged(!keepPage); });
    showStatus(g, QCoreApplication::translate("DiaryMerging",
                                              "Another program changed the diary; it shows what the file holds now."));
    return true;
}

}  // namespace

bool DiaryFileStillOurs(const DiaryGlobals& g)
{
    if (g.DiaryPath.isEmpty() || !g.DiaryDatabase || !g.DiaryOpenedFile.exists)
        return true;
    return g.DiaryOpenedFile.sameFile(store::FileIdentity::Of(g.DiaryPath)) && !g.DiaryDatabase->ChangedElsewhere();
}

bool CatchUpWithDiaryFile(DiaryGlobals& g)
{
    const store::FileIdentity atPath = store::FileIdentity::Of(g.DiaryPath);
    if (!atPath.exists)
        return restoreDiaryFile(g);
    if (g.DiaryOpenedFile.sameFile(atPath))
        return catchUpInPlace(g);
    std::unique_ptr<store::Database> theirs = openOtherCopy(g, g.DiaryPath);
    if (!theirs)
        return false;
    return runMerge(g, *theirs, g.DiaryPath, true, atPath);
}

bool MergeCopyIntoDiary(DiaryGlobals& g, const QString& otherPath)
{
    if (g.DiaryPath.isEmpty() || !g.DiaryDatabase)
        return false;
    if (store::SamePath(otherPath, g.DiaryPath)) {
        g.msg(QCoreApplication::translate("DiaryMerging", "That is the open diary itself."));
        return false;
    }
    // A copy that came in at the path first is merged first.
    if (!DiaryFileStillOurs(g) && !CatchUpWithDiaryFile(g))
        return false;
    std::unique_ptr<store::Database> theirs = openOtherCopy(g, otherPath);
    if (!theirs)
        return false;
    return runMerge(g, *theirs, otherPath, false, store::FileIdentity::Of(g.DiaryPath));
}

}  // namespace velk
