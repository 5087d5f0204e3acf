// The entry of the current date between the Diary table and the editor: what a load
// shows, when a save writes, adds or deletes, the question of manual saving, the welcome
// entries, the stamps of old entries, and that edits made from the keyboard are kept.
#include "MainWindowFixture.h"
#include "navigation/ui/frmCal.h"
#include "navigation/ui/EntryTreeNodes.h"
#include "navigation/ui/NotepadMode.h"
#include "store/diary/WelcomeEntries.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

using namespace velk;
using velk::test::DiaryWorld;
using velk::test::rtfEntry;

namespace {
// Date keys are year/month/day with zero-padded month and day.
const QString March5 = QStringLiteral("1998/03/05");

bool sameImage(const QPixmap& a, const QPixmap& b)
{
    // QPixmap has no content equality, so both are turned into QImage, whose == compares size,
    // format and pixels.
    return a.toImage() == b.toImage();
}

// RTF as another program writes it: a picture and a link field, which the reader does not
// give back byte for byte.
const QString ForeignRtf = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}"
    "{\\*\\generator Writer;}\\pard\\plain\\f0\\fs24 A photo "
    "{\\pict\\pngblip\\picwgoal300\\pichgoal200 89504e470d0a1a0a}"
    " and {\\field{\\*\\fldinst HYPERLINK \"https://example.org\"}{\\fldrslt a link}}.\\par }");
}  // namespace

class tst_current_entry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { test::enterTestMode(); }

    // The test first shows an entry with colour 2 on 3/5, so the checks after moving to 3/6 prove
    // that a date without an entry resets that state. The stamp panels keep only their labels. The
    // colour goes to 0, shown as colorPicture(1). Delete is disabled and nothing is highlighted.
    void dateWithoutEntry_showsEmptyEditorDefaultsAndNoDelete()
    {
        DiaryWorld w;
        w.createAndOpen();
        w.putEntry(March5, rtfEntry("Fifth"), 2);
        w.g.FontName = QStringLiteral("Times New Roman");
        w.g.FontSize = 12.5f;
        w.g.FontBold = 1;
        w.goTo(1998, 3, 5);
        QVERIFY(w.f->Toolbar1->buttonEnabled(QStringLiteral("delete")));
        QCOMPARE(w.g.EntryColor, qint16(2));

        w.goTo(1998, 3, 6);
        RichTextBox& editor = *w.f->MainText1;
        QCOMPARE(w.g.CurrentDateKey, QStringLiteral("1998/03/06"));
        QVERIFY(editor.Text().isEmpty());
        QCOMPARE(w.panelText("created"), QStringLiteral("Created:"));
        QCOMPARE(w.panelText("modified"), QStringLiteral("Modified:"));
        QCOMPARE(w.g.EntryColor, qint16(0));
        QVERIFY(sameImage(w.f->StatusBar1->panel(QStringLiteral("color"))->picture(), StatusBar::colorPicture(1)));
        QVERIFY(!w.f->Toolbar1->buttonEnabled(QStringLiteral("delete")));
        QCOMPARE(w.f->TreeView1->dropHighlight(), nullptr);
        // The default font waits at the caret, in whole points.
        QCOMPARE(editor.SelFontName(), QStringLiteral("Times New Roman"));
        // The setting of 12.5 reaches the caret and Combo2 as 12.
        QCOMPARE(editor.SelFontSize(), 12.0);
        // SelBold reads -1 when bold is on, the same value the formatted case below reads back
        // after setSelBold(1).
        QCOMPARE(editor.SelBold(), -1);
        QCOMPARE(w.f->Combo1->currentText(), QStringLiteral("Times New Roman"));
        QCOMPARE(w.f->Combo2->currentText(), QStringLiteral("12"));
        QVERIFY(!w.g.EntryChanged);
    }

    // The tree nodes are added by hand under keys y1998, y1998-March and the date key itself.
    // Loading 3/5 must both select and drop-highlight the node keyed by the date. The colour panel
    // shows picture EntryColor + 1, here 3 + 1 = 4.
    void existingEntry_showsTextStampsColourAndHighlight()
    {
        DiaryWorld w;
        w.createAndOpen();
        w.putEntry(March5, rtfEntry("Fifth"), 3, QStringLiteral("3/5/1998"), QStringLiteral("3/7/1998"));
        w.f->TreeView1->addNode(QStringLiteral("root"), QStringLiteral("y1998"), QStringLiteral("1998"));
        w.f->TreeView1->addNode(QStringLiteral("y1998"), QStringLiteral("y1998-March"), QStringLiteral("March"));
        w.f->TreeView1->addNode(QStringLiteral("y1998-March"), March5, QStringLiteral("5"));

        w.goTo(1998, 3, 5);
        QCOMPARE(w.f->MainText1->Text(), QStringLiteral("Fifth"));
        QCOMPARE(w.panelText("created"), QStringLiteral("Created: 3/5/1998"));
        QCOMPARE(w.panelText("modified"), QStringLiteral("Modified: 3/7/1998"));
        QCOMPARE(w.g.EntryColor, qint16(3));
        QVERIFY(sameImage(w.f->StatusBar1->panel(QStringLiteral("color"))->picture(), StatusBar::colorPicture(4)));
        QCOMPARE(TreeView::key(w.f->TreeView1->dropHighlight()), March5);
        QCOMPARE(TreeView::key(w.f->TreeView1->currentItem()), March5);
        QVERIFY(w.f->Toolbar1->buttonEnabled(QStringLiteral("delete")));
        QVERIFY(!w.g.EntryChanged);
    }

    void loadEntry_placesCaretByCursorPos_data()
    {
        QTest::addColumn<int>("cursorPos");
        QTest::addColumn<int>("caret");
        // "Fifth" has five characters, so CursorPos 1 puts the caret at 5 with nothing selected.
        QTest::newRow("CursorPos 1: end") << 1 << 5;
        QTest::newRow("CursorPos 0: start") << 0 << 0;
    }

    void loadEntry_placesCaretByCursorPos()
    {
        QFETCH(int, cursorPos);
        QFETCH(int, caret);
        DiaryWorld w;
        w.createAndOpen();
        w.putEntry(March5, rtfEntry("Fifth"));
        w.g.CursorPos = qint16(cursorPos);
        w.goTo(1998, 3, 5);
        QCOMPARE(w.f->MainText1->SelStart(), caret);
        QCOMPARE(w.f->MainText1->SelLength(), 0);
    }

    // Text is typed on 3/4 so that the editor has undo history, and the undo menu item and button
    // are switched on by hand. Loading 3/5 must empty the history and disable both, so an undo
    // cannot bring back text from another date.
    void loadEntry_switchesUndoOff()
    {
        DiaryWorld w;
        w.createAndOpen();
        w.putEntry(March5, rtfEntry("Fifth"));
        w.g.AutoSave = 1;
        w.f->show();
        w.goTo(1998, 3, 4);
        QTest::keyClicks(w.f->MainText1, QStringLiteral("typed"));
        QVERIFY(w.f->MainText1->canUndo());
        w.f->mnuEditItem[0]->setEnabled(true);
        w.f->Toolbar1->setButtonEnabled(QStringLiteral("undo"), true);

        w.goTo(1998, 3, 5);
        QVERIFY(!w.f->MainText1->canUndo());
        QVERIFY(!w.f->mnuEditItem[0]->isEnabled());
        QVERIFY(!w.f->Toolbar1->buttonEnabled(QStringLiteral("undo")));
    }

    // After the seek, the recordset is on the record with key "1998/02/02". ReadEntryDate splits
    // that key into day 2, month 2 and year 1998, and RefreshCalendar builds the same key back
    // from the three numbers.
    void readEntryDate_readsTheKeysNumbers()
    {
        DiaryWorld w;
        w.createAndOpen();
        w.putEntry(QStringLiteral("1998/02/02"), rtfEntry("Groundhog"));
        w.g.DiaryRecordset->SetIndex(QStringLiteral("DateIndex"));
        w.g.DiaryRecordset->Seek(QStringLiteral("="), QStringLiteral("1998/02/02"));
        w.g.ReadEntryDate();
        QCOMPARE(w.g.CurrentDay, qint16(2));
        QCOMPARE(w.g.CurrentMonth, qint16(2));
        QCOMPARE(w.g.CurrentYear, qint16(1998));
        w.g.RefreshCalendar();
        QCOMPARE(w.g.CurrentDateKey, QStringLiteral("1998/02/02"));
    }

    void setToday_takesTheClocksDate()
    {
        DiaryWorld w;
        // SetToday reads the test clock, not the system date: 1999-12-31 gives 31, 12 and 1999.
        w.clock.setToday(QDate(1999, 12, 31));
        w.g.SetToday();
        QCOMPARE(w.g.CurrentDay, qint16(31));
        QCOMPARE(w.g.CurrentMonth, qint16(12));
        QCOMPARE(w.g.CurrentYear, qint16(1999));
    }

    // With AutoSave 0 and nothing edited, three date changes ask no question. They leave the
    // single record with its text and its 3/5/1998 update stamp unchanged.
    void visitingAndLeaving_writesNothing()
    {
        DiaryWorld w;
        w.createAndOpen();
        const QString stored = rtfEntry("Fifth");
        w.putEntry(March5, stored, 1, QStringLiteral("3/5/1998"), QStringLiteral("3/5/1998"));
        w.g.AutoSave = 0;

        w.goTo(1998, 3, 5);
        w.goTo(1998, 3, 6);  // visits a date without entry
        w.goTo(1998, 3, 7);
        QVERIFY(w.ui.messages().isEmpty());
        QCOMPARE(w.recordCount(), 1);
        const auto e = w.entry(March5);
        QVERIFY(e);
        QCOMPARE(e->text, stored);
        QCOMPARE(e->updated, std::optional<QString>(QStringLiteral("3/5/1998")));
    }

    // Setting EntryChanged by hand stands in for a click. Leaving the date with an empty editor
    // still adds no record.
    void emptyEditorOnDateWithoutEntry_neverCreatesRecord()
    {
        DiaryWorld w;
        w.createAndOpen();
        w.putEntry(March5, rtfEntry("Fifth"));
        w.g.AutoSave = 1;
        w.goTo(1998, 3, 6);
        w.g.EntryChanged = true;  // a click into the empty editor
        w.goTo(1998, 3, 7);
        QCOMPARE(w.recordCount(), 1);
        QVERIFY(!w.entry(QStringLiteral("1998/03/06")));
    }

    // The 1997 entry keeps the table from being empty, which, as the welcome tests show, brings in
    // welcome entries. The clock moves to 2026-12-14 before leaving 3/5, so both stamps read
    // "12/14/2026". The save also builds the year, month and day nodes in that order of nesting.
    void newEntry_isAddedWithStampsColourAndNode()
    {
        DiaryWorld w;
        w.createAndOpen();
        w.putEntry(QStringLiteral("1997/01/01"), rtfEntry("Older"));
        w.g.AutoSave = 1;
        w.goTo(1998, 3, 5);
        w.f->MainText1->setText(QStringLiteral("New words"));
        w.g.EntryColor = 2;
        w.clock.setToday(QDate(2026, 12, 14));  // the save happens a day later
        w.goTo(1998, 3, 6);

        const auto e = w.entry(March5);
        QVERIFY(e);
        QCOMPARE(e->created, std::optional<QString>(QStringLiteral("12/14/2026")));
        QCOMPARE(e->updated, std::optional<QString>(QStringLiteral("12/14/2026")));
        QCOMPARE(e->color, std::optional<int>(2));
        QVERIFY(e->text.startsWith(QStringLiteral("{\\rtf1")));
        QVERIFY(e->text.contains(QStringLiteral("New words")));
        TreeView* tree = w.f->TreeView1;
        QVERIFY(tree->node(QStringLiteral("y1998")));
        QCOMPARE(tree->node(QStringLiteral("y1998-March"))->text(0), QStringLiteral("March"));
        QCOMPARE(tree->node(March5)->text(0), QStringLiteral("5"));
        QCOMPARE(tree->node(March5)->parent(), tree->node(QStringLiteral("y1998-March")));
    }

    // The format makes the stamp longer than 30 characters, so it is cut. "Sunday, December 13,
    // 2026 in t" is exactly 30 characters, and it also shows that the clock's default day is 13
    // December 2026.
    void stamps_areCutToThirtyCharacters()
    {
        DiaryWorld w;
        w.createAndOpen();
        w.putEntry(QStringLiteral("1997/01/01"), rtfEntry("Older"));
        w.clock.setShortDateFormat(QStringLiteral("dddd, MMMM d, yyyy 'in the year of our diary'"));
        w.g.AutoSave = 1;
        w.goTo(1998, 3, 5);
        w.f->MainText1->setText(QStringLiteral("Long day"));
        w.goTo(1998, 3, 6);
        const auto e = w.entry(March5);
        QVERIFY(e && e->created);
        QCOMPARE(e->created->size(), 30);
        QCOMPARE(*e->created, QStringLiteral("Sunday, December 13, 2026 in t"));
    }

    // Calling SaveEntry directly on an emptied editor deletes the record and clears EntryChanged.
    // It removes only the day node: the April entry and its node remain.
    void emptyingAnEntry_deletesRecordAndDayNode()
    {
        DiaryWorld w;
        w.createAndOpen();
        w.putEntry(March5, rtfEntry("Fifth"));
        w.putEntry(QStringLiteral("1998/04/01"), rtfEntry("April"));
        AddEntryNode(w.g, March5);
        AddEntryNode(w.g, QStringLiteral("1998/04/01"));
        w.g.AutoSave = 1;
        w.goTo(1998, 3, 5);
        w.f->MainText1->setText(QString());
        QVERIFY(w.g.EntryChanged);
        w.g.SaveEntry();
        // The deletion was the save: a later save (say, after the diary was closed and
        // another opened) has nothing left to do under this key.
        QVERIFY(!w.g.EntryChanged);

        QVERIFY(!w.entry(March5));
        QCOMPARE(w.recordCount(), 1);
        TreeView* tree = w.f->TreeView1;
        QVERIFY(!tree->node(March5));
        // The month and year stay, even without days.
        QVERIFY(tree->node(QStringLiteral("y1998-March")));
        QCOMPARE(tree->node(QStringLiteral("y1998-March"))->childCount(), 0);
        QVERIFY(tree->node(QStringLiteral("1998/04/01")));
    }

    // What the diary announces for the folders above it to follow: a save that writes
    // an entry, one that removes it, and the entry put on show.
    void save_announcesWhatItDid_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("new text") << "New words" << true << false;
        QTest::newRow("emptied") << "" << false << true;
    }
    // The spies are attached after 3/5 has loaded, so they count only the save on leaving and the
    // load of 3/6. New text fires entryStored once, and emptied text fires entryDeleted once
    // instead, each carrying key 1998/03/05.
    void save_announcesWhatItDid()
    {
        QFETCH(QString, text);
        QFETCH(bool, stored);
        QFETCH(bool, deleted);
        DiaryWorld w;
        w.createAndOpen();
        w.putEntry(March5, rtfEntry("Fifth"));
        // Another entry, so that emptying this one leaves the diary with entries.
        w.putEntry(QStringLiteral("1998/04/01"), rtfEntry("April"));
        w.g.AutoSave = 1;
        w.goTo(1998, 3, 5);
        QSignalSpy storedSpy(&w.g, &DiaryGlobals::entryStored);
        QSignalSpy deletedSpy(&w.g, &DiaryGlobals::entryDeleted);
        QSignalSpy shownSpy(&w.g, &DiaryGlobals::pageShown);
        w.f->MainText1->setText(text);
        w.goTo(1998, 3, 6);
        QCOMPARE(storedSpy.size(), stored ? 1 : 0);
        QCOMPARE(deletedSpy.size(), deleted ? 1 : 0);
        // Whichever of the two signals fired, the first argument of its first emission is the
        // saved key.
        const QSignalSpy& done = stored ? storedSpy : deletedSpy;
        QCOMPARE(done.first().first().toString(), March5);
        QCOMPARE(shownSpy.size(), 1);
        QCOMPARE(shownSpy.first().at(0).toString(), QStringLiteral("1998/03/06"));
        QCOMPARE(shownSpy.first().at(1).toBool(), false);
    }

    void autoSaveOff_asksNamingTheKey_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No writes nothing") << false;
        QTest::newRow("Yes writes") << true;
    }

    // With AutoSave 0, a changed entry raises exactly one Yes/No question that names the key. No
    // leaves the stored text untouched and adds no update stamp, since putEntry was given none.
    // Yes writes the new text.
    void autoSaveOff_asksNamingTheKey()
    {
        QFETCH(bool, yes);
        DiaryWorld w;
        w.createAndOpen();
        const QString stored = rtfEntry("Fifth");
        w.putEntry(March5, stored);
        w.g.AutoSave = 0;
        w.goTo(1998, 3, 5);
        w.f->MainText1->setText(QStringLiteral("Changed"));
        w.ui.answer(yes ? MsgAnswer::Yes : MsgAnswer::No);
        w.goTo(1998, 3, 6);

        QCOMPARE(w.ui.messages().size(), 1);
        const test::RecordedCall q = w.ui.messages().first();
        QCOMPARE(q.text, QStringLiteral("Save Changes to 1998/03/05?"));
        QCOMPARE(q.title, QStringLiteral("Velk Diary"));
        QCOMPARE(q.buttons, MsgButtons::YesNo);
        QCOMPARE(q.icon, MsgIcon::Question);
        const auto e = w.entry(March5);
        QVERIFY(e);
        if (yes) {
            QVERIFY(e->text.contains(QStringLiteral("Changed")));
        } else {
            QCOMPARE(e->text, stored);
            QVERIFY(!e->updated);
        }
    }

    // createAndOpen(true) leaves the table empty, so refreshing on 2026-12-31 adds two welcome
    // entries. Tomorrow's entry, 2027/01/01, falls in the next year and needs new year and month
    // nodes. Neither entry has a colour or stamps, so the created panel shows "n/a". Filling the
    // table does not count as an edit.
    void emptyTable_receivesWelcomeEntriesKeyedTodayAndTomorrow()
    {
        DiaryWorld w;
        w.createAndOpen(true);
        w.clock.setToday(QDate(2026, 12, 31));
        w.g.SetToday();
        w.g.RefreshCalendar();

        QCOMPARE(w.recordCount(), 2);
        const auto today = w.entry(QStringLiteral("2026/12/31"));
        const auto tomorrow = w.entry(QStringLiteral("2027/01/01"));
        QVERIFY(today && tomorrow);
        QCOMPARE(today->text, WelcomeEntryText(QStringLiteral("Velk Diary")));
        QCOMPARE(tomorrow->text, FeedbackEntryText(FeedbackAddress));
        for (const auto& e : {*today, *tomorrow}) {
            QVERIFY(!e.color);
            QVERIFY(!e.created);
            QVERIFY(!e.updated);
        }
        // Today's welcome is on show, and both have their nodes.
        QCOMPARE(w.f->MainText1->Text(), QStringLiteral("Welcome to Velk Diary v1.15 (Final Release)"));
        QCOMPARE(w.panelText("created"), QStringLiteral("Created: n/a"));
        QVERIFY(w.f->TreeView1->node(QStringLiteral("2026/12/31")));
        QCOMPARE(w.f->TreeView1->node(QStringLiteral("y2027-January"))->text(0), QStringLiteral("January"));
        QVERIFY(w.f->TreeView1->node(QStringLiteral("2027/01/01")));
        QVERIFY(!w.g.EntryChanged);
    }

    // Emptying the only entry and leaving deletes it, which leaves the table empty. The two
    // welcome entries then come back, keyed by the clock's today, 2026/12/13, and tomorrow,
    // 2026/12/14.
    void welcomeEntries_returnAfterTheLastEntryIsDeleted()
    {
        DiaryWorld w;
        w.createAndOpen();
        w.putEntry(March5, rtfEntry("Only"));
        w.g.AutoSave = 1;
        w.goTo(1998, 3, 5);
        w.f->MainText1->setText(QString());
        w.goTo(1998, 3, 6);
        QCOMPARE(w.recordCount(), 2);
        QVERIFY(w.entry(QStringLiteral("2026/12/13")));
        QVERIFY(w.entry(QStringLiteral("2026/12/14")));
        QVERIFY(!w.entry(March5));
    }

    // The Diary table here has only the Date and Text fields, so missing stamps show as "n/a" and
    // the colour as 0. The inner block closes the recordset and the database before w.open() opens
    // the file again. A save then writes the update stamp and colour 0, but never a created stamp.
    void oldLayout_showsNaAndFirstSaveFillsUpdatedAndColourNotCreated()
    {
        DiaryWorld w;
        // A diary written before the three later columns existed.
        store::CreateDiaryFile(w.path(), false);
        {
            auto db = store::Database::OpenDatabase(w.path(), true, false, QString());
            auto rs = db->OpenRecordset(QStringLiteral("Diary"));
            QCOMPARE(rs->FieldCount(), 2);
            rs->AddNew();
            rs->SetField(QStringLiteral("Date"), March5);
            rs->SetField(QStringLiteral("Text"), rtfEntry("Old words"));
            rs->Update();
            rs->Close();
            db->Close();
        }
        w.open();
        w.g.AutoSave = 1;
        w.goTo(1998, 3, 5);
        QCOMPARE(w.panelText("created"), QStringLiteral("Created: n/a"));
        QCOMPARE(w.panelText("modified"), QStringLiteral("Modified: n/a"));
        QCOMPARE(w.g.EntryColor, qint16(0));

        w.f->MainText1->setText(QStringLiteral("Old words, kept"));
        w.goTo(1998, 3, 6);
        const auto e = w.entry(March5);
        QVERIFY(e);
        QVERIFY(!e->created);
        QCOMPARE(e->updated, std::optional<QString>(QStringLiteral("12/13/2026")));
        QCOMPARE(e->color, std::optional<int>(0));

        w.goTo(1998, 3, 5);
        QCOMPARE(w.panelText("created"), QStringLiteral("Created: n/a"));
        QCOMPARE(w.panelText("modified"), QStringLiteral("Modified: 12/13/2026"));
    }

    void editorChanges_surviveAKeyboardDateChange_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("typed") << "typed";
        QTest::newRow("pasted") << "pasted";
        QTest::newRow("formatted") << "formatted";
    }

    // Each way of editing (typing, pasting, or bolding the first five characters, "Fifth") must
    // set EntryChanged without any mouse release over the editor. The change must still be saved
    // when the date then moves, and show again when 3/5 is visited afterwards.
    void editorChanges_surviveAKeyboardDateChange()
    {
        QFETCH(QString, how);
        DiaryWorld w;
        w.createAndOpen();
        w.putEntry(March5, rtfEntry("Fifth"));
        w.g.AutoSave = 1;
        w.f->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.f));
        w.goTo(1998, 3, 5);
        RichTextBox& editor = *w.f->MainText1;
        QVERIFY(!w.g.EntryChanged);

        if (how == QLatin1String("typed")) {
            QTest::keyClicks(&editor, QStringLiteral(" and more"));
        } else if (how == QLatin1String("pasted")) {
            QApplication::clipboard()->setText(QStringLiteral(" and more"));
            editor.paste();
        } else {
            editor.setSelStart(0);
            editor.setSelLength(5);
            editor.setSelBold(1);
        }
        QVERIFY(w.g.EntryChanged);

        // The next day, chosen from the keyboard: no mouse release in between.
        QTest::keyClick(w.f->Combo4, Qt::Key_Down);
        // Setting day 6 and refreshing follows the key press the way a date change does, with no
        // mouse event over the editor in between.
        w.g.CurrentDay = 6;
        w.g.RefreshCalendar();

        const auto e = w.entry(March5);
        QVERIFY(e);
        QVERIFY(e->updated);
        w.goTo(1998, 3, 5);
        if (how == QLatin1String("formatted")) {
            editor.setSelStart(0);
            editor.setSelLength(5);
            QCOMPARE(editor.SelBold(), -1);
        } else {
            QCOMPARE(editor.Text(), QStringLiteral("Fifth and more"));
        }
    }

    // A load that fails keeps the entry on show under its own key: an edit saved later
    // goes to the date it was typed on, never to the date the failed load was heading for.
    void failedLoad_keepsTheKeyOfTheEntryOnShow()
    {
        DiaryWorld w;
        w.createAndOpen();
        w.g.AutoSave = 1;
        w.putEntry(QStringLiteral("1998/02/12"), rtfEntry("Twelfth"));
        w.goTo(1998, 2, 12);
        // The real recordset is kept aside and restored later. The Notes table put in its place
        // makes the next load's seek throw DbError.
        std::unique_ptr<store::Recordset> diary = std::move(w.g.DiaryRecordset);
        // A table without the date index: the seek of the next load fails.
        w.g.DiaryRecordset = w.g.DiaryDatabase->OpenRecordset(store::NotesTable);
        w.g.DiaryRecordset->AddNew();
        w.g.DiaryRecordset->SetField(store::DiaryField::Text, QStringLiteral("notes"));
        w.g.DiaryRecordset->Update();
        QVERIFY_THROWS_EXCEPTION(store::DbError, w.goTo(1998, 2, 13));
        // After the throw, the key and the editor still belong to 1998/02/12.
        QCOMPARE(w.g.CurrentDateKey, QStringLiteral("1998/02/12"));
        QVERIFY(w.f->MainText1->Text().contains(QStringLiteral("Twelfth")));

        w.g.DiaryRecordset = std::move(diary);
        w.type(QStringLiteral("Twelfth, edited"));
        w.goTo(1998, 2, 20);
        QVERIFY(!w.entry(QStringLiteral("1998/02/13")));
        QVERIFY(w.entry(QStringLiteral("1998/02/12"))->text.contains(QStringLiteral("Twelfth, edited")));
    }

    // The stored entry is centred, bold and large. Loading it and letting queued events run must
    // not mark it changed, even though the editor's formatting changes.
    void loadingAnEntry_isNoChange()
    {
        DiaryWorld w;
        w.createAndOpen();
        w.putEntry(March5, QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\qc\\b\\fs40 Big\\par }"));
        w.f->show();
        w.goTo(1998, 3, 5);
        QCoreApplication::processEvents();
        QVERIFY(!w.g.EntryChanged);
    }

    // A click alone sets EntryChanged without changing any text. The test below therefore checks
    // that the save writes only real changes.
    void mouseReleaseOverEditor_marksChanged()
    {
        DiaryWorld w;
        w.createAndOpen();
        w.putEntry(March5, rtfEntry("Fifth"));
        w.f->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.f));
        w.goTo(1998, 3, 5);
        QVERIFY(!w.g.EntryChanged);
        QTest::mouseClick(w.f->MainText1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(w.g.EntryChanged);
    }

    // Looking at an entry never rewrites it: only a change of its text, format or colour
    // since the load is written, so what the reader cannot reproduce survives a visit.
    void save_writesOnlyWhatChangedSinceTheLoad_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("autoSave");
        QTest::addColumn<bool>("written");
        QTest::newRow("clicked into") << "click" << 1 << false;
        QTest::newRow("clicked into, saving by question") << "click" << 0 << false;
        QTest::newRow("typed, then undone to the load") << "undone" << 1 << false;
        QTest::newRow("typed") << "typed" << 1 << true;
        QTest::newRow("colour alone") << "colour" << 1 << true;
        QTest::newRow("colour round to the loaded one") << "colours" << 1 << false;
    }

    // In every row the click marks the entry changed. The stored RTF cannot be reproduced by the
    // reader, so a write would alter it. Undoing back to the load, or clicking the colour round
    // again, must leave the text, colour and stamps as stored. Typing, or a single colour click,
    // writes the entry and stamps it 12/13/2026.
    void save_writesOnlyWhatChangedSinceTheLoad()
    {
        QFETCH(QString, how);
        QFETCH(int, autoSave);
        QFETCH(bool, written);
        DiaryWorld w;
        w.createAndOpen();
        w.putEntry(March5, ForeignRtf, 1, QStringLiteral("3/5/1998"), QStringLiteral("3/6/1998"));
        w.g.AutoSave = qint16(autoSave);
        w.f->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.f));
        w.goTo(1998, 3, 5);
        RichTextBox& editor = *w.f->MainText1;
        QTest::mouseClick(editor.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(w.g.EntryChanged);
        StatusPanel* square = w.f->StatusBar1->panel(QStringLiteral("color"));

        if (how == QLatin1String("typed") || how == QLatin1String("undone"))
            QTest::keyClicks(&editor, QStringLiteral("more "));
        if (how == QLatin1String("undone")) {
            QVERIFY(editor.canUndo());
            while (editor.canUndo())
                editor.undo();
        }
        if (how == QLatin1String("colour"))
            emit w.f->StatusBar1->PanelClick(square);
        // One click moves colour 1 to 2, and four clicks bring it back round to 1.
        if (how == QLatin1String("colours")) {
            for (int i = 0; i < 4; ++i)
                emit w.f->StatusBar1->PanelClick(square);
        }
        w.goTo(1998, 3, 6);

        QVERIFY(w.ui.messages().isEmpty());
        const auto e = w.entry(March5);
        QVERIFY(e);
        QCOMPARE(e->created, std::optional<QString>(QStringLiteral("3/5/1998")));
        if (!written) {
            QCOMPARE(e->text, ForeignRtf);
            QCOMPARE(e->color, std::optional<int>(1));
            QCOMPARE(e->updated, std::optional<QString>(QStringLiteral("3/6/1998")));
            return;
        }
        QCOMPARE(e->updated, std::optional<QString>(QStringLiteral("12/13/2026")));
        if (how == QLatin1String("typed")) {
            QVERIFY(e->text.contains(QStringLiteral("more ")));
            QCOMPARE(e->color, std::optional<int>(1));
        } else {
            // The new colour goes in with the text as it was stored, not as the reader
            // would write it back.
            QCOMPARE(e->text, ForeignRtf);
            QCOMPARE(e->color, std::optional<int>(2));
        }
    }

    // Notes pages follow the same rule as entries. Clicking into the page and leaving notepad mode
    // keeps the stored RTF byte for byte. Typing, then leaving, writes the page.
    void notesPage_clickedIntoAndLeft_staysAsStored()
    {
        DiaryWorld w;
        w.createAndOpen();
        w.g.AutoSave = 1;
        {
            auto notes = w.g.DiaryDatabase->OpenRecordset(store::NotesTable);
            notes->AddNew();
            notes->SetField(store::DiaryField::Text, ForeignRtf);
            notes->Update();
        }
        w.f->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.f));
        w.goTo(1998, 3, 5);
        NotepadToggle(w.g);
        QVERIFY(w.g.inNotepadMode());
        QTest::mouseClick(w.f->MainText1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(w.g.EntryChanged);
        NotepadToggle(w.g);
        QVERIFY(!w.g.inNotepadMode());
        QCOMPARE(test::notesPages(*w.g.DiaryDatabase), QStringList{ForeignRtf});

        NotepadToggle(w.g);
        QTest::keyClicks(w.f->MainText1, QStringLiteral("more "));
        NotepadToggle(w.g);
        QVERIFY(test::notesPages(*w.g.DiaryDatabase).value(0).contains(QStringLiteral("more ")));
    }
};

QTEST_MAIN(tst_current_entry)
#include "tst_current_entry.moc"
