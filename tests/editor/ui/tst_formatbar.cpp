// The format bar and the Format menu on the real editor: toggles and their mixed looks,
// alignment, bullets and the hanging indent, the font and colour dialogs, and the font
// and size lists taking only a choice from the list.
#include "MainWindowFixture.h"
#include "TestEnv.h"
#include "editor/rtf/Rtf.h"
#include "editor/ui/FormatCommands.h"
#include "window/MenuIndex.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextList>

using namespace velk;

namespace {

// Calls the format bar's click handler directly with the button found by key, so no mouse event or
// focus is involved.
void click(test::EditingFixture& f, const char* key)
{
    f.window->format.Toolbar2_ButtonClick(f.m().Toolbar2->button(QLatin1String(key)));
}

void fillSizeList(QComboBox* c)
{
    // Sixteen sizes are added, which the count check in the size-list test relies on. 12 is
    // followed by 14, so pressing Down from 12 gives 14.
    for (int s : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        c->addItem(QString::number(s));
}

}  // namespace

class tst_formatbar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { test::enterTestMode(); }

    // "ab" on one line (or two paragraphs for bullets), the attribute set on the first
    // character only: selecting both shows the mixed look; selecting the set one shows
    // it pressed; the clear one released.
    void buttonLooks_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("bold") << "bold";
        QTest::newRow("italic") << "italic";
        QTest::newRow("underline") << "underline";
        QTest::newRow("bullet") << "bullet";
    }
    void buttonLooks()
    {
        // For the bullet row the text has two paragraphs, and select(0, 3) covers both of them,
        // the newline included.
        QFETCH(QString, key);
        test::EditingFixture f;
        f.openDiary();
        const bool paragraph = key == QLatin1String("bullet");
        f.setText(paragraph ? QStringLiteral("a\nb") : QStringLiteral("ab"));
        f.select(0, 1);
        // Only the first character, or the first paragraph, gets the attribute, which makes the
        // selection mixed when both are selected.
        click(f, key.toLatin1().constData());  // set on the first part only
        ToolBar& bar = *f.m().Toolbar2;

        f.select(0, paragraph ? 3 : 2);
        QVERIFY(bar.mixedState(key));
        // Toggling a mixed attribute leaves it mixed.
        click(f, key.toLatin1().constData());
        QVERIFY(bar.mixedState(key));

        // Selecting just the first character shows the button pressed with value 1, and no mixed
        // look.
        f.select(0, 1);
        QVERIFY(!bar.mixedState(key));
        QCOMPARE(bar.value(key), 1);

        // The caret is moved past the last character, into the part without the attribute, so the
        // button shows released.
        f.text().setSelStart(int(f.text().Text().size()));
        QVERIFY(!bar.mixedState(key));
        QCOMPARE(bar.value(key), 0);
    }

    void alignment_pressesOneOrNone()
    {
        test::EditingFixture f;
        f.openDiary();
        f.setText(QStringLiteral("a\nb"));
        // A caret in the second paragraph means the alignment commands change only that paragraph,
        // and the first stays left-aligned.
        f.select(2, 0);
        click(f, "center");
        ToolBar& bar = *f.m().Toolbar2;
        QCOMPARE(bar.value(QStringLiteral("center")), 1);
        QCOMPARE(bar.value(QStringLiteral("left")), 0);
        // SelAlignment reports centre as 2 and right as 1, and only the matching button is
        // pressed.
        QCOMPARE(f.text().SelAlignment(), 2);
        click(f, "right");
        QCOMPARE(f.text().SelAlignment(), 1);
        QCOMPARE(bar.value(QStringLiteral("right")), 1);

        // With the left and right paragraphs both selected, the alignment is mixed and all three
        // buttons show released.
        f.select(0, 3);  // left and right paragraphs
        QCOMPARE(bar.value(QStringLiteral("left")), 0);
        QCOMPARE(bar.value(QStringLiteral("center")), 0);
        QCOMPARE(bar.value(QStringLiteral("right")), 0);
    }

    void lists_showNothingForMixedFontsAndSizes()
    {
        test::EditingFixture f;
        f.openDiary();
        f.setText(QStringLiteral("ab"));
        f.select(0, 1);
        f.text().setSelFontName(QStringLiteral("Liberation Serif"));
        f.text().setSelFontSize(10.5);
        f.select(1, 1);
        f.text().setSelFontName(QStringLiteral("Liberation Sans"));
        f.text().setSelFontSize(12);
        // Combo2 shows the 10.5-point size as "10".
        f.select(0, 1);
        QCOMPARE(f.m().Combo1->currentText(), QStringLiteral("Liberation Serif"));
        QCOMPARE(f.m().Combo2->currentText(), QStringLiteral("10"));
        // When both characters are selected the fonts and sizes differ, so both lists show empty
        // text.
        f.select(0, 2);
        QCOMPARE(f.m().Combo1->currentText(), QString());
        QCOMPARE(f.m().Combo2->currentText(), QString());
        // Showing is no choice: nothing was written back.
        f.select(0, 1);
        QCOMPARE(f.text().SelFontSize(), 10.5);
    }

    void bulletsOff_barDropsHangingIndent_menuKeepsIt_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<int>("hangingAfter");
        QTest::newRow("format bar") << false << 0;
        QTest::newRow("Format menu") << true << 720;
    }
    void bulletsOff_barDropsHangingIndent_menuKeepsIt()
    {
        QFETCH(bool, fromMenu);
        QFETCH(int, hangingAfter);
        test::EditingFixture f;
        f.openDiary();
        f.setText(QStringLiteral("item"));
        // The setter takes 1, but the getter reports a bulleted paragraph as -1.
        f.text().setSelBullet(1);
        f.text().setSelHangingIndent(720);
        QCOMPARE(f.text().SelBullet(), -1);
        // Format menu item 1 and the format bar's bullet button both remove the bullet, but only
        // the bar also resets the 720 hanging indent to 0.
        if (fromMenu)
            f.window->format.mnuFormatItem_Click(1);
        else
            click(f, "bullet");
        QCOMPARE(f.text().SelBullet(), 0);
        QCOMPARE(f.text().SelHangingIndent(), hangingAfter);
        QCOMPARE(f.m().Toolbar2->value(QStringLiteral("bullet")), 0);
    }

    void fontDialog_startsFromTheSelection_andAppliesTheChoice()
    {
        test::EditingFixture f;
        f.openDiary();
        f.setText(QStringLiteral("abc"));
        f.select(0, 3);
        f.text().setSelFontName(QStringLiteral("Liberation Serif"));
        f.text().setSelFontSize(12);
        f.text().setSelBold(1);
        f.text().setSelColor(0x00FF00);

        // The answered choice differs from the selection in every field, so each field's effect
        // can be checked on its own.
        FontChoice answer;
        answer.face = QStringLiteral("Liberation Mono");
        answer.sizeTenths = 105;
        answer.weight = 700;
        answer.italic = true;
        answer.underline = false;
        answer.strikeOut = true;
        answer.color = Qt::red;
        f.ui.fontAnswer(answer);
        f.window->format.mnuFormatItem_Click(0);

        // The last UI call records that the font dialog was opened, with the selection's face name
        // as its text.
        QCOMPARE(f.ui.calls().last().kind, QStringLiteral("font"));
        QCOMPARE(f.ui.calls().last().text, QStringLiteral("Liberation Serif"));
        QCOMPARE(f.text().SelFontName(), QStringLiteral("Liberation Mono"));
        // sizeTenths 105 becomes 10.5 points. Weight 700 makes the text bold, reported as -1.
        // italic true also gives -1, and underline false gives 0.
        QCOMPARE(f.text().SelFontSize(), 10.5);
        QCOMPARE(f.text().SelBold(), -1);
        QCOMPARE(f.text().SelItalic(), -1);
        QCOMPARE(f.text().SelUnderline(), 0);
        QCOMPARE(f.text().SelColor(), 0x00FF00);  // the dialog's colour is not applied
        // The bar is refreshed after the dialog: the size list shows "10" for 10.5 and the italic
        // button is pressed.
        QCOMPARE(f.m().Combo2->currentText(), QStringLiteral("10"));
        QCOMPARE(f.m().Toolbar2->value(QStringLiteral("italic")), 1);
    }

    // The dialog's starting record: bold ticked on bold text, the size in tenths, and a
    // field left empty where the selection is mixed.
    void fontDialog_recordFromSelection()
    {
        test::EditingFixture f;
        f.openDiary();
        f.setText(QStringLiteral("ab"));
        f.select(0, 2);
        f.text().setSelFontName(QStringLiteral("Liberation Sans"));
        f.text().setSelBold(1);
        f.text().setSelFontSize(10.5);
        // Italic is set on the first character only, so italic is mixed over the two-character
        // selection while face, bold and size are shared.
        f.select(0, 1);
        f.text().setSelItalic(1);
        f.select(0, 2);
        const FontChoice record = f.window->format.fontRecordFromSelection();
        QCOMPARE(record.face, QStringLiteral("Liberation Sans"));
        // Bold maps to weight 700, and 10.5 points maps to 105 tenths.
        QCOMPARE(record.weight, 700);
        QCOMPARE(record.sizeTenths, 105);
        QVERIFY(!record.italic);  // mixed: left 0
        QVERIFY(!record.underline);

        // After this the sizes are 14 and 12 and the boldness differs, so both size and weight
        // come back as 0 in the record.
        f.text().setSelFontSize(12);
        f.select(0, 1);
        f.text().setSelFontSize(14);
        f.text().setSelBold(0);
        f.select(0, 2);
        const FontChoice mixed = f.window->format.fontRecordFromSelection();
        QCOMPARE(mixed.sizeTenths, 0);
        QCOMPARE(mixed.weight, 0);

        // Confirmed unchanged on bold text, the text stays bold.
        f.select(1, 1);
        f.ui.fontAnswer(f.window->format.fontRecordFromSelection());
        f.window->format.mnuFormatItem_Click(0);
        QCOMPARE(f.text().SelBold(), -1);
        QCOMPARE(f.text().SelFontSize(), 12.0);
    }

    void fontDialog_cancelled_changesNothing()
    {
        test::EditingFixture f;
        f.openDiary();
        f.setText(QStringLiteral("abc"));
        f.select(0, 3);
        f.text().setSelBold(1);
        // The marker text shows whether the bar was refreshed, since any refresh would replace it.
        f.m().Combo2->setEditText(QStringLiteral("marker"));
        // A nullopt answer stands for the dialog being cancelled.
        f.ui.fontAnswer(std::nullopt);
        f.window->format.mnuFormatItem_Click(0);
        QCOMPARE(f.text().SelBold(), -1);
        QCOMPARE(f.m().Combo2->currentText(), QStringLiteral("marker"));  // the bar was not refreshed
    }

    // The bullet look and command on list paragraphs of any level: a numbered paragraph
    // shows the button released and becomes a bullet at its level; a nested bullet shows
    // it pressed and, turned off, keeps its level. One undo takes a press back.
    void bulletOnListLevels_data()
    {
        // Each row is an RTF paragraph, or a pair of them, placed in a one-font RTF document,
        // together with the expected bullet state, list level and hanging indent after the
        // command.
        QTest::addColumn<QString>("paragraphs");
        QTest::addColumn<int>("selected");  // paragraphs selected from the first
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<int>("lookBefore");  // 0 released, 1 pressed, 2 mixed
        QTest::addColumn<int>("bulletAfter");
        QTest::addColumn<int>("levelAfter");  // of the first paragraph, in a list or kept
        QTest::addColumn<int>("hangingAfter");
        // Both paragraphs sit at list level 1 with a first-line indent of -360 and a left indent
        // of 720, in twips. The \pnlvlbody\pndec pair makes a numbered paragraph and \pnlvlblt
        // makes a bullet.
        const QString numbered = "\\pard{\\*\\pn\\pnlvlbody\\pndec}\\ilvl1\\fi-360\\li720 a\\par ";
        const QString bullet = "\\pard{\\*\\pn\\pnlvlblt}\\ilvl1\\fi-360\\li720 a\\par ";
        QTest::newRow("numbered, format bar") << numbered << 1 << false << 0 << -1 << 1 << 360;
        QTest::newRow("numbered, Format menu") << numbered << 1 << true << 0 << -1 << 1 << 360;
        QTest::newRow("nested bullet, format bar") << bullet << 1 << false << 1 << 0 << 1 << 0;
        // Turning off a nested bullet from the format bar drops the hanging indent to 0, while the
        // Format menu keeps 360.
        QTest::newRow("nested bullet, Format menu") << bullet << 1 << true << 1 << 0 << 1 << 360;
        QTest::newRow("nested bullet and numbered") << bullet + numbered << 2 << false << 2 << Mixed << 1 << 360;
    }
    void bulletOnListLevels()
    {
        QFETCH(QString, paragraphs);
        QFETCH(int, selected);
        QFETCH(bool, fromMenu);
        QFETCH(int, lookBefore);
        test::EditingFixture f;
        f.openDiary();
        f.text().setTextRTF("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}" + paragraphs + "}");
        // The RTF is captured before the command so the undo check can compare the whole document.
        const QString before = f.text().TextRTF();
        // One character selects the first paragraph. Three characters reach into the second
        // paragraph of the two-paragraph row.
        f.select(0, selected == 1 ? 1 : 3);
        ToolBar& bar = *f.m().Toolbar2;
        QCOMPARE(bar.mixedState(QStringLiteral("bullet")) ? 2 : bar.value(QStringLiteral("bullet")), lookBefore);

        if (fromMenu)
            f.window->format.mnuFormatItem_Click(FormatItem::BulletStyle);
        else
            click(f, "bullet");
        QTEST(f.text().SelBullet(), "bulletAfter");
        const QTextBlock first = f.text().document()->begin();
        // A paragraph still in a list gives its level from the list's indent, counted from 1. One
        // taken out of a list keeps its level in rtf::ListLevelProperty.
        const int level = first.textList() ? first.textList()->format().indent() - 1
                                           : first.blockFormat().intProperty(rtf::ListLevelProperty);
        QTEST(level, "levelAfter");
        // A caret at the start means the hanging indent and bullet read next belong to the first
        // paragraph only.
        f.select(0, 0);
        QTEST(f.text().SelHangingIndent(), "hangingAfter");
        const int bulletAfter = f.text().SelBullet();
        QCOMPARE(bar.value(QStringLiteral("bullet")), bulletAfter ? 1 : 0);

        // The command must be a single undo step, so one undo brings back the exact RTF from
        // before.
        f.text().undo();
        QCOMPARE(f.text().TextRTF(), before);
    }

    void colorButton_appliesTheChosenColour()
    {
        test::EditingFixture f;
        f.openDiary();
        f.setText(QStringLiteral("abc"));
        f.select(0, 3);
        f.text().setSelColor(0x00FF00);
        // The first dialog is cancelled, so the green colour must stay.
        f.ui.colorAnswer(std::nullopt);
        click(f, "color");
        QCOMPARE(f.text().SelColor(), 0x00FF00);
        QCOMPARE(f.ui.calls().last().kind, QStringLiteral("color"));
        // The colour dialog starts on black, even though the selection is green.
        QCOMPARE(f.ui.calls().last().text, QStringLiteral("#000000"));  // starts on black
        f.ui.colorAnswer(QColor(0, 0, 255));
        click(f, "color");
        // Blue, QColor(0, 0, 255), is stored in the BGR order with blue in the high byte, giving
        // 0xFF0000.
        QCOMPARE(f.text().SelColor(), 0xFF0000);  // 0x00BBGGRR
    }

    void sizeList_appliesOnlyAChoiceFromTheList()
    {
        test::EditingFixture f;
        f.openDiary();
        QComboBox* sizes = f.m().Combo2;
        fillSizeList(sizes);
        sizes->setEnabled(true);
        f.setText(QStringLiteral("abc"));
        f.select(0, 3);
        f.text().setSelFontSize(12);
        // Focus starts in the editor, so moving focus to the size list and back works as it does
        // for a user leaving the list.
        f.focusEditor();

        // Typed and left: nothing. Typed and Enter, even naming a size of the list: nothing.
        sizes->setFocus();
        QTRY_VERIFY(sizes->hasFocus());
        sizes->lineEdit()->selectAll();
        // Typing 13 and then moving focus back to the editor must not apply any size.
        QTest::keyClicks(sizes, QStringLiteral("13"));
        f.text().setFocus();
        QTRY_VERIFY(f.text().hasFocus());
        QCOMPARE(f.text().SelFontSize(), 12.0);
        sizes->setFocus();
        sizes->lineEdit()->selectAll();
        QTest::keyClicks(sizes, QStringLiteral("14"));
        // Even Enter on a typed 14, a size that is in the list, applies nothing. The count stays
        // at the 16 sizes from fillSizeList.
        QTest::keyClick(sizes, Qt::Key_Return);
        QCOMPARE(f.text().SelFontSize(), 12.0);
        QCOMPARE(sizes->count(), 16);  // nothing typed joins the list

        // The arrow key steps through the list: a choice.
        sizes->setCurrentIndex(sizes->findText(QStringLiteral("12")));
        QTest::keyClick(sizes, Qt::Key_Down);
        QCOMPARE(sizes->currentText(), QStringLiteral("14"));
        QCOMPARE(f.text().SelFontSize(), 14.0);
    }

    void fontList_choiceFromTheListApplies()
    {
        test::EditingFixture f;
        f.openDiary();
        QComboBox* fonts = f.m().Combo1;
        fonts->addItems(
            {QStringLiteral("Liberation Mono"), QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Serif")});
        fonts->setEnabled(true);
        f.setText(QStringLiteral("abc"));
        f.select(0, 3);
        f.focusEditor();
        fonts->setFocus();
        QTRY_VERIFY(fonts->hasFocus());
        // Starting from the first font, Down moves to "Liberation Sans", and that is applied to
        // the selection.
        fonts->setCurrentIndex(0);
        QTest::keyClick(fonts, Qt::Key_Down);
        QCOMPARE(f.text().SelFontName(), QStringLiteral("Liberation Sans"));
    }

    void formatMenu_opensTheParagraphDialogsModally()
    {
        test::EditingFixture f;
        f.openDiary();
        // Format menu items 2 and 3 open the paragraph and tabs dialogs, recorded in that order
        // with their form names and titles.
        f.window->format.mnuFormatItem_Click(2);
        f.window->format.mnuFormatItem_Click(3);
        QCOMPARE(f.ui.calls().size(), 2);
        QCOMPARE(f.ui.calls()[0].text, QStringLiteral("frmPara"));
        QCOMPARE(f.ui.calls()[0].title, QStringLiteral("Paragraph"));
        QCOMPARE(f.ui.calls()[1].text, QStringLiteral("frmTabs"));
        QCOMPARE(f.ui.calls()[1].title, QStringLiteral("Tabs"));
    }
};

QTEST_MAIN(tst_formatbar)
#include "tst_formatbar.moc"
