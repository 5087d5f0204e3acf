// The find dialog and Find Next on the real main window: the search in the entry on
// show, the search through the whole diary in both forms, the messages, the shared
// options, the placement and views, and the commands that open it.
#include "MainWindowFixture.h"
#include "TestEnv.h"
#include "VariedDiary.h"
#include "navigation/ui/NotepadMode.h"
#include "search/DiaryScan.h"
#include "search/ui/SearchCommands.h"
#include "search/ui/frmFind.h"
#include "search/ui/frmRep.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QScreen>
#include <QTest>
#include <QTextTable>

using namespace velk;

namespace {

// The exact message texts the tests expect in w.ui; each is compared whole, so any change in the
// dialog's wording breaks these checks.
const QString FinishedEntry = QStringLiteral("Velk Diary has finished searching this entry");
const QString FinishedDiary = QStringLiteral("Velk Diary has finished searching this diary");
const QString NotepadRefusal = QStringLiteral("Velk Diary can not search entire Diary while in NotePad mode");

// A diary of entries opened as the file commands open it (on today, 2026/12/13).
struct FindWorld : test::NavWorld {
    // The diary file is seeded before it is opened, so every entry is already stored when the
    // window reads it; afterwards today is on show.
    FindWorld(std::initializer_list<test::SeedEntry> entries)
    {
        test::makeDiary(path(), QList<test::SeedEntry>(entries));
        open(path());
    }
    // Shows the real window's find dialog and returns it; commands_openTheDialogAndEnableFindNext
    // checks that opening it again while it is open gives the same instance.
    frmFind& dialog() { return window->search.showFind(); }
    // Runs one Find Next. Check3 (whole diary) is changed by a click so the dialog's own handler
    // runs, and that handler enables Check4. Check4 (from the first entry) is only set, because it
    // can be disabled and a click on a disabled box does nothing. Each box is touched only when it
    // differs from the wanted state.
    frmFind& search(const QString& what, bool wholeDiary = false, bool fromFirst = false)
    {
        frmFind& d = dialog();
        if (wholeDiary != d.Check3->isChecked())
            d.Check3->click();
        if (fromFirst != d.Check4->isChecked())
            d.Check4->setChecked(fromFirst);
        d.Text1->setText(what);
        d.Command1->click();
        return d;
    }
    // The text selected in the main editor, which is what the last search highlighted.
    QString selected() const { return f->MainText1->SelText(); }
};

}  // namespace

class tst_find : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { test::enterTestMode(); }

    // With the caret at 0 in "aaaa", the search starts one past the caret, so the first "aa" it
    // finds is at 1, not 0.
    void findNext_inEntry_resumesPastTheSelection()
    {
        FindWorld w({{test::Today, "aaaa"}});
        w.text().setSelStart(0);
        frmFind& d = w.search(QStringLiteral("aa"));
        QCOMPARE(w.text().SelStart(), 1);
        QCOMPARE(w.text().SelLength(), 2);
        // One past the end of the selection, then from the start: never position 2.
        for (int i = 0; i < 3; ++i) {
            d.Command1->click();
            QCOMPARE(w.text().SelStart(), 0);
        }
        // Wrapping inside the entry is silent; the text stays in g.FindText for the menu's Find
        // Next, which is enabled after the first search.
        QVERIFY(w.ui.messages().isEmpty());
        QCOMPARE(w.g.FindText, QStringLiteral("aa"));
        QVERIFY(w.f->mnuEditItem[EditItem::FindNext]->isEnabled());
    }

    void findNext_inEntry_missAndWrap()
    {
        FindWorld w({{test::Today, "one two one"}});
        w.text().setSelStart(0);
        frmFind& d = w.search(QStringLiteral("three"));
        // A miss records FinishedEntry as an information box titled "Velk Diary"; clearing the
        // recorder lets the later wraps be checked for silence.
        QCOMPARE(w.ui.lastMessage(), FinishedEntry);
        QCOMPARE(w.ui.messages().last().title, QStringLiteral("Velk Diary"));
        QCOMPARE(w.ui.messages().last().icon, MsgIcon::Information);
        w.ui.clear();

        d.Text1->setText(QStringLiteral("one"));
        QList<int> found;
        // With the caret at 0, the first search starts at 1 and finds 8. Past 8..11 nothing is
        // left, so it wraps to 0. Past 0..3 it finds 8 again: 8, 0, 8, 0.
        for (int i = 0; i < 4; ++i) {
            d.Command1->click();
            found << w.text().SelStart();
        }
        QCOMPARE(found, (QList<int>{8, 0, 8, 0}));
        QVERIFY(w.ui.messages().isEmpty());
    }

    void wholeDiary_fromFirstEntry_showsEarliestAndUnticks()
    {
        FindWorld w({{"2020/01/01", "nothing here"},
                     {"2020/02/01", "the river and the river"},
                     {"2020/03/01", "no match"},
                     {"2020/04/01", "a river again"}});
        // Every seeded entry is before today. With Check4 ticked the scan starts at 2020/01/01,
        // finds nothing there, and stops in 2020/02/01 at 4, past "the ".
        frmFind& d = w.search(QStringLiteral("river"), true, true);
        QCOMPARE(w.g.CurrentDateKey, QStringLiteral("2020/02/01"));
        QCOMPARE(w.text().SelStart(), 4);
        QCOMPARE(w.selected(), QStringLiteral("river"));
        // Check4 is unticked once used, so the next click resumes from the selection; the title
        // stays "Find" during the search.
        QVERIFY(!d.Check4->isChecked());
        QCOMPARE(d.windowTitle(), QStringLiteral("Find"));
        QVERIFY(w.ui.messages().isEmpty());

        // Again: the next occurrence in the same entry, then the next entry, then the wrap.
        d.Command1->click();
        // The second "river" in "the river and the river" is at 18, the one in "a river again" at
        // 2; after the last entry the scan returns to the earliest match with no message.
        QCOMPARE(w.g.CurrentDateKey, QStringLiteral("2020/02/01"));
        QCOMPARE(w.text().SelStart(), 18);
        d.Command1->click();
        QCOMPARE(w.g.CurrentDateKey, QStringLiteral("2020/04/01"));
        QCOMPARE(w.text().SelStart(), 2);
        d.Command1->click();
        QCOMPARE(w.g.CurrentDateKey, QStringLiteral("2020/02/01"));
        QCOMPARE(w.text().SelStart(), 4);
        QVERIFY(w.ui.messages().isEmpty());
    }

    // After a match in another entry the keyboard stays in the dialog: the next Enter is
    // "&Find Next" again, not a line break typed over the found word.
    void wholeDiary_matchInAnotherEntry_keepsTheKeyboardInTheDialog()
    {
        FindWorld w({{"2020/02/01", "the river and the river"}, {"2020/04/01", "a river again"}});
        w.f->show();
        frmFind& d = w.dialog();
        // Waits until the dialog really holds the keyboard, so the focus checks after the search
        // test the search and not window activation.
        QVERIFY(QTest::qWaitForWindowActive(&d));
        w.search(QStringLiteral("river"), true, true);
        QCOMPARE(w.g.CurrentDateKey, QStringLiteral("2020/02/01"));
        // Polled, because window activation arrives through events.
        QTRY_COMPARE(QApplication::activeWindow(), &d);
        QCOMPARE(QApplication::focusWidget(), d.Text1);

        // Return in Text1 presses the default button: the selection moves to 18 in the same entry,
        // and the unchanged entry text shows no line break reached the editor.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(w.g.CurrentDateKey, QStringLiteral("2020/02/01"));
        QCOMPARE(w.text().SelStart(), 18);
        QCOMPARE(w.shown(), QStringLiteral("the river and the river"));
        // The next Return crosses to 2020/04/01, and the dialog again gets the keyboard back after
        // the other entry shows.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(w.g.CurrentDateKey, QStringLiteral("2020/04/01"));
        QCOMPARE(w.selected(), QStringLiteral("river"));
        QTRY_COMPARE(QApplication::activeWindow(), &d);
        QCOMPARE(QApplication::focusWidget(), d.Text1);
        QCOMPARE(w.shown(), QStringLiteral("a river again"));
    }

    void wholeDiary_afterTheLastEntry_scansEveryEntryOnce()
    {
        FindWorld w({{"2020/01/01", "first words"}, {"2020/06/01", "middle words"}, {"2021/01/01", "last"}});
        QCOMPARE(w.g.CurrentDateKey, test::Today);
        // Starting from today, after the last entry, the scan wraps to the earliest entry and
        // finds "first" there.
        w.search(QStringLiteral("first"), true);
        QCOMPARE(w.g.CurrentDateKey, QStringLiteral("2020/01/01"));

        w.go(test::Today);
        // Text found nowhere ends with FinishedDiary, leaves today on show and keeps the title.
        frmFind& d = w.search(QStringLiteral("absent"), true);
        QCOMPARE(w.ui.lastMessage(), FinishedDiary);
        QCOMPARE(w.g.CurrentDateKey, test::Today);
        QCOMPARE(d.windowTitle(), QStringLiteral("Find"));
    }

    void wholeDiary_afterWrapping_leavesThePartBeforeTheSelection()
    {
        FindWorld w({{"2020/01/01", "nothing"}, {"2020/05/01", "word here, then more"}, {"2020/09/01", "nothing"}});
        w.go(QStringLiteral("2020/05/01"));
        w.text().setSelStart(6);  // past "word"
        // The only "word" lies before the caret in the starting entry. After wrapping through the
        // other entries the scan stops at the selection, so it never reaches 0: it reports
        // FinishedDiary and leaves the caret at 6 with nothing selected.
        w.search(QStringLiteral("word"), true);
        QCOMPARE(w.ui.lastMessage(), FinishedDiary);
        QCOMPARE(w.g.CurrentDateKey, QStringLiteral("2020/05/01"));
        QCOMPARE(w.text().SelStart(), 6);
        QCOMPARE(w.text().SelLength(), 0);
    }

    void wholeDiary_unsavedEntryOnShow_isSavedBeforeTheFoundEntryShows()
    {
        FindWorld w({{"2020/01/01", "needle"}});
        w.type(QStringLiteral("typed today"));
        w.search(QStringLiteral("needle"), true);
        QCOMPARE(w.g.CurrentDateKey, QStringLiteral("2020/01/01"));
        // Today's typed but unsaved text is found in the store after the search switched to
        // 2020/01/01.
        QVERIFY(w.storedEntry(test::Today).value_or(QString()).contains(QStringLiteral("typed today")));
    }

    void notepadMode_searchesTheNotesPageOnly()
    {
        FindWorld w({{"2020/01/01", "needle"}});
        NotepadToggle(w.g);
        QVERIFY(w.g.inNotepadMode());
        w.type(QStringLiteral("notes with a pin"));
        // On the notes page a whole-diary search is refused with NotepadRefusal, and the notes
        // page stays on show.
        frmFind& d = w.search(QStringLiteral("needle"), true);
        QCOMPARE(w.ui.lastMessage(), NotepadRefusal);
        QVERIFY(w.g.inNotepadMode());
        w.ui.clear();
        // A second search from the same dialog finds "pin" in the text typed on the notes page,
        // with no message.
        d.Text1->setText(QStringLiteral("pin"));
        d.Command1->click();
        QCOMPARE(w.selected(), QStringLiteral("pin"));
        QVERIFY(w.ui.messages().isEmpty());
    }

    void found_atPositionsBeyond16Bits()
    {
        // 40000 'x' characters and a space put "needle" at 40001, above 32767, so a position held
        // in 16 signed bits would not fit.
        const QString filler(40000, QLatin1Char('x'));
        FindWorld w({{"2020/01/01", filler + " needle"}});
        w.search(QStringLiteral("needle"), true, true);
        QCOMPARE(w.text().SelStart(), 40001);
        // The menu's Find Next, with the only match already selected, lands on the same 40001
        // again.
        w.f->mnuEditItem[EditItem::FindNext]->trigger();
        QCOMPARE(w.text().SelStart(), 40001);
    }

    // A stored entry with a table: the scan's positions (a line per row, tabs between
    // cells) select the very words in the editor, inside a later cell and after the table.
    void wholeDiary_findsInsideAndAfterATable()
    {
        // Editor text: "Intro\n" takes 0-5. Row one, "pear\tapple\n", puts apple at 11. Row two,
        // "fig\tplum apple\n" at 17-31, puts it at 26, and the bold group does not split the
        // match. "After apple" after the table puts it at 38.
        FindWorld w({{"2020/01/01", "nothing"},
                     {"2020/02/01",
                      "Intro\\par\\trowd\\cellx1000\\cellx2000\\intbl pear\\cell apple\\cell\\row"
                      "\\trowd\\cellx1000\\cellx2000\\intbl fig\\cell plum {\\b apple}\\cell\\row"
                      "\\pard After apple"}});
        frmFind& d = w.search(QStringLiteral("apple"), true, true);
        QList<int> found;
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(w.g.CurrentDateKey, QStringLiteral("2020/02/01"));
            found << w.text().SelStart();
            QCOMPARE(w.text().SelLength(), 5);
            QCOMPARE(w.selected(), QStringLiteral("apple"));
            // The editor's own cursor holds the selection, not only SelText.
            QCOMPARE(w.text().textCursor().selectedText(), QStringLiteral("apple"));
            d.Command1->click();
        }
        QCOMPARE(found, (QList<int>{11, 26, 38}));
        // The position the scan gives inside the second row is also the editor's position.
        QCOMPARE(w.text().Text().mid(26, 5), QStringLiteral("apple"));
        QVERIFY(w.text().textCursor().currentTable() == nullptr);  // the last one is after it
    }

    void variedDiary_editorReadsWhatTheScanReads()
    {
        // The scan's positions are the editor's: each entry loaded into the editor reads
        // the text the scan searched.
        test::EditingFixture f;
        // Loads 120 varied entries into one editor in turn; any difference from storedPlainText of
        // the same RTF bytes would make scan positions select the wrong characters.
        for (const test::VariedEntry& e : test::variedEntries(120)) {
            f.text().setTextRTF(e.text);
            QCOMPARE(f.text().Text(), search::storedPlainText(e.text.toUtf8()));
        }
    }

    void options_sharedByBothDialogsAndRemembered()
    {
        FindWorld w({{test::Today, "x"}});
        frmFind& d = w.dialog();
        QVERIFY(!d.Check1->isChecked());
        // Clicking Check1 and Check2 writes g.FindMatchCase and g.FindWholeWord at once, before
        // the dialog closes.
        d.Check1->click();
        d.Check2->click();
        QVERIFY(w.g.FindMatchCase);
        QVERIFY(w.g.FindWholeWord);
        d.Command2->click();
        // Command2 closes the dialog; find() is polled until it is null.
        QTRY_VERIFY(!w.window->search.find());

        // The replace dialog shows the same two flags, and unticking its Check2 clears
        // g.FindWholeWord, which the next find dialog shows.
        frmRep& r = w.window->search.showReplace();
        QVERIFY(r.Check1->isChecked());
        QVERIFY(r.Check2->isChecked());
        r.Check2->click();
        QVERIFY(!w.g.FindWholeWord);
        frmFind& again = w.dialog();
        QVERIFY(again.Check1->isChecked());
        QVERIFY(!again.Check2->isChecked());
        // The advanced options start unticked on each opening.
        QVERIFY(!again.Check3->isChecked());
        QVERIFY(!again.Check4->isEnabled());
    }

    void dialog_opensFromSelection_placedNearMainWindow_twoViews()
    {
        FindWorld w({{test::Today, "hello world"}});
        w.f->setGeometry(100, 100, 600, 300);
        // With "world" (6..11) selected, the dialog opens with it as the text to find, fully
        // selected.
        w.text().setSelStart(6);
        w.text().setSelLength(5);
        const QRect frame = w.f->frameGeometry();
        frmFind& d = w.dialog();
        QCOMPARE(d.Text1->text(), QStringLiteral("world"));
        QCOMPARE(d.Text1->selectedText(), QStringLiteral("world"));
        QVERIFY(d.Command1->isEnabled());
        // Command1 is enabled only while Text1 holds text.
        d.Text1->clear();
        QVERIFY(!d.Command1->isEnabled());
        // Owned by the main window and modeless, so the editor stays usable while it is open.
        QVERIFY(d.parentWidget() == w.f);
        QVERIFY(!d.isModal());

        // Left 500 twips inside the main window's left edge; the top by its bottom edge.
        QCOMPARE(d.x(), w.f->toPixelsX(std::max(500, w.f->toTwipsX(frame.x()) + 500)));
        // Example: a top of 1500 twips and a height of 4500 give 1500 + 4500 - 1900 - 500 = 3600
        // twips.
        const int top = w.f->toTwipsY(frame.y()) + w.f->toTwipsY(frame.height()) - 1900 - 500;
        QCOMPARE(d.y(), w.f->toPixelsY(std::max(500, top)));

        QCOMPARE(d.Command3->text(), QStringLiteral("&Advanced >"));
        const int basic = d.height();
        QVERIFY(d.Frame1->geometry().top() >= basic);  // the frame is below the client area
        // The advanced view grows the dialog by exactly 900 twips and brings Frame1 inside it.
        d.Command3->click();
        QCOMPARE(d.Command3->text(), QStringLiteral("&Basic <"));
        QCOMPARE(d.height() - basic, w.f->toPixelsY(900));
        QVERIFY(d.Frame1->geometry().bottom() < d.height());
        // Check4 is enabled only while Check3 is ticked; unticking Check3 disables it but keeps
        // its mark.
        d.Check3->click();
        QVERIFY(d.Check4->isEnabled());
        d.Check4->click();
        d.Check3->click();
        QVERIFY(!d.Check4->isEnabled());
        QVERIFY(d.Check4->isChecked());  // the mark stays
        d.Command3->click();
        // Going back to the basic view restores the first height.
        QCOMPARE(d.height(), basic);
    }

    void commands_openTheDialogAndEnableFindNext()
    {
        FindWorld w({{test::Today, "abc abc"}});
        QVERIFY(w.f->mnuEditItem[EditItem::Find]->isEnabled());
        QVERIFY(w.f->Toolbar1->buttonEnabled(QStringLiteral("find")));
        // Before any search Find is available from the menu and toolbar, but Find Next is not.
        QVERIFY(!w.f->mnuEditItem[EditItem::FindNext]->isEnabled());
        w.text().setSelStart(0);
        // Calls the toolbar handler directly with the "find" button, as a press would.
        w.window->edit.Toolbar1_ButtonClick(w.f->Toolbar1->button(QStringLiteral("find")));
        frmFind* d = w.window->search.find();
        QVERIFY(d);
        QVERIFY(d->isVisible());
        // A second opening brings back the same dialog.
        w.f->mnuEditItem[EditItem::Find]->trigger();
        QCOMPARE(w.window->search.find(), d);

        d->Text1->setText(QStringLiteral("abc"));
        // With the caret at 0, the first "abc" found in "abc abc" is at 4; the menu's Find Next
        // then wraps to 0.
        d->Command1->click();
        QVERIFY(w.f->mnuEditItem[EditItem::FindNext]->isEnabled());
        QCOMPARE(w.text().SelStart(), 4);
        w.f->mnuEditItem[EditItem::FindNext]->trigger();
        QCOMPARE(w.text().SelStart(), 0);

        // Esc unloads it; the next opening makes a new one in the basic view.
        QTest::keyClick(d, Qt::Key_Escape);
        QTRY_VERIFY(!w.window->search.find());
        // After Esc, Replace from the menu creates the replace dialog.
        w.f->mnuEditItem[EditItem::Replace]->trigger();
        QVERIFY(w.window->search.replace());
    }
};

QTEST_MAIN(tst_find)
#include "tst_find.moc"
