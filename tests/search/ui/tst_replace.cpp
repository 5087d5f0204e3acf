// The replace dialog on the real main window: "&Find Next", "&Replace" and "Replace &All"
// in the entry on show, and how they differ from the find dialog.
#include "MainWindowFixture.h"
#include "TestEnv.h"
#include "search/ui/SearchCommands.h"
#include "search/ui/frmRep.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

using namespace velk;

namespace {

// The one message Replace All and a fruitless search record.
const QString FinishedEntry = QStringLiteral("Velk Diary has finished searching this entry");

struct ReplaceWorld : test::EditingFixture {
    // Opens a diary, puts the entry text into the editor and places the caret.
    explicit ReplaceWorld(const QString& entry, int caret = 0)
    {
        openDiary();
        setText(entry);
        text().setSelStart(caret);
    }
    // Shows the replace dialog and fills in the text to find and the replacement without pressing
    // any button.
    frmRep& dialog(const QString& what, const QString& with)
    {
        frmRep& d = window->search.showReplace();
        d.Text1->setText(what);
        d.Text2->setText(with);
        return d;
    }
};

}  // namespace

class tst_replace : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { test::enterTestMode(); }

    void replaceAll_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("with");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("wholeWord");
        QTest::addColumn<QString>("result");
        QTest::newRow("cat cat") << "cat cat" << 0 << "cat"
                                 << "dog" << false << false << "dog dog";
        // An empty replacement deletes each match and leaves only the space between them.
        QTest::newRow("empty replacement deletes") << "cat cat" << 0 << "cat"
                                                   << "" << false << false << " ";
        // With the caret at 5, inside the second "cat", Replace All still covers the whole entry.
        QTest::newRow("caret in the middle") << "cat cat cat" << 5 << "cat"
                                             << "dog" << false << false << "dog dog dog";
        QTest::newRow("case ignored") << "Cat CAT" << 0 << "cat"
                                      << "dog" << false << false << "dog dog";
        QTest::newRow("match case") << "Cat cat" << 0 << "cat"
                                    << "dog" << true << false << "Cat dog";
        QTest::newRow("whole words") << "cat concat cat" << 0 << "cat"
                                     << "dog" << false << true << "dog concat dog";
        // A replacement that holds the text to find: each original one replaced once.
        QTest::newRow("a by ab") << "aaa" << 0 << "a"
                                 << "ab" << false << false << "ababab";
        // With the caret at 2, the "x" before it is still replaced.
        QTest::newRow("x by xx") << "x y x" << 2 << "x"
                                 << "xx" << false << false << "xx y xx";
    }
    void replaceAll()
    {
        QFETCH(QString, entry);
        QFETCH(int, caret);
        QFETCH(QString, what);
        QFETCH(QString, with);
        QFETCH(bool, matchCase);
        QFETCH(bool, wholeWord);
        QFETCH(QString, result);
        ReplaceWorld w(entry, caret);
        w.g.FindMatchCase = matchCase;
        w.g.FindWholeWord = wholeWord;
        frmRep& d = w.dialog(what, with);
        // Command4 is Replace All.
        d.Command4->click();
        QCOMPARE(w.text().Text(), result);
        // One message comes after all the replacements; Replace All also sets g.FindText and
        // enables Find Next, as a find does.
        QCOMPARE(w.ui.lastMessage(), FinishedEntry);
        QCOMPARE(w.ui.messages().size(), 1);
        QCOMPARE(w.g.FindText, what);
        QVERIFY(w.m().mnuEditItem[EditItem::FindNext]->isEnabled());
    }

    // Words in table cells are replaced where they stand; the table keeps its cells.
    void replaceAll_insideTableCells()
    {
        ReplaceWorld w{QString()};
        // A paragraph, a two-cell row holding "a cat" and "cat", and a paragraph after the table.
        w.text().setTextRTF(
            QStringLiteral("{\\rtf1\\ansi cat\\par\\trowd\\cellx1000\\cellx2000\\intbl a cat\\cell "
                           "cat\\cell\\row\\pard cat\\par}"));
        w.text().setSelStart(0);
        frmRep& d = w.dialog(QStringLiteral("cat"), QStringLiteral("lion"));
        d.Command4->click();
        // Text() joins cells with a tab and rows with a line break.
        QCOMPARE(w.text().Text(), QStringLiteral("lion\na lion\tlion\nlion"));
        QTextCursor cell(w.text().document());
        // Finds the cell holding "a lion" and checks it still sits in a two-column table.
        cell.setPosition(w.text().document()->find(QStringLiteral("a lion")).selectionStart());
        QVERIFY(cell.currentTable());
        QCOMPARE(cell.currentTable()->columns(), 2);
    }

    void replace_inACell()
    {
        ReplaceWorld w{QString()};
        w.text().setTextRTF(
            QStringLiteral("{\\rtf1\\ansi\\trowd\\cellx1000\\cellx2000\\intbl one\\cell two dog\\cell\\row}"));
        w.text().setSelStart(0);
        frmRep& d = w.dialog(QStringLiteral("dog"), QStringLiteral("cat"));
        // With nothing selected, Command3 (Replace) only finds: in "one\ttwo dog" the match starts
        // at 8.
        d.Command3->click();
        QCOMPARE(w.text().SelStart(), 8);
        QCOMPARE(w.text().SelText(), QStringLiteral("dog"));
        // With "dog" selected, the next press replaces it, selects "cat" and stays inside the
        // cell.
        d.Command3->click();
        QCOMPARE(w.text().Text(), QStringLiteral("one\ttwo cat"));
        QCOMPARE(w.text().SelText(), QStringLiteral("cat"));
        QVERIFY(w.text().textCursor().currentTable());
    }

    void replace_needsTheExactTextSelected()
    {
        ReplaceWorld w(QStringLiteral("Cat and cat"));
        w.select(0, 3);
        frmRep& d = w.dialog(QStringLiteral("cat"), QStringLiteral("dog"));
        d.Command3->click();
        // 'Cat' is not 'cat': the next occurrence is selected instead.
        QCOMPARE(w.text().Text(), QStringLiteral("Cat and cat"));
        QCOMPARE(w.text().SelStart(), 8);
        QCOMPARE(w.text().SelLength(), 3);
        // Now the exact "cat" is selected, so this press replaces it, selects "dog" and records no
        // message.
        d.Command3->click();
        QCOMPARE(w.text().Text(), QStringLiteral("Cat and dog"));
        QCOMPARE(w.text().SelStart(), 8);
        QCOMPARE(w.text().SelText(), QStringLiteral("dog"));
        QVERIFY(w.ui.messages().isEmpty());
    }

    void replace_walkStopsAtTheLastOccurrence()
    {
        ReplaceWorld w(QStringLiteral("cat x cat y cat"));
        w.select(0, 3);
        frmRep& d = w.dialog(QStringLiteral("cat"), QStringLiteral("dog"));
        // A press with "cat" selected replaces it and leaves "dog" selected; the next press
        // searches on and selects the following "cat".
        d.Command3->click();
        d.Command3->click();  // finds the second
        d.Command3->click();
        d.Command3->click();  // finds the third
        d.Command3->click();
        QCOMPARE(w.text().Text(), QStringLiteral("dog x dog y dog"));
        QVERIFY(w.ui.messages().isEmpty());
        // The replacement is selected and only it is searched again: no wrap to the start.
        d.Command3->click();
        QCOMPARE(w.ui.lastMessage(), FinishedEntry);
        QCOMPARE(w.text().SelText(), QStringLiteral("dog"));
        // The last "dog" at 12 stays selected.
        QCOMPARE(w.text().SelStart(), 12);
    }

    void findNext_wrapsOnlyWithoutASelection()
    {
        // In "cat and cat" the caret at 9 is inside the second "cat", so no match starts after it.
        ReplaceWorld w(QStringLiteral("cat and cat"), 9);
        frmRep& d = w.dialog(QStringLiteral("cat"), QStringLiteral("dog"));
        d.Command1->click();
        QCOMPARE(w.text().SelStart(), 0);  // nothing after the caret: the whole entry
        QVERIFY(w.ui.messages().isEmpty());
        // With a selection, the search is limited to it, and the selected "cat" at 8 is found
        // again.
        w.select(8, 3);
        d.Command1->click();  // the second search covers the selection only
        QCOMPARE(w.text().SelStart(), 8);
        w.select(4, 3);  // "and"
        // A selection holding "and" still ends on the "cat" at 8.
        d.Command1->click();
        QCOMPARE(w.text().SelStart(), 8);
        w.ui.clear();
        w.select(8, 3);
        // Searching "and" in a selection holding "cat" finds nothing and does not wrap, so
        // FinishedEntry is recorded.
        d.Text1->setText(QStringLiteral("and"));
        d.Command1->click();
        QCOMPARE(w.ui.lastMessage(), FinishedEntry);
    }

    void buttons_needAText()
    {
        ReplaceWorld w(QStringLiteral("words"));
        frmRep& d = w.window->search.showReplace();
        QCOMPARE(d.windowTitle(), QStringLiteral("Replace"));
        // Without text to find, Find Next, Replace and Replace All are all disabled; one character
        // enables all three, and clearing disables them again.
        QVERIFY(!d.Command1->isEnabled());
        QVERIFY(!d.Command3->isEnabled());
        QVERIFY(!d.Command4->isEnabled());
        d.Text1->setText(QStringLiteral("w"));
        QVERIFY(d.Command1->isEnabled());
        QVERIFY(d.Command3->isEnabled());
        QVERIFY(d.Command4->isEnabled());
        d.Text1->clear();
        QVERIFY(!d.Command4->isEnabled());
    }

    // Tab walks the dialog as the user reads it: the text to find, the replacement, the
    // options, then the buttons from top to bottom; Shift+Tab walks back.
    void tab_walksFromTheFindTextToTheReplacement()
    {
        ReplaceWorld w(QStringLiteral("words"));
        // The window is shown and the dialog made active, so Tab moves real focus.
        w.f->show();
        frmRep& d = w.dialog(QStringLiteral("w"), QString());
        QVERIFY(QTest::qWaitForWindowActive(&d));
        d.Text1->setFocus();
        // Check2 (whole word) comes before Check1 (match case) in this order.
        const QList<QWidget*> order{d.Text1,    d.Text2,    d.Check2,   d.Check1,
                                    d.Command1, d.Command3, d.Command4, d.Command2};
        for (qsizetype i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), order[i]);
        }
        // Tab from the last button wraps to Text1, and Shift+Tab from Text1 goes back to Command2.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), d.Text1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), d.Command2);
    }
};

QTEST_MAIN(tst_replace)
#include "tst_replace.moc"
