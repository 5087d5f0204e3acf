// The paragraph and tab stops dialogs, run through the Format menu with scripted steps
// that fill their boxes and press their buttons.
#include "MainWindowFixture.h"
#include "TestEnv.h"
#include "editor/ui/FormatCommands.h"
#include "editor/ui/frmPara.h"
#include "editor/ui/frmTabs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace velk;

namespace {

// Clicks Format menu item 2 directly, which runs whatever dialog step is queued. The scripts
// queued before each call cast to frmPara, so a different dialog here would throw std::bad_cast.
void openParagraph(test::EditingFixture& f)
{
    f.window->format.mnuFormatItem_Click(2);
}
void openTabs(test::EditingFixture& f)
{
    f.window->format.mnuFormatItem_Click(3);
}

// Runs the dialog with `body` and answers its result.
template <class Dialog, class Body>
void script(test::EditingFixture& f, Body body)
{
    // The step runs later, inside openParagraph or openTabs, while the test's locals that the body
    // captures by reference are still alive. The step answers whatever result the body left; a
    // body that presses no button answers QDialog's initial result, Rejected.
    f.ui.dialogStep([body](QDialog& d) {
        // A reference dynamic_cast throws rather than yielding null, so a script aimed at the
        // wrong dialog fails loudly.
        auto& dialog = dynamic_cast<Dialog&>(d);
        body(dialog);
        return dialog.result();
    });
}

}  // namespace

class tst_paragraph : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { test::enterTestMode(); }

    // Paragraph one gets a left indent of 720, a right indent of 360 and a hanging indent of 1440
    // twips, with alignment 2. The dialog shows these in inches and tenths: 720/1440 reads 0.5",
    // 360/1440 = 0.25 reads 0.2", and 1440 reads 1". The last entry checks that Text1's text comes
    // up selected.
    void para_loadsTheShownForms()
    {
        test::EditingFixture f;
        f.openDiary();
        f.setText(QStringLiteral("one\ntwo"));
        f.select(0, 0);
        f.text().setSelIndent(720);
        f.text().setSelRightIndent(360);
        f.text().setSelHangingIndent(1440);
        f.text().setSelAlignment(2);
        // "one\n" is four characters, so position 4 puts the caret in the second paragraph. Giving
        // it another indent makes the two paragraphs differ.
        f.select(4, 0);
        f.text().setSelIndent(1440);
        // The caret goes back to paragraph one with nothing selected, so only its values load.
        f.select(0, 0);
        QStringList seen;
        script<frmPara>(f, [&](frmPara& d) {
            seen << d.Text1->text() << d.Text2->text() << d.Text3->text() << d.Combo1->currentText()
                 << d.Text1->selectedText();
        });
        openParagraph(f);
        QCOMPARE(seen, (QStringList{"0.5\"", "0.2\"", "1\"", "Center", "0.5\""}));

        // Paragraphs that differ show the inch mark alone and no alignment.
        f.select(0, 7);
        seen.clear();
        script<frmPara>(f, [&](frmPara& d) {
            seen << d.Text1->text() << d.Combo1->currentText() << QString::number(d.Combo1->currentIndex());
        });
        openParagraph(f);
        QCOMPARE(seen, (QStringList{"\"", "", "-1"}));
    }

    // One measurement typed into the hanging box (under a left indent of one inch, so a
    // negative one has room); accepted ones are applied in twips, refused ones leave the
    // dialog open with the box's text selected.
    void para_measurements_data()
    {
        QTest::addColumn<QString>("typed");
        // Applied rows are whole tenths of an inch times 1440. For example, 1.27 is cut to 1.2 and
        // becomes 1728, and -0.4 becomes -576.
        QTest::addColumn<int>("indent");  // applied twips, or -1 when refused
        QTest::addColumn<QString>("message");
        const QString range = QStringLiteral("The measurement must be between 0\" and 4\".");
        const QString invalid = QStringLiteral("This is not a valid measurement.");
        QTest::newRow("0.5") << "0.5" << 720 << QString();
        QTest::newRow("0.5 with mark") << "0.5\"" << 720 << QString();
        QTest::newRow("1.27") << "1.27" << 1728 << QString();
        QTest::newRow("4.5") << "4.5" << 6480 << QString();
        QTest::newRow("4.6") << "4.6" << -1 << range;
        QTest::newRow("-0.4") << "-0.4" << -576 << QString();
        QTest::newRow("-0.6") << "-0.6" << -1 << range;
        // A comma is not read as a decimal point, so this row gets the invalid message rather than
        // the range one.
        QTest::newRow("1,5") << "1,5" << -1 << invalid;
        // An empty box and a lone inch mark both apply 0 and raise no message.
        QTest::newRow("empty") << "" << 0 << QString();
        QTest::newRow("inch mark alone") << "\"" << 0 << QString();
    }
    void para_measurements()
    {
        QFETCH(QString, typed);
        QFETCH(int, indent);
        QFETCH(QString, message);
        test::EditingFixture f;
        f.openDiary();
        f.setText(QStringLiteral("text"));
        f.text().setSelIndent(1440);
        f.text().setSelHangingIndent(288);
        bool stayedOpen = false, boxSelected = false, boxFocused = false;
        script<frmPara>(f, [&](frmPara& d) {
            d.Text3->setText(typed);
            d.Command1->click();
            // Command1 does not close a refused dialog, so a result other than Accepted right
            // after the click means the dialog stayed open.
            stayedOpen = d.result() != QDialog::Accepted;
            boxSelected = d.Text3->selectedText() == typed;
            boxFocused = d.focusWidget() == d.Text3;
        });
        openParagraph(f);
        // -1 is the data's refused sentinel; every other value is the expected hanging indent in
        // twips.
        if (indent == -1) {
            QVERIFY(stayedOpen);
            QVERIFY(boxSelected);
            QVERIFY(boxFocused);
            QCOMPARE(f.ui.lastMessage(), message);
            QCOMPARE(f.ui.messages().last().icon, MsgIcon::None);
            QCOMPARE(f.ui.messages().last().buttons, MsgButtons::Ok);
            QCOMPARE(f.ui.messages().last().title, QStringLiteral("Velk Diary"));
            QCOMPARE(f.text().SelHangingIndent(), 288);  // nothing written
        } else {
            QVERIFY(!stayedOpen);
            QVERIFY(f.ui.messages().isEmpty());
            QCOMPARE(f.text().SelHangingIndent(), indent);
        }
        // Only the hanging box was typed into, so the left indent of 1440 must be untouched
        // whether the value was accepted or refused.
        QCOMPARE(f.text().SelIndent(), 1440);
    }

    void para_refusalOfTheSecondBox_writesNothing_thenApplies()
    {
        test::EditingFixture f;
        f.openDiary();
        f.setText(QStringLiteral("text"));
        script<frmPara>(f, [&](frmPara& d) {
            d.Text1->setText(QStringLiteral("1"));
            d.Text2->setText(QStringLiteral("x"));
            // Text1 holds a valid value, but Text2's "x" refuses the whole OK. Focus moves to the
            // offending second box.
            d.Command1->click();
            QVERIFY(d.result() != QDialog::Accepted);
            QCOMPARE(d.focusWidget(), d.Text2);
            d.Text2->setText(QStringLiteral("0.3"));
            d.Combo1->setCurrentIndex(1);
            d.Command1->click();
        });
        // The queued step has not run yet; it runs inside the openParagraph call below.
        QCOMPARE(f.text().SelIndent(), 0);
        openParagraph(f);
        QCOMPARE(f.text().SelIndent(), 1440);
        // 0.3" × 1440 = 432 twips. Together with Text1's 1 inch (1440), this shows both boxes were
        // applied on the second OK.
        QCOMPARE(f.text().SelRightIndent(), 432);
        QCOMPARE(f.text().SelAlignment(), 1);
        // Shown again, the cut length reads back in tenths.
        QString shown;
        // Reopening shows 432 twips as "0.3\"", the tenths value the box took.
        script<frmPara>(f, [&](frmPara& d) { shown = d.Text2->text(); });
        openParagraph(f);
        QCOMPARE(shown, QStringLiteral("0.3\""));
    }

    void para_leavesMixedValuesAndCancelAlone()
    {
        test::EditingFixture f;
        f.openDiary();
        f.setText(QStringLiteral("one\ntwo"));
        f.select(0, 0);
        f.text().setSelIndent(720);
        f.text().setSelAlignment(1);
        f.select(0, 7);
        // With mixed values the boxes load blank or unselected, and OK without edits must leave
        // each paragraph's own indent and alignment.
        script<frmPara>(f, [&](frmPara& d) { d.Command1->click(); });
        openParagraph(f);
        f.select(0, 0);
        QCOMPARE(f.text().SelIndent(), 720);
        QCOMPARE(f.text().SelAlignment(), 1);
        // This checks paragraph two, which the following Cancel and free-text steps act on.
        f.select(4, 0);
        QCOMPARE(f.text().SelIndent(), 0);
        QCOMPARE(f.text().SelAlignment(), 0);

        // "2" is typed but Command2 is pressed, so nothing is written.
        script<frmPara>(f, [&](frmPara& d) {
            d.Text1->setText(QStringLiteral("2"));
            d.Command2->click();
        });
        openParagraph(f);
        QCOMPARE(f.text().SelIndent(), 0);

        // Text typed into the alignment box that names no entry leaves it alone.
        script<frmPara>(f, [&](frmPara& d) {
            d.Combo1->setEditText(QStringLiteral("Middle"));
            d.Command1->click();
        });
        openParagraph(f);
        QCOMPARE(f.text().SelAlignment(), 0);
    }

    void dialogs_openNearTheMainWindowsLowerLeftCorner()
    {
        test::EditingFixture f;
        f.openDiary();
        f.m().show();
        f.m().move(40, 30);
        QRect where;
        QRect screen;
        // The tabs dialog is used here only for its position. The measurements below are compared
        // with the main window's frame after it was moved to (40, 30).
        script<frmTabs>(f, [&](frmTabs& d) {
            where = d.frameGeometry();
            screen = f.m().screen()->geometry();
        });
        openTabs(f);
        // The ±1 on the vertical checks allows for rounding in the toPixels conversions.
        QCOMPARE(where.left(), f.m().frameGeometry().left() + f.m().toPixelsX(500));
        QVERIFY(where.top() >= f.m().toPixelsY(500) - 1);
        QVERIFY(where.bottom() <= screen.bottom() - f.m().toPixelsY(500) + 1);
        QCOMPARE(where.size(), QSize(f.m().toPixelsX(4155), f.m().toPixelsY(2865)));
    }

    void tabs_loadAndSet()
    {
        test::EditingFixture f;
        f.openDiary();
        f.setText(QStringLiteral("a\tb"));
        // One stop at 720 twips loads as "0.5\"".
        f.text().setSelTabCount(1);
        f.text().setSelTabs(0, 720);
        QStringList loaded, afterSet;
        bool clearEnabled = false;
        script<frmTabs>(f, [&](frmTabs& d) {
            loaded = d.entries();
            clearEnabled = d.Command4->isEnabled() && d.Command5->isEnabled();
            d.Text1->setText(QStringLiteral("0.5"));
            d.Command3->click();
            // The added entry is written ".5\"", while the loaded one kept "0.5\"". The two are
            // not merged, so OK applies two stops that are both at 720.
            afterSet = d.entries();
            QCOMPARE(d.Text1->text(), QStringLiteral("0.5"));  // the box keeps its text
            d.Command1->click();
        });
        openTabs(f);
        QCOMPARE(loaded, QStringList{"0.5\""});
        QVERIFY(clearEnabled);
        QCOMPARE(afterSet, (QStringList{".5\"", "0.5\""}));
        QCOMPARE(f.text().SelTabCount(), 2);
        QCOMPARE(f.text().SelTabs(0), 720);
        QCOMPARE(f.text().SelTabs(1), 720);
    }

    void tabs_listOrderLimitsAndButtons()
    {
        test::EditingFixture f;
        f.openDiary();
        f.setText(QStringLiteral("a"));
        QStringList entries;
        script<frmTabs>(f, [&](frmTabs& d) {
            QVERIFY(!d.Command3->isEnabled());
            QVERIFY(!d.Command4->isEnabled());
            // The entries arrive unsorted and include "1.5\"" with its mark and "2.0" as a repeat
            // of "2". The list keeps them in ascending order, and the repeat adds no row, leaving
            // four entries.
            for (const char* typed : {"2", "1.5\"", "0.5", "8.5", "2.0"}) {
                d.Text1->setText(QLatin1String(typed));
                QVERIFY(d.Command3->isEnabled());
                d.Command3->click();
            }
            QVERIFY(f.ui.messages().isEmpty());
            d.Text1->setText(QStringLiteral("8.6"));
            d.Command3->click();
            // 8.6 is refused when added: the box keeps the text selected, and the list is
            // unchanged.
            QCOMPARE(f.ui.lastMessage(), QStringLiteral("The measurement must be between 0\" and 8\"."));
            QCOMPARE(d.Text1->selectedText(), QStringLiteral("8.6"));
            d.Text1->clear();
            QVERIFY(!d.Command3->isEnabled());
            // The list is captured before the removal steps below change it.
            entries = d.entries();

            d.List1->clearSelection();
            d.List1->setCurrentRow(-1);
            // With no current row, Remove does nothing, so the count stays at 4.
            d.Command4->click();  // nothing selected: nothing removed
            QCOMPARE(d.List1->count(), 4);
            // Row 3 is "8.5\"", the last of the four sorted entries.
            d.List1->setCurrentRow(3);
            d.Command4->click();
            QCOMPARE(d.entries(), (QStringList{".5\"", "1.5\"", "2\""}));
            d.Command1->click();
        });
        openTabs(f);
        QCOMPARE(entries, (QStringList{".5\"", "1.5\"", "2\"", "8.5\""}));
        QCOMPARE(f.text().SelTabCount(), 3);
        // The remaining stops apply as 0.5, 1.5 and 2 inches: 720, 2160 and 2880 twips.
        QCOMPARE(f.text().SelTabs(0), 720);
        QCOMPARE(f.text().SelTabs(1), 2160);
        QCOMPARE(f.text().SelTabs(2), 2880);
    }

    // OK gives every selected paragraph exactly the list shown, also where their stops
    // differed before.
    void tabs_okOnMixedParagraphs_appliesTheListToEach()
    {
        test::EditingFixture f;
        f.openDiary();
        f.setText(QStringLiteral("a\nb"));
        f.select(0, 0);
        f.text().setSelTabCount(2);
        f.text().setSelTabs(0, 1440);
        f.text().setSelTabs(1, 2880);
        f.select(2, 0);
        f.text().setSelTabCount(1);
        f.text().setSelTabs(0, 720);
        f.select(0, 3);
        // The paragraphs hold two stops and one stop respectively, so the count reads Mixed and
        // the dialog opens with an empty list.
        QCOMPARE(f.text().SelTabCount(), Mixed);
        script<frmTabs>(f, [&](frmTabs& d) {
            QVERIFY(d.entries().isEmpty());
            d.Text1->setText(QStringLiteral("2"));
            d.Command3->click();
            d.Command1->click();
        });
        openTabs(f);
        for (int at : {0, 2}) {
            f.select(at, 0);
            QCOMPARE(f.text().SelTabCount(), 1);
            QCOMPARE(f.text().SelTabs(0), 2880);
        }
    }

    // A list the paragraphs cannot take is refused with a message while the dialog is
    // still open, and nothing is written.
    void tabs_listThatCannotBeApplied_isRefusedBeforeClosing_data()
    {
        // Both rows are accepted entry by entry and refused only at OK. The 33-stop row holds 0.1"
        // to 3.3", one over the 32-stop cap named in its message.
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("a stop before the margin")
            << QStringList{"-.4", "2"} << "The measurement must be between 0\" and 8\".";
        QStringList many;
        for (int i = 1; i <= 33; ++i)
            many << QString::number(i / 10.0);
        QTest::newRow("33 stops") << many << "A paragraph can hold no more than 32 tab stops.";
    }

    void tabs_listThatCannotBeApplied_isRefusedBeforeClosing()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        test::EditingFixture f;
        f.openDiary();
        f.setText(QStringLiteral("a"));
        f.text().setSelTabCount(1);
        f.text().setSelTabs(0, 1440);
        bool stayedOpen = false;
        script<frmTabs>(f, [&](frmTabs& d) {
            // Clear all first drops the existing 1440 stop, so the list holds exactly the typed
            // entries.
            d.Command5->click();
            for (const QString& t : typed) {
                d.Text1->setText(t);
                d.Command3->click();
            }
            QCOMPARE(d.List1->count(), typed.size());
            QVERIFY(f.ui.messages().isEmpty());
            d.Command1->click();
            stayedOpen = d.result() != int(QDialog::Accepted);
            // After the refused OK, Cancel closes the dialog; the refusal message is the only one
            // raised.
            d.Command2->click();
        });
        openTabs(f);
        QVERIFY(stayedOpen);
        QCOMPARE(f.ui.messages().size(), 1);
        QCOMPARE(f.ui.lastMessage(), message);
        // The stop set before the dialog survives the refusal.
        QCOMPARE(f.text().SelTabCount(), 1);
        QCOMPARE(f.text().SelTabs(0), 1440);
    }

    void tabs_clearAllThenOk_removesEveryStop_cancelKeepsThem()
    {
        test::EditingFixture f;
        f.openDiary();
        f.setText(QStringLiteral("a\nb"));
        f.select(0, 3);
        f.text().setSelTabCount(2);
        f.text().setSelTabs(0, 1440);
        f.text().setSelTabs(1, 2880);

        script<frmTabs>(f, [&](frmTabs& d) {
            // Clear all followed by Cancel must keep both stops on both paragraphs.
            d.Command5->click();
            d.Command2->click();
        });
        openTabs(f);
        QCOMPARE(f.text().SelTabCount(), 2);

        bool disabled = false;
        script<frmTabs>(f, [&](frmTabs& d) {
            d.Command5->click();
            // With the list emptied, Remove and Clear all are both disabled.
            disabled = !d.Command4->isEnabled() && !d.Command5->isEnabled();
            d.Command1->click();
        });
        openTabs(f);
        QVERIFY(disabled);
        QCOMPARE(f.text().SelTabCount(), 0);
        // Position 2 is the start of "b", so this checks that the second paragraph lost its stops
        // too.
        f.select(2, 0);
        QCOMPARE(f.text().SelTabCount(), 0);
    }
};

QTEST_MAIN(tst_paragraph)
#include "tst_paragraph.moc"
