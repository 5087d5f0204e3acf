// The entry of the current date: moving it between the Diary table and the editor.
#include "navigation/DayNodeDate.h"
#include "store/diary/AgreedState.h"
#include "store/diary/DateKey.h"
#include "store/diary/DiaryEntries.h"
#include "store/diary/Recovery.h"
#include "store/diary/WelcomeEntries.h"
#include "store/ui/DiaryMerging.h"
#include "store/ui/EntryChangeTracker.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"

#include <QAction>
#include <QComboBox>

namespace velk {

namespace {

using namespace store::DiaryField;

// The stored Color as a colour code: 1, 2 and 3 as they are, anything else 0.
int colorCode(const store::FieldValue& value)
{
    if (!value)
        return 0;
    bool ok = false;
    const int v = value->toInt(&ok);
    return ok && v >= 1 && v <= 3 ? v : 0;
}

void setColorSquare(frmMain& w, int code)
{
    if (StatusPanel* square = w.StatusBar1->panel(QStringLiteral("color")))
        square->setPicture(StatusBar::colorPicture(code + 1));
}

void setPanelText(frmMain& w, const QString& key, const QString& text)
{
    if (StatusPanel* panel = w.StatusBar1->panel(key))
        panel->setText(text);
}

QString stamp(const store::FieldValue& value)
{
    //: An entry's stamp that was never written, after Created: or Modified:.
    return value ? value->toString() : DiaryGlobals::tr("n/a");
}

// Runs one step of showing an existing entry; a step that fails is skipped.
template <typename Step>
void tolerant(Step step)
{
    try {
        step();
    } catch (const store::DbError&) {
    }
}

QString wholePoints(double size)
{
    return QString::number(int(size));
}

// What is now stored is the point the next save measures changes from, and the
// recovery record has nothing left to keep.
void markSaved(DiaryGlobals& g, RichTextBox& editor)
{
    editor.markUnmodified();
    g.LoadedEntryColor = g.EntryColor;
    g.EntryChanged = false;
    g.DiscardRecovery();
}

}  // namespace

void DiaryGlobals::SetToday()
{
    const QDate today = clock.today();
    CurrentDay = qint16(today.day());
    CurrentMonth = qint16(today.month());
    CurrentYear = qint16(today.year());
}

bool DiaryGlobals::ReadEntryDate()
{
    const auto date = EntryKeyDate(DiaryRecordset->FieldText(Date));
    if (!date)
        return false;
    CurrentYear = qint16(date->year);
    CurrentMonth = qint16(date->month);
    CurrentDay = qint16(date->day);
    return true;
}

void DiaryGlobals::LoadEntry()
{
    if (!DiaryRecordset || !main)
        throw store::DbError(store::DbErr::Closed, tr("No diary is open"));
    store::Recordset& rs = *DiaryRecordset;
    frmMain& w = *main;
    RichTextBox& editor = *w.MainText1;
    const EntryChangeTracker::Suspend filling(*this);

    if (!rs.HasRecords()) {
        // Each is announced once its record is written, so the tree never shows an entry
        // that failed to be stored.
        const QDate today = clock.today();
        const QString todayKey = store::DateKey(today);
        store::AddEntryText(rs, todayKey, WelcomeEntryText(AppTitle));
        emit entryStored(todayKey);

        const QString tomorrowKey = store::DateKey(today.addDays(1));
        store::AddEntryText(rs, tomorrowKey, FeedbackEntryText(FeedbackAddress));
        emit entryStored(tomorrowKey);
        rs.MoveFirst();
    }

    // CurrentDateKey names the entry in the editor: it changes only once the new entry
    // is on show. A seek or a read that fails leaves the old entry under its old key, so
    // a later save never writes its text under the new date.
    const QString key = store::DateKey(CurrentYear, CurrentMonth, CurrentDay);
    const bool found = store::FindEntry(rs, key);
    const QString storedText = found ? rs.FieldText(Text) : QString();

    // Paragraph format back to plain, and the control's own font from the preferences.
    editor.setSelAlignment(0);
    editor.setSelBullet(0);
    editor.setSelIndent(0);
    editor.setSelRightIndent(0);
    editor.setSelHangingIndent(0);
    w.Toolbar2->setValue(QStringLiteral("left"), 1);
    w.Toolbar2->setValue(QStringLiteral("center"), 0);
    w.Toolbar2->setValue(QStringLiteral("right"), 0);
    w.Toolbar2->setValue(QStringLiteral("bullet"), 0);
    QFont base(FontName);
    base.setPointSize(qMax(1, int(FontSize)));
    base.setBold(FontBold != 0);
    base.setItalic(FontItalic != 0);
    base.setUnderline(FontUnderline != 0);
    editor.setBaseFont(base);

    if (!found) {
        editor.setTextRTF(QString());
        CurrentDateKey = key;
        //: The status bar's panel of the day an entry was created, for a date that has no entry yet.
        setPanelText(w, QStringLiteral("created"), tr("Created:"));
        //: The status bar's panel of the day an entry was last changed, for a date that has no entry yet.
        setPanelText(w, QStringLiteral("modified"), tr("Modified:"));
        editor.setSelFontName(FontName);
        editor.setSelFontSize(int(FontSize));
        editor.setSelBold(FontBold);
        editor.setSelColor(FontColor);
        editor.setSelItalic(FontItalic);
        editor.setSelUnderline(FontUnderline);
        w.Combo1->setEditText(FontName);
        w.Combo2->setEditText(wholePoints(FontSize));
        w.Toolbar1->setButtonEnabled(QStringLiteral("delete"), false);
        setColorSquare(w, 0);
        EntryColor = 0;
    } else {
        editor.setTextRTF(storedText);
        CurrentDateKey = key;
        tolerant([&] { w.Toolbar1->setButtonEnabled(QStringLiteral("delete"), true); });
        tolerant([&] {
            w.Combo1->setEditText(editor.SelFontName());
            w.Combo2->setEditText(wholePoints(editor.SelFontSize()));
        });
        tolerant([&] {
            //: %1 is the date the entry was created, as it was stored.
            setPanelText(w, QStringLiteral("created"), tr("Created: %1").arg(stamp(rs.Field(Created))));
        });
        tolerant([&] {
            //: %1 is the date the entry was last changed, as it was stored.
            setPanelText(w, QStringLiteral("modified"), tr("Modified: %1").arg(stamp(rs.Field(Updated))));
        });
        tolerant([&] {
            EntryColor = 0;
            EntryColor = qint16(colorCode(rs.Field(Color)));
            setColorSquare(w, EntryColor);
        });
    }

    // The tree marks the entry's node, the format bar follows the text.
    emit pageShown(CurrentDateKey, found);

    editor.setSelStart(CursorPos == 1 ? int(editor.Text().size()) : 0);

    w.mnuEditItem[EditItem::Undo]->setEnabled(false);
    w.Toolbar1->setButtonEnabled(QStringLiteral("undo"), false);
    editor.emptyUndoBuffer();
    // The entry as stored is the point a save measures changes from.
    editor.markUnmodified();
    LoadedEntryColor = EntryColor;

    editor.setFocus();
    EntryChanged = false;
}

void DiaryGlobals::SaveEntry()
{
    if (DiaryPath.isEmpty() || !EntryChanged)
        return;
    // Nothing is written into a file that is no longer at the path: the copy now there is
    // merged with this one first, and the unsaved page goes in with the merge.
    if (!DiaryFileStillOurs(*this)) {
        if (!CatchUpWithDiaryFile(*this))
            throw store::DbError(store::DbErr::IoError, tr("The diary was replaced at its path"));
        if (!EntryChanged)
            return;
    }
    if (!DiaryRecordset || !main)
        throw store::DbError(store::DbErr::Closed, tr("No diary is open"));
    store::Recordset& rs = *DiaryRecordset;
    RichTextBox& editor = *main->MainText1;
    const bool notes = rs.Name() != store::DiaryTable;

    // EntryChanged is also set by a mere click into the editor. An entry whose text and
    // format are as loaded (or undone back to that) is not rewritten: its stored RTF may
    // come from another program and hold what the editor cannot write back, which a
    // rewrite would drop without a word. Nothing changed, so there is nothing to ask.
    const bool textChanged = editor.isContentModified();
    const bool colorChanged = !notes && EntryColor != LoadedEntryColor;
    if (!textChanged && !colorChanged) {
        EntryChanged = false;
        DiscardRecovery();
        return;
    }

    if (AutoSave == 0) {
        // Nobody can answer the question: the text waits in the recovery record, and the
        // next open offers it.
        if (Unattended) {
            RecordUnsavedEntry();
            return;
        }
        //: The name of the notes page, as the Navigate menu names it.
        const QString what = notes ? tr("NotePad") : CurrentDateKey;
        //: %1 is the page: NotePad, or the entry's date as 2026/12/14.
        if (msg(tr("Save Changes to %1?").arg(what), MsgButtons::YesNo, MsgIcon::Question) != MsgAnswer::Yes) {
            // The user gave the changes up: no later open may bring them back. A box
            // closed because the program is being ended was not answered: the record stays.
            if (!Unattended)
                DiscardRecovery();
            return;
        }
    }

    // What the page held joins the diary's agreed state, so that a merge knows this copy
    // moved on from it.
    store::RecordPageBeforeWrite(*DiaryDatabase, notes ? store::NotesPage : CurrentDateKey);
    if (notes) {
        store::WriteCurrentText(rs, editor.TextRTF());
        markSaved(*this, editor);
        return;
    }
    if (!textChanged) {
        // Only the colour changed: it goes in with the text exactly as stored.
        if (store::FindEntry(rs, CurrentDateKey)) {
            const QString stored = rs.FieldText(Text);
            store::WriteEntry(rs, CurrentDateKey, stored, EntryColor, clock.shortDate(clock.today()));
            emit entryTextStored(CurrentDateKey, stored);
        }
        markSaved(*this, editor);
        return;
    }
    if (editor.Text().isEmpty()) {
        // An emptied entry is removed; a date that had none keeps none.
        if (!store::DeleteEntry(rs, CurrentDateKey))
            return;
        emit entryDeleted(CurrentDateKey);
        // The deletion is this entry's save: a later save (after the diary was closed and
        // another opened) must not act on the key again.
        markSaved(*this, editor);
        return;
    }
    const QString today = clock.shortDate(clock.today());
    const QString rtf = editor.TextRTF();
    store::WriteEntry(rs, CurrentDateKey, rtf, EntryColor, today);
    emit entryStored(CurrentDateKey);
    emit entryTextStored(CurrentDateKey, rtf);
    markSaved(*this, editor);
}

}  // namespace velk
