// The Edit menu, the main toolbar's edit buttons, Find Next, the availability rules of
// SelChange and Timer1, and the editor's mouse events.
#include "MainWindowFixture.h"
#include "TestEnv.h"
#include "editor/ui/EditCommands.h"
#include "editor/ui/FormKeyHandler.h"
#include "navigation/ui/frmCal.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTextEdit>
#include <QTest>

using namespace velk;

class tst_editcommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { test::enterTestMode(); }

    void findNext_data()
    {
        // Each row gives the entry text, the search string, the selection made before Find Next,
        // the start the new selection should have and whether the end-of-entry message should
        // appear instead.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<int>("foundAt");
        QTest::addColumn<bool>("finished");
        // From the first "ab" the search starts at index 3: the "ab" at 2 is skipped and
        // the search from the start selects index 0 again.
        QTest::newRow("abab from first") << "abab"
                                         << "ab" << 0 << 2 << 0 << false;
        // The only "two" is already selected: the search starts after it, finds nothing further
        // and comes back to 4.
        QTest::newRow("single occurrence selected") << "one two"
                                                    << "two" << 4 << 3 << 4 << false;
        // With the first "ab" selected, the next one at index 6 is found before any wrap to the
        // start.
        QTest::newRow("next one ahead") << "ab cd ab"
                                        << "ab" << 0 << 2 << 6 << false;
        // With an empty selection at 0, the search starts at the caret and finds "ab" at index 3.
        QTest::newRow("caret before") << "xx ab"
                                      << "ab" << 0 << 0 << 3 << false;
        // A string that never occurs gives the finished message, so foundAt is not used for this
        // row.
        QTest::newRow("nowhere") << "abc"
                                 << "zz" << 1 << 1 << -1 << true;
    }
    void findNext()
    {
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(int, foundAt);
        QFETCH(bool, finished);
        test::EditingFixture f;
        f.openDiary();
        f.setText(text);
        f.select(selStart, selLength);
        // Find Next reads the search string from the shared globals, not from a dialog.
        f.g.FindText = find;
        f.window->search.findNext();
        // When the search finishes, the old selection must survive; a hit must select exactly the
        // length of the search string.
        if (finished) {
            QCOMPARE(f.ui.lastMessage(), QStringLiteral("Velk Diary has finished searching this entry"));
            QCOMPARE(f.ui.messages().first().title, QStringLiteral("Velk Diary"));
            QCOMPARE(f.text().SelStart(), selStart);  // selection unchanged
            QCOMPARE(f.text().SelLength(), selLength);
        } else {
            QVERIFY(f.ui.messages().isEmpty());
            QCOMPARE(f.text().SelStart(), foundAt);
            QCOMPARE(f.text().SelLength(), int(find.size()));
        }
    }

    void findNext_usesMatchCaseAndWholeWord()
    {
        test::EditingFixture f;
        f.openDiary();
        // Only the last "cat" qualifies: "Cat" fails the case match and "cats" fails the
        // whole-word rule, which leaves index 9.
        f.setText(QStringLiteral("Cat cats cat"));
        f.g.FindText = QStringLiteral("cat");
        f.g.FindMatchCase = true;
        f.g.FindWholeWord = true;
        f.window->search.findNext();
        QCOMPARE(f.text().SelStart(), 9);
    }

    void selChange_enablesByTextAndSelection()
    {
        test::EditingFixture f;
        f.openDiary();
        f.setText(QStringLiteral("hello"));
        // An empty selection in non-empty text enables Select All and Replace but none of the
        // commands that need a selection.
        f.select(0, 0);
        auto& edit = f.m().mnuEditItem;
        QVERIFY(edit[EditItem::SelectAll]->isEnabled());
        QVERIFY(edit[EditItem::Replace]->isEnabled());
        QVERIFY(!edit[EditItem::Cut]->isEnabled());
        QVERIFY(!edit[EditItem::Copy]->isEnabled());
        QVERIFY(!edit[EditItem::Clear]->isEnabled());
        QVERIFY(!f.m().Toolbar1->buttonEnabled(QStringLiteral("cut")));

        // Selecting one character is enough to enable Cut, Copy and Clear, and the toolbar buttons
        // follow the menu items.
        f.select(1, 1);
        QVERIFY(edit[EditItem::Cut]->isEnabled());
        QVERIFY(edit[EditItem::Copy]->isEnabled());
        QVERIFY(edit[EditItem::Clear]->isEnabled());
        QVERIFY(f.m().Toolbar1->buttonEnabled(QStringLiteral("cut")));
        QVERIFY(f.m().Toolbar1->buttonEnabled(QStringLiteral("copy")));

        // Typing makes undo possible; emptying the entry disables select all and replace.
        f.text().setSelText(QStringLiteral("X"));
        QVERIFY(edit[EditItem::Undo]->isEnabled());
        QVERIFY(f.m().Toolbar1->buttonEnabled(QStringLiteral("undo")));
        // Both calls leave the editor empty, and select(0, 0) then makes the selection change run
        // again on the empty text.
        f.text().setText(QString());
        f.text().setSelText(QString());
        f.select(0, 0);
        QVERIFY(!edit[EditItem::SelectAll]->isEnabled());
        QVERIFY(!edit[EditItem::Replace]->isEnabled());
    }

    // No diary is opened here. Undo is switched on by hand and the editor is enabled so that
    // typing and selecting still take place.
    void selChange_withoutDiary_leavesUndoAlone()
    {
        test::EditingFixture f;
        f.m().mnuEditItem[EditItem::Undo]->setEnabled(true);
        f.text().setEnabled(true);
        f.setText(QStringLiteral("abc"));
        f.text().setSelText(QStringLiteral("d"));
        f.select(2, 1);
        // The edit and the selection change leave the Undo item as it was set, so without a diary
        // the selection change does not touch Undo.
        QVERIFY(f.m().mnuEditItem[EditItem::Undo]->isEnabled());
    }

    void editCommands_runOnTheEditor()
    {
        test::EditingFixture f;
        f.openDiary();
        f.setText(QStringLiteral("one two"));
        auto* edit = &f.window->edit;

        // "one two" is seven characters, so Select All gives a selection length of 7.
        edit->mnuEditItem_Click(EditItem::SelectAll);
        QCOMPARE(f.text().SelLength(), 7);

        // Cutting the first four characters, "one ", leaves "two" and puts exactly those four
        // characters on the system clipboard.
        f.select(0, 4);
        edit->mnuEditItem_Click(EditItem::Cut);
        QCOMPARE(f.text().Text(), QStringLiteral("two"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("one "));

        f.text().setSelStart(3);
        // The paste button is enabled by hand before it is triggered, so the click reaches the
        // paste command whatever state the availability rules left it in.
        f.m().Toolbar1->button(QStringLiteral("paste"))->setEnabled(true);
        f.m().Toolbar1->button(QStringLiteral("paste"))->trigger();
        QCOMPARE(f.text().Text(), QStringLiteral("twoone "));

        // Clear leaves the clipboard alone.
        f.select(0, 3);
        // Clearing "two" from "twoone " leaves "one ", and the clipboard still holds the text of
        // the earlier cut.
        edit->mnuEditItem_Click(EditItem::Clear);
        QCOMPARE(f.text().Text(), QStringLiteral("one "));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("one "));

        // A single Undo takes back the whole Clear and brings back "twoone ".
        edit->mnuEditItem_Click(EditItem::Undo);
        QCOMPARE(f.text().Text(), QStringLiteral("twoone "));
    }

    void paste_followsPlainTextOnTheClipboard_data()
    {
        // Each row puts data of a single MIME format on the clipboard and says whether Paste
        // should be enabled, with or without an open diary.
        QTest::addColumn<bool>("diaryOpen");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("enabled");
        // Only plain text with a diary open enables Paste. Rich text, HTML, images and URI lists
        // alone all leave it off.
        QTest::newRow("plain text") << true << "text/plain" << true;
        QTest::newRow("plain text, no diary") << false << "text/plain" << false;
        QTest::newRow("rich text only") << true << "text/rtf" << false;
        QTest::newRow("html only") << true << "text/html" << false;
        QTest::newRow("picture only") << true << "image/png" << false;
        QTest::newRow("link only") << true << "text/uri-list" << false;
    }
    void paste_followsPlainTextOnTheClipboard()
    {
        QFETCH(bool, diaryOpen);
        QFETCH(QString, format);
        QFETCH(bool, enabled);
        test::EditingFixture f;
        if (diaryOpen)
            f.openDiary();
        auto* data = new QMimeData;
        // The same bytes are stored under every format, so only the format name differs between
        // rows.
        data->setData(format, QByteArray("file:///x"));
        // The clipboard takes ownership of the QMimeData, so the test does not delete it.
        QApplication::clipboard()->setMimeData(data);
        // No explicit refresh is called, so the change of clipboard content alone must update the
        // menu item and the toolbar button.
        QCOMPARE(f.m().mnuEditItem[EditItem::Paste]->isEnabled(), enabled);
        QCOMPARE(f.m().Toolbar1->buttonEnabled(QStringLiteral("paste")), enabled);
    }

    void paste_isOffOnceTheDiaryCloses()
    {
        test::EditingFixture f;
        f.openDiary();
        f.g.SetCommandState(1);  // File > Close is on while a diary is open
        auto* data = new QMimeData;
        data->setText(QStringLiteral("words"));
        QApplication::clipboard()->setMimeData(data);
        QVERIFY(f.m().mnuEditItem[EditItem::Paste]->isEnabled());
        // Closing through the real File menu action must turn Paste off, even though plain text is
        // still on the clipboard.
        f.m().mnuFileItem[FileItem::Close]->trigger();
        QVERIFY(!f.m().mnuEditItem[EditItem::Paste]->isEnabled());
        QVERIFY(!f.m().Toolbar1->buttonEnabled(QStringLiteral("paste")));
    }

    void calendar_staysHiddenWhileLocked()
    {
        test::EditingFixture f;
        // The calendar window is obtained through the shared globals, and show() is tried both
        // before and after the diary is locked.
        frmCal& cal = CalendarWindow(f.g);
        cal.show();
        QVERIFY(cal.isVisible());
        cal.hide();
        f.g.DiaryLocked = true;
        // Once DiaryLocked is set, show() leaves the window hidden.
        cal.show();
        QVERIFY(!cal.isVisible());
    }

    // Key preview comes back on at the tick unless the release notes are up with the
    // focus somewhere other than their text.
    void timer1_switchesKeyPreviewBackOn_data()
    {
        // Each row says whether the release notes are up, which of their controls has focus and
        // whether key preview should be on after the tick.
        QTest::addColumn<bool>("notesOpen");
        QTest::addColumn<QString>("focusedControl");
        QTest::addColumn<bool>("previewOn");
        QTest::newRow("no release notes") << false << QString() << true;
        QTest::newRow("notes, text focused") << true << "RichTextBox1" << true;
        QTest::newRow("notes, button focused") << true << "Command1" << false;
    }
    void timer1_switchesKeyPreviewBackOn()
    {
        QFETCH(bool, notesOpen);
        QFETCH(QString, focusedControl);
        QFETCH(bool, previewOn);
        test::EditingFixture f;
        // The plain widget carries the object names frmWarn, RichTextBox1 and Command1 that the
        // rows refer to, and it lives only for this row.
        QWidget warn;
        warn.setObjectName(QStringLiteral("frmWarn"));
        auto* text = new QTextEdit(&warn);
        text->setObjectName(QStringLiteral("RichTextBox1"));
        auto* button = new QPushButton(&warn);
        button->setObjectName(QStringLiteral("Command1"));
        if (notesOpen) {
            warn.show();
            // The window is made active and focus is waited for, so the tick sees the focus where
            // the row puts it.
            QApplication::setActiveWindow(&warn);
            warn.findChild<QWidget*>(focusedControl)->setFocus();
            QTRY_COMPARE(warn.focusWidget()->objectName(), focusedControl);
        }
        auto* keys = &f.window->keys;
        // Key preview is switched off first, so a true result can only come from Timer1_Timer.
        keys->setKeyPreview(false);
        f.window->edit.Timer1_Timer();
        QCOMPARE(keys->keyPreview(), previewOn);
    }

    void deleteEntry_data()
    {
        // autoDelete is 0 or 1. answer is the reply the test UI returns if a question is shown.
        QTest::addColumn<int>("autoDelete");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("asked, yes") << 0 << int(MsgAnswer::Yes) << true << true;
        QTest::newRow("asked, no") << 0 << int(MsgAnswer::No) << true << false;
        // With AutoDelete on, the No answer is never used because no question is asked.
        QTest::newRow("AutoDelete, no question") << 1 << int(MsgAnswer::No) << false << true;
    }
    void deleteEntry()
    {
        QFETCH(int, autoDelete);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, deleted);
        test::EditingFixture f;
        f.openDiary();
        // Building the tree, moving to today and refreshing the calendar are done in that order,
        // so today's welcome entry exists and is loaded in the editor.
        f.g.BuildEntryTree();
        f.g.SetToday();
        f.g.RefreshCalendar();  // an empty diary gains its welcome entries, today's on show
        const QString key = f.g.CurrentDateKey;
        QVERIFY(f.m().TreeView1->node(key));
        QVERIFY(!f.text().Text().isEmpty());

        // The user clicked into the entry: a save would normally follow.
        f.g.AutoSave = 0;
        f.g.EntryChanged = true;
        f.g.AutoDelete = qint16(autoDelete);
        f.ui.clear();
        f.ui.answer(MsgAnswer(answer));
        // The messages were cleared just before this, so the message count below counts only what
        // DeleteEntry itself shows.
        f.window->tree.DeleteEntry();

        QCOMPARE(f.ui.messages().size(), asked ? 1 : 0);
        if (asked) {
            QCOMPARE(f.ui.messages().first().text, QStringLiteral("Delete Existing Diary Entry"));
            QCOMPARE(f.ui.messages().first().buttons, MsgButtons::YesNo);
            QCOMPARE(f.ui.messages().first().icon, MsgIcon::Question);
        }
        // The recordset is searched by DateIndex for the deleted key, and NoMatch is true exactly
        // when the record is gone.
        f.g.DiaryRecordset->SetIndex(QStringLiteral("DateIndex"));
        f.g.DiaryRecordset->Seek(QStringLiteral("="), key);
        QCOMPARE(f.g.DiaryRecordset->NoMatch(), deleted);
        if (deleted) {
            // Neither written back nor asked about; the date shows an empty page.
            QVERIFY(!f.m().TreeView1->node(key));
            QVERIFY(f.text().Text().isEmpty());
            QVERIFY(!f.g.EntryChanged);
        }
    }

    void deleteEntry_nothingThere_saysSoAndRefreshes()
    {
        test::EditingFixture f;
        f.openDiary();
        f.g.BuildEntryTree();
        f.g.SetToday();
        f.g.RefreshCalendar();
        // The calendar is refreshed again after CurrentDay changes, so the current date key points
        // at the empty 1st before the delete.
        f.g.CurrentDay = 1;  // no entry on the 1st
        f.g.RefreshCalendar();
        // AutoDelete is on, so no Yes/No question comes before the information message.
        f.g.AutoDelete = 1;
        f.ui.clear();
        const int records = f.g.DiaryRecordset->RecordCount();
        f.window->tree.DeleteEntry();
        QCOMPARE(f.ui.lastMessage(), QStringLiteral("Nothing to Delete"));
        QCOMPARE(f.ui.messages().first().icon, MsgIcon::Information);
        // The record count is unchanged, and the current date is still the 1st, which shows the
        // refresh kept the date that was chosen.
        QCOMPARE(f.g.DiaryRecordset->RecordCount(), records);
        QCOMPARE(f.g.CurrentDateKey, store::DateKey(f.g.CurrentYear, f.g.CurrentMonth, 1));
    }

    void mouseUp_marksTheEntryChanged()
    {
        test::EditingFixture f;
        f.openDiary();
        // The window is shown so the simulated clicks reach a visible viewport.
        f.m().show();
        QVERIFY(!f.g.EntryChanged);
        QTest::mouseClick(f.text().viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(f.g.EntryChanged);
        // The flag is reset between clicks so the right-button check does not just see the left
        // click's result.
        f.g.EntryChanged = false;
        QTest::mouseClick(f.text().viewport(), Qt::RightButton, {}, QPoint(5, 5));
        QVERIFY(f.g.EntryChanged);
    }

    void rightDrag_popsUpTheEditMenu()
    {
        test::EditingFixture f;
        f.openDiary();
        f.m().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.m()));
        // The events are built by hand so the press and the move carry the right button in their
        // button state, which a simple click helper would not give.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), f.text().viewport()->mapToGlobal(QPointF(10, 10)),
                          Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(f.text().viewport(), &press);
        // A press alone must not open the menu.
        QVERIFY(!f.m().mnuEdit->isVisible());
        // Moving four pixels across and two down with the right button still held is the drag that
        // opens the Edit menu.
        QMouseEvent move(QEvent::MouseMove, QPointF(14, 12), f.text().viewport()->mapToGlobal(QPointF(14, 12)),
                         Qt::NoButton, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(f.text().viewport(), &move);
        // QTRY_VERIFY polls, because the popup may appear only after further event processing.
        QTRY_VERIFY(f.m().mnuEdit->isVisible());
        // The popup is closed so it does not stay open while the fixture is torn down.
        f.m().mnuEdit->hide();
    }
};

QTEST_MAIN(tst_editcommands)
#include "tst_editcommands.moc"
