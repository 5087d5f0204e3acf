// The entry of the current date: moving it between the Diary table and the editor.
#include "editor/richtext/OleColor.h"
#include "navigation/tree/EntryNodeKeys.h"
#include "navigation/tree/EntryTreeNodes.h"
#include "shell/DiaryGlobals.h"
#include "shell/frmMain.h"
#include "store/diary/DiaryFile.h"
#include "store/entry/EntryChangeTracker.h"
#include "store/entry/WelcomeEntries.h"

#include <QAction>
#include <QComboBox>
#include <optional>

namespace velk {

namespace {

const QString DiaryTable = QStringLiteral("Diary");
const QString DateIndex = QStringLiteral("DateIndex");
const QString Equal = QStringLiteral("=");
// Today's short date is cut to this many characters before it is stored in Created or Updated.
constexpr int StampLength = 30;

// The stored Color as a colour code: 1, 2 and 3 as they are, anything else 0.
int colorCode(const store::FieldValue& value)
{
    if (!value)
        return 0;
    // A Null field and text that is no number both end at 0; the text "2" converts to 2.
    bool ok = false;
    const int v = value->toInt(&ok);
    return ok && v >= 1 && v <= 3 ? v : 0;
}

void setColorSquare(frmMain& w, int code)
{
    // A status bar without the panel is left alone; picture numbers run one above the code, so
    // code 0 shows picture 1.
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
    // A Null stamp shows as n/a.
    return value ? value->toString() : QStringLiteral("n/a");
}

// Runs one step of showing an existing entry; a step that fails is skipped.
template <typename Step>
void tolerant(Step step)
{
    // Only DbError is swallowed; any other exception still leaves LoadEntry.
    try {
        step();
    } catch (const store::DbError&) {
    }
}

// Truncates toward zero: a size of 10.5 shows as 10.
QString wholePoints(double size) { return QString::number(int(size)); }

// Between AddNew or Edit and Update: a failure drops the half-written record rather than
// leaving it pending for whatever the recordset does next.
class PendingRecord {
public:
    explicit PendingRecord(store::Recordset& rs) : m_rs(rs) {}
    ~PendingRecord()
    {
        if (m_done)
            return;
        try {
            // The destructor must not throw, so a failing CancelUpdate is dropped.
            m_rs.CancelUpdate();
        } catch (const store::DbError&) {
        }
    }
    void update()
    {
        // m_done is set only after Update returns, so a throwing Update still leads to
        // CancelUpdate.
        m_rs.Update();
        m_done = true;
    }

private:
    store::Recordset& m_rs;
    bool m_done = false;
};

void addWelcomeEntry(store::Recordset& rs, const QString& key, const QString& rtf)
{
    // AddNew runs before the guard exists, so an AddNew that throws leaves nothing to cancel.
    rs.AddNew();
    PendingRecord pending(rs);
    rs.SetField(QStringLiteral("Date"), key);
    rs.SetField(QStringLiteral("Text"), rtf);
    pending.update();
}

}  // namespace

void DiaryGlobals::SetToday()
{
    const QDate today = clock.today();
    CurrentDay = qint16(today.day());
    CurrentMonth = qint16(today.month());
    CurrentYear = qint16(today.year());
}

void DiaryGlobals::ReadEntryDate()
{
    // The current date is taken from the Date key of the recordset's current record.
    const DateKeyParts parts = ParseDateKey(DiaryRecordset->FieldText(QStringLiteral("Date")));
    CurrentYear = qint16(parts.year);
    CurrentMonth = qint16(parts.month);
    CurrentDay = qint16(parts.day);
}

void DiaryGlobals::LoadEntry()
{
    if (!DiaryRecordset || !main)
        throw store::DbError(store::DbErr::Closed, QStringLiteral("No diary is open"));
    store::Recordset& rs = *DiaryRecordset;
    frmMain& w = *main;
    RichTextBox& editor = *w.MainText1;
    EntryChangeTracker::Suspend filling(EntryChangeTracker::of(*this));

    // An empty table gets two entries, today and tomorrow, and the recordset is then moved to its
    // first record.
    if (rs.RecordCount() < 1) {
        // A node is added once its record is written, so the tree never shows an entry
        // that failed to be stored.
        const QDate today = clock.today();
        const QString todayKey = store::DateKey(today);
        addWelcomeEntry(rs, todayKey, WelcomeEntryText(AppTitle));
        AddEntryNode(*this, todayKey);

        const QString tomorrowKey = store::DateKey(today.addDays(1));
        addWelcomeEntry(rs, tomorrowKey, FeedbackEntryText(FeedbackAddress));
        AddEntryNode(*this, tomorrowKey);
        rs.MoveFirst();
    }

    CurrentDateKey = store::DateKey(CurrentYear, CurrentMonth, CurrentDay);
    rs.SetIndex(DateIndex);
    // NoMatch after this Seek decides below between a blank entry and a stored one.
    rs.Seek(Equal, CurrentDateKey);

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
    // A stored size of 0 or below becomes 1.
    base.setPointSize(qMax(1, int(FontSize)));
    base.setBold(FontBold != 0);
    base.setItalic(FontItalic != 0);
    base.setUnderline(FontUnderline != 0);
    editor.setBaseFont(base);

    // With no stored entry, the editor is emptied and given the preferred font, delete is switched
    // off and the colour falls to 0.
    if (rs.NoMatch()) {
        editor.setTextRTF(QString());
        setPanelText(w, QStringLiteral("created"), QStringLiteral("Created:"));
        setPanelText(w, QStringLiteral("modified"), QStringLiteral("Modified:"));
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
        ClearEntryHighlight(*this);
        EntryColor = 0;
    } else {
        // Each step is separate, so a field that fails to read does not stop the rest from being
        // shown.
        tolerant([&] { HighlightEntryNode(*this, CurrentDateKey); });
        tolerant([&] { w.Toolbar1->setButtonEnabled(QStringLiteral("delete"), true); });
        tolerant([&] { editor.setTextRTF(rs.FieldText(QStringLiteral("Text"))); });
        tolerant([&] {
            w.Combo1->setEditText(editor.SelFontName());
            w.Combo2->setEditText(wholePoints(editor.SelFontSize()));
        });
        tolerant([&] {
            setPanelText(w, QStringLiteral("created"),
                         QStringLiteral("Created: ") + stamp(rs.Field(QStringLiteral("Created"))));
        });
        tolerant([&] {
            setPanelText(w, QStringLiteral("modified"),
                         QStringLiteral("Modified: ") + stamp(rs.Field(QStringLiteral("Updated"))));
        });
        tolerant([&] {
            // Set to 0 first, so that if reading Color throws, the previous entry's colour is not
            // carried over.
            EntryColor = 0;
            EntryColor = qint16(colorCode(rs.Field(QStringLiteral("Color"))));
            setColorSquare(w, EntryColor);
        });
    }

    UpdateFormatButtons();

    // CursorPos 1 puts the caret after the last character; any other value puts it at the start.
    editor.setSelStart(CursorPos == 1 ? int(editor.Text().size()) : 0);

    w.mnuEditItem[0]->setEnabled(false);
    w.Toolbar1->setButtonEnabled(QStringLiteral("undo"), false);
    // The undo buffer is emptied so that undo cannot bring back the text of the entry shown
    // before.
    editor.emptyUndoBuffer();

    editor.setFocus();
    // A freshly loaded entry counts as unchanged, so SaveEntry does nothing until EntryChanged is
    // set again.
    EntryChanged = false;
}

void DiaryGlobals::SaveEntry()
{
    // These checks come before the Closed check, so with no diary path or no change a missing
    // recordset is no error.
    if (DiaryPath.isEmpty() || !EntryChanged)
        return;
    if (!DiaryRecordset || !main)
        throw store::DbError(store::DbErr::Closed, QStringLiteral("No diary is open"));
    store::Recordset& rs = *DiaryRecordset;
    RichTextBox& editor = *main->MainText1;
    // Any recordset not named Diary is taken as the notepad: its current record is edited, and
    // only its Text is written.
    const bool notes = rs.Name() != DiaryTable;

    if (AutoSave == 0) {
        const QString what = notes ? QStringLiteral("NotePad") : CurrentDateKey;
        // Any answer but Yes returns at once, writing nothing and leaving EntryChanged set.
        if (msg(QStringLiteral("Save Changes to ") + what + QLatin1Char('?'), MsgButtons::YesNo,
                MsgIcon::Question)
            != MsgAnswer::Yes)
            return;
    }

    bool added = false;
    std::optional<PendingRecord> pending;
    if (notes) {
        rs.Edit();
        pending.emplace(rs);
    } else {
        rs.SetIndex(DateIndex);
        rs.Seek(Equal, CurrentDateKey);
        const bool empty = editor.Text().isEmpty();
        // The same stamp goes into Updated on every save, and into Created only when the record is
        // new.
        const QString today = clock.shortDate(clock.today()).left(StampLength);
        if (rs.NoMatch()) {
            // Empty text with no stored record leaves nothing to write.
            if (empty)
                return;
            rs.AddNew();
            pending.emplace(rs);
            rs.SetField(QStringLiteral("Date"), CurrentDateKey);
            rs.SetField(QStringLiteral("Created"), today);
            added = true;
        } else {
            if (empty) {
                rs.Delete();
                RemoveEntryNode(*this, CurrentDateKey);
                // The deletion is this entry's save: a later save (after the diary was
                // closed and another opened) must not act on the key again.
                EntryChanged = false;
                return;
            }
            rs.Edit();
            pending.emplace(rs);
        }
        rs.SetField(QStringLiteral("Updated"), today);
        // The colour is stored as an int through its QVariant, so it binds as an integer.
        rs.SetField(QStringLiteral("Color"), int(EntryColor));
    }
    rs.SetField(QStringLiteral("Text"), editor.TextRTF());
    // Every path that reaches here has set pending, so the dereference always finds a guard; the
    // tree node is added only after Update has written the record.
    pending->update();
    if (added)
        AddEntryNode(*this, CurrentDateKey);
    EntryChanged = false;
}

}  // namespace velk
