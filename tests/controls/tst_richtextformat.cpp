// The Sel… attributes of the rich text control (uniform, mixed, written), indents and tab
// stops in twips through TextRTF, the colour values, and page rendering for printing.
#include "TestEnv.h"
#include "controls/RichTextBox.h"
#include "editor/richtext/OleColor.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

using namespace velk;

namespace {

// Sets the start before the length, so the selection runs from start for length characters; a
// length of 0 leaves only a caret at start, which the tests use to read or write the format at one
// point.
void select(RichTextBox& box, int start, int length)
{
    box.setSelStart(start);
    box.setSelLength(length);
}

// "plain BOLD ital" with BOLD bold, 14-point Liberation Serif and red, ital italic and
// underlined; the rest 10-point Liberation Sans.
void fillCharSample(RichTextBox& box)
{
    // Character positions in the sample are plain 0–4, a space at 5, BOLD 6–9, a space at 10 and
    // ital 11–14; the data rows below select ranges by these numbers.
    box.setBaseFont(QFont(QStringLiteral("Liberation Sans"), 10));
    box.setText(QStringLiteral("plain BOLD ital"));
    select(box, 6, 4);
    box.setSelBold(1);
    box.setSelFontName(QStringLiteral("Liberation Serif"));
    box.setSelFontSize(14);
    // Colour values here have red in the low byte, so 0x0000FF is the red the oleColors rows
    // confirm.
    box.setSelColor(0x0000FF);
    select(box, 11, 4);
    // Any non-zero write turns the attribute on: the -1 for italic and the 5 for underline both
    // read back as -1 in the uniform rows.
    box.setSelItalic(-1);
    box.setSelUnderline(5);
}

// Three paragraphs: left, centered with a bullet, right with indents and two tab stops.
void fillParagraphSample(RichTextBox& box)
{
    // Positions are left 0–3, a newline at 4, center 5–10, a newline at 11 and right 12–16, 17
    // characters in all.
    box.setText(QStringLiteral("left\ncenter\nright"));
    select(box, 5, 0);
    // Alignment 2 is read back as centered and 1 as right; the caret at 5 sits in the second
    // paragraph, so only that paragraph changes.
    box.setSelAlignment(2);
    box.setSelBullet(1);
    select(box, 12, 0);
    box.setSelAlignment(1);
    // Values are twips: 720 is half an inch and the tab stops at 1440 and 2880 are one and two
    // inches.
    box.setSelIndent(720);
    box.setSelHangingIndent(360);
    box.setSelRightIndent(1440);
    box.setSelTabCount(2);
    box.setSelTabs(0, 1440);
    box.setSelTabs(1, 2880);
}

// Builds a white letter-size page: at 150 dpi the image is 1275 by 1650 pixels, and the dots per
// metre, for example 150 / 0.0254 rounded to 5906, give a painter on it the same dpi.
QImage page(int dpi)
{
    QImage image(int(8.5 * dpi), 11 * dpi, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    return image;
}

// Returns true at the first pixel darker than mid grey, so a blank page scans every row before it
// returns false.
bool hasInk(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(line[x]) < 128)
                return true;
        }
    }
    return false;
}

}  // namespace

// Each slot builds its own RichTextBox, so no state carries from one test to the next.
class tst_richtextformat : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { test::enterTestMode(); }

    void charAttributes_readUniformOrMixed_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("bold");
        QTest::addColumn<int>("italic");
        QTest::addColumn<int>("underline");
        QTest::addColumn<QString>("font");
        QTest::addColumn<double>("size");
        QTest::addColumn<int>("color");

        // Unformatted text reads back the application palette's Text colour, converted to the same
        // colour numbering SelColor uses.
        const int black = oleFromColor(QApplication::palette().color(QPalette::Text));
        const QString sans = QStringLiteral("Liberation Sans");
        const QString serif = QStringLiteral("Liberation Serif");
        QTest::newRow("plain") << 0 << 5 << 0 << 0 << 0 << sans << 10.0 << black;
        QTest::newRow("bold word") << 6 << 4 << -1 << 0 << 0 << serif << 14.0 << 0x0000FF;
        QTest::newRow("italic underlined") << 11 << 4 << 0 << -1 << -1 << sans << 10.0 << black;
        // The range 3–7 covers "in BO", half plain and half bold, so every attribute reads as its
        // mixed value, with an empty font name.
        QTest::newRow("plain and bold") << 3 << 5 << Mixed << 0 << 0 << QString() << MixedSize << Mixed;
        QTest::newRow("bold and italic") << 8 << 5 << Mixed << Mixed << Mixed << QString() << MixedSize << Mixed;
        // A caret with no selection reads the format of the character before it, here the bold D
        // at 9.
        QTest::newRow("caret after bold") << 10 << 0 << -1 << 0 << 0 << serif << 14.0 << 0x0000FF;
        QTest::newRow("caret in plain") << 2 << 0 << 0 << 0 << 0 << sans << 10.0 << black;
    }

    void charAttributes_readUniformOrMixed()
    {
        QFETCH(int, start);
        QFETCH(int, length);
        RichTextBox box;
        fillCharSample(box);
        select(box, start, length);
        QTEST(box.SelBold(), "bold");
        QTEST(box.SelItalic(), "italic");
        QTEST(box.SelUnderline(), "underline");
        QTEST(box.SelFontName(), "font");
        QTEST(box.SelFontSize(), "size");
        QTEST(int(box.SelColor()), "color");
    }

    // Writing while the selection is mixed must not make it uniform: toggling a mixed bold,
    // writing Mixed as a colour, adding 1 to MixedSize or writing back the empty mixed font name
    // all leave the range mixed and the plain word untouched.
    void charAttributes_mixedWriteLeavesTheSelection()
    {
        RichTextBox box;
        fillCharSample(box);
        select(box, 3, 5);
        box.setSelBold(toggled(box.SelBold()));
        box.setSelColor(Mixed);
        box.setSelFontSize(box.SelFontSize() + 1);
        box.setSelFontName(box.SelFontName());
        QCOMPARE(box.SelBold(), Mixed);
        QCOMPARE(box.SelColor(), Mixed);
        QCOMPARE(box.SelFontSize(), MixedSize);
        select(box, 0, 5);
        QCOMPARE(box.SelBold(), 0);
        QCOMPARE(box.SelFontSize(), 10.0);
        QCOMPARE(toggled(-1), 0);
        QCOMPARE(toggled(0), 1);
    }

    void charAttributes_atTheCaret_formatWhatIsTypedNext()
    {
        RichTextBox box;
        box.setBaseFont(QFont(QStringLiteral("Liberation Sans"), 10));
        box.setText(QStringLiteral("ab"));
        box.setSelStart(2);
        // With no selection the writes set the typing format, which reads back at once and applies
        // to the keys clicked next.
        box.setSelBold(1);
        box.setSelFontSize(10.5);
        box.setSelColor(0x00FF00);
        QCOMPARE(box.SelBold(), -1);
        QCOMPARE(box.SelFontSize(), 10.5);
        QTest::keyClicks(&box, QStringLiteral("cd"));
        // The typed "cd" sits at 2–3 and carries the caret format, including the fractional 10.5
        // points, while "ab" stays plain.
        select(box, 2, 2);
        QCOMPARE(box.SelBold(), -1);
        QCOMPARE(box.SelFontSize(), 10.5);
        QCOMPARE(box.SelColor(), 0x00FF00);
        select(box, 0, 2);
        QCOMPARE(box.SelBold(), 0);
    }

    void emptyEntry_keepsTheTypingFormatWhenTheCaretIsPlacedAgain()
    {
        // Loading a date without entry: empty text, the default font at the caret, then
        // the caret is placed at the start or end, which is the same place.
        RichTextBox box;
        box.setTextRTF(QString());
        box.setSelFontName(QStringLiteral("Liberation Mono"));
        box.setSelFontSize(12);
        box.setSelItalic(1);
        // The text is empty, so this places the caret where it already is; the typing format set
        // just above must survive it.
        box.setSelStart(int(box.Text().size()));
        QTest::keyClicks(&box, QStringLiteral("x"));
        select(box, 0, 1);
        QCOMPARE(box.SelFontName(), QStringLiteral("Liberation Mono"));
        QCOMPARE(box.SelFontSize(), 12.0);
        QCOMPARE(box.SelItalic(), -1);
    }

    void baseFont_isTheFormatOfUnformattedText()
    {
        RichTextBox box;
        QFont font(QStringLiteral("Liberation Serif"), 16);
        font.setBold(true);
        font.setUnderline(true);
        // The base font's bold and underline count as formatting of unformatted text and read back
        // as -1.
        box.setBaseFont(font);
        box.setText(QStringLiteral("text"));
        select(box, 0, 4);
        QCOMPARE(box.SelFontName(), QStringLiteral("Liberation Serif"));
        QCOMPARE(box.SelFontSize(), 16.0);
        QCOMPARE(box.SelBold(), -1);
        QCOMPARE(box.SelUnderline(), -1);
        QCOMPARE(box.baseFont().pointSize(), 16);
    }

    void paragraphAttributes_readUniformOrMixed_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("bullet");
        QTest::addColumn<int>("indent");
        QTest::addColumn<int>("hanging");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("tabCount");
        QTest::addColumn<int>("tab1");

        // Tab index 1 reads Mixed whenever a paragraph has fewer than two stops, as in the
        // paragraphs without tabs.
        QTest::newRow("left") << 1 << 2 << 0 << 0 << 0 << 0 << 0 << 0 << Mixed;
        QTest::newRow("center bullet") << 6 << 0 << 2 << -1 << 0 << 0 << 0 << 0 << Mixed;
        QTest::newRow("right indented") << 13 << 3 << 1 << 0 << 720 << 360 << 1440 << 2 << 2880;
        // The range 2–6 spans "ft", the newline and "ce", so alignment and bullet differ, while
        // indents and tab counts are 0 in both paragraphs and read uniform.
        QTest::newRow("left and center") << 2 << 5 << Mixed << Mixed << 0 << 0 << 0 << 0 << Mixed;
        QTest::newRow("all three") << 0 << 17 << Mixed << Mixed << Mixed << Mixed << Mixed << Mixed << Mixed;
        // The range 0–4 ends at position 5, the start of the centered paragraph, which therefore
        // does not count; only the first paragraph is read.
        QTest::newRow("up to the start of the next") << 0 << 5 << 0 << 0 << 0 << 0 << 0 << 0 << Mixed;
    }

    void paragraphAttributes_readUniformOrMixed()
    {
        QFETCH(int, start);
        QFETCH(int, length);
        RichTextBox box;
        fillParagraphSample(box);
        select(box, start, length);
        QTEST(box.SelAlignment(), "alignment");
        QTEST(box.SelBullet(), "bullet");
        QTEST(box.SelIndent(), "indent");
        QTEST(box.SelHangingIndent(), "hanging");
        QTEST(box.SelRightIndent(), "right");
        QTEST(box.SelTabCount(), "tabCount");
        QTEST(box.SelTabs(1), "tab1");
    }

    void indents_haveTheRichEditMeaning()
    {
        RichTextBox box;
        box.setText(QStringLiteral("paragraph"));
        box.setSelIndent(720);
        box.setSelHangingIndent(360);
        box.setSelRightIndent(100);
        // The block format holds pixels at 15 twips each, so 1080 twips become 72 and -360 become
        // -24.
        const QTextBlockFormat format = box.document()->firstBlock().blockFormat();
        // First line at 720 twips, the following ones 360 further in: RTF \li1080 \fi-360.
        QCOMPARE(format.leftMargin(), 72.0);
        QCOMPARE(format.textIndent(), -24.0);
        QCOMPARE(format.rightMargin(), 100 / 15.0);

        // Moving the first line keeps the following lines' hang.
        box.setSelIndent(1440);
        QCOMPARE(box.SelHangingIndent(), 360);
        // The new left margin is (1440 + 360) / 15 = 120, so the hang of 360 twips is kept under
        // the moved first line.
        QCOMPARE(box.document()->firstBlock().blockFormat().leftMargin(), 120.0);
        // A first-line indent (following lines left of the first) is fine...
        box.setSelHangingIndent(-1440);
        QCOMPARE(box.SelHangingIndent(), -1440);
        // ...a line left of the page edge is not, nor arithmetic on the mixed value.
        box.setSelHangingIndent(-1441);
        box.setSelIndent(-720);
        box.setSelRightIndent(Mixed - 720);
        // Hanging by 1441 would put later lines at 1440 - 1441 = -1 twip, so that write and the
        // negative indent are dropped and the earlier values read back.
        QCOMPARE(box.SelHangingIndent(), -1440);
        QCOMPARE(box.SelIndent(), 1440);
        QCOMPARE(box.SelRightIndent(), 100);
    }

    void bullets_setClearAndKeepTheIndents()
    {
        RichTextBox box;
        fillParagraphSample(box);
        // Selecting all 17 characters covers all three paragraphs, including the one that already
        // had a bullet.
        select(box, 0, 17);
        box.setSelBullet(1);
        QCOMPARE(box.SelBullet(), -1);
        box.setSelBullet(0);
        QCOMPARE(box.SelBullet(), 0);
        select(box, 13, 0);
        QCOMPARE(box.SelIndent(), 720);
        QCOMPARE(box.SelHangingIndent(), 360);
        // Clearing leaves no list indent level on any block, while the third paragraph keeps its
        // own indents of 720 and 360 twips.
        for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next())
            QCOMPARE(block.blockFormat().indent(), 0);
        // Mixed is not a bullet value and is ignored, so the cleared state stays.
        box.setSelBullet(Mixed);
        QCOMPARE(box.SelBullet(), 0);
    }

    // A long selection is bulleted in lists of a bounded length (Qt revisits every item
    // of a list for each one added), each paragraph with its bullet, and cleared again.
    void bullets_longSelection_spreadOverShortLists()
    {
        RichTextBox box;
        QStringList lines;
        for (int i = 0; i < 300; ++i)
            lines << QStringLiteral("line %1").arg(i);
        box.setPlainText(lines.join(QLatin1Char('\n')));
        // The selection covers all 300 lines, and setting the bullet must put each block in a list
        // of at most 64 items.
        select(box, 0, int(box.Text().size()));
        box.setSelBullet(1);
        QCOMPARE(box.SelBullet(), -1);
        int bulleted = 0;
        for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
            QVERIFY(block.textList());
            QVERIFY(block.textList()->count() <= 64);
            ++bulleted;
        }
        QCOMPARE(bulleted, 300);
        box.setSelBullet(0);
        QCOMPARE(box.SelBullet(), 0);
        for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next())
            QVERIFY(!block.textList());
    }

    void alignment_writesEachValueAndIgnoresOthers()
    {
        RichTextBox box;
        box.setText(QStringLiteral("a\nb"));
        select(box, 0, 3);
        // Each value written is read straight back; the loop ends on 0, so the two ignored writes
        // after it must leave 0.
        for (int alignment : {2, 1, 0}) {
            box.setSelAlignment(alignment);
            QCOMPARE(box.SelAlignment(), alignment);
        }
        box.setSelAlignment(Mixed);
        box.setSelAlignment(3);
        QCOMPARE(box.SelAlignment(), 0);
        // Justified text read from an entry counts as left.
        QTextCursor cursor(box.document());
        QTextBlockFormat justify;
        justify.setAlignment(Qt::AlignJustify);
        cursor.mergeBlockFormat(justify);
        box.setSelStart(0);
        QCOMPARE(box.SelAlignment(), 0);
    }

    void tabs_countAndStops()
    {
        RichTextBox box;
        box.setText(QStringLiteral("a\tb\tc"));
        // Raising the count on a paragraph with no stops fills in stops every 720 twips: 720, 1440
        // and 2160.
        box.setSelTabCount(3);
        QCOMPARE(box.SelTabCount(), 3);
        QCOMPARE(box.SelTabs(0), 720);
        QCOMPARE(box.SelTabs(2), 2160);
        // Lowering the count drops the last stop, so index 2 then reads Mixed.
        box.setSelTabCount(2);
        QCOMPARE(box.SelTabCount(), 2);
        QCOMPARE(box.SelTabs(1), 1440);
        QCOMPARE(box.SelTabs(2), Mixed);
        box.setSelTabs(5, 100);  // no such stop
        // Mixed as a count is ignored, while 0 removes every stop.
        box.setSelTabCount(Mixed);
        QCOMPARE(box.SelTabCount(), 2);
        box.setSelTabCount(0);
        QCOMPARE(box.SelTabCount(), 0);
    }

    void tabs_theTabsDialogSequenceGivesTheListedStops()
    {
        // OK of the tabs dialog: the count first, then each stop that differs, in list order.
        RichTextBox box;
        box.setText(QStringLiteral("col1\tcol2\tcol3"));
        box.setSelTabCount(1);
        box.setSelTabs(0, 360);
        const QList<int> listed{2880, 5760, 7200};
        box.setSelTabCount(int(listed.size()));
        // Only the stops that differ are written, so each result must not depend on every index
        // being written.
        for (int i = 0; i < listed.size(); ++i) {
            if (box.SelTabs(i) != listed.at(i))
                box.setSelTabs(i, listed.at(i));
        }
        for (int i = 0; i < listed.size(); ++i)
            QCOMPARE(box.SelTabs(i), listed.at(i));
    }

    void paragraphFormat_survivesTextRTF()
    {
        RichTextBox box;
        fillParagraphSample(box);
        const QString rtf = box.TextRTF();
        // First line at 720 twips, the following lines 360 further in.
        for (const char* word : {"li1080", "fi-360", "ri1440", "tx1440", "tx2880", "qr", "qc"}) {
            // The pattern matches one backslash, the word and no digit after it, so li1080 cannot
            // match inside a larger number such as li10800.
            const QRegularExpression control(QStringLiteral("\\\\%1(?![0-9])").arg(QLatin1String(word)));
            QVERIFY2(rtf.contains(control), word);
        }

        RichTextBox copy;
        copy.setTextRTF(rtf);
        QCOMPARE(copy.Text(), QStringLiteral("left\ncenter\nright"));
        // Position 6 is in the centered paragraph and 13 in the right-aligned one of the reloaded
        // text.
        select(copy, 6, 0);
        QCOMPARE(copy.SelAlignment(), 2);
        QCOMPARE(copy.SelBullet(), -1);
        select(copy, 13, 0);
        QCOMPARE(copy.SelAlignment(), 1);
        QCOMPARE(copy.SelIndent(), 720);
        QCOMPARE(copy.SelHangingIndent(), 360);
        QCOMPARE(copy.SelRightIndent(), 1440);
        QCOMPARE(copy.SelTabCount(), 2);
        QCOMPARE(copy.SelTabs(0), 1440);
        QCOMPARE(copy.SelTabs(1), 2880);
        // Writing the reloaded text gives the very same RTF, so nothing is lost or added on a
        // round trip.
        QCOMPARE(copy.TextRTF(), rtf);
    }

    void selRTF_insertsAtTheCaret()
    {
        RichTextBox source;
        fillCharSample(source);
        select(source, 6, 4);
        // Takes the selected BOLD with its bold and red format as RTF.
        const QString bold = source.SelRTF();

        RichTextBox box;
        box.setText(QStringLiteral("A  Z"));
        box.setSelStart(2);
        // "A  Z" has two spaces, and the fragment goes between them at 2, giving "A BOLD Z" with
        // the caret after the inserted text at 6.
        box.setSelRTF(bold);
        QCOMPARE(box.Text(), QStringLiteral("A BOLD Z"));
        QCOMPARE(box.SelStart(), 6);
        select(box, 2, 4);
        QCOMPARE(box.SelBold(), -1);
        QCOMPARE(box.SelColor(), 0x0000FF);
    }

    void oleColors_data()
    {
        QTest::addColumn<int>("ole");
        QTest::addColumn<QColor>("color");
        QTest::newRow("red") << 0x0000FF << QColor(255, 0, 0);
        QTest::newRow("blue") << 0xFF0000 << QColor(0, 0, 255);
        // The low byte is red, so 0x336699 gives red 0x99, green 0x66 and blue 0x33.
        QTest::newRow("mixed") << 0x336699 << QColor(0x99, 0x66, 0x33);
        // Values with the top bit set map to palette roles, here Base and Text; the cast turns the
        // unsigned value into the negative int the functions take.
        QTest::newRow("window") << int(0x80000005u) << QApplication::palette().color(QPalette::Base);
        QTest::newRow("window text") << int(0x80000008u) << QApplication::palette().color(QPalette::Text);
    }

    void oleColors()
    {
        QFETCH(int, ole);
        QFETCH(QColor, color);
        QCOMPARE(colorFromOle(ole), color);
        // Only plain colour values must convert back to the same number; palette values are
        // checked one way.
        if (!isOleSystemColor(ole))
            QCOMPARE(oleFromColor(color), ole);
    }

    void backColorAndRightMargin()
    {
        RichTextBox box;
        // 0x00FFFF has full red and green, which is yellow.
        box.setBackColor(0x00FFFF);
        QCOMPARE(box.palette().color(QPalette::Base), QColor(Qt::yellow));
        box.setBackColor(qint32(0x80000005u));
        // A palette value is kept as given while the widget's Base follows the application
        // palette.
        QCOMPARE(box.BackColor(), qint32(0x80000005u));
        QCOMPARE(box.palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));

        // 2880 twips are two inches, so lines wrap at a fixed width of twice the screen's
        // horizontal dpi; 0 returns to wrapping at the widget width.
        box.setRightMargin(2880);
        QCOMPARE(box.lineWrapMode(), QTextEdit::FixedPixelWidth);
        QCOMPARE(box.lineWrapColumnOrWidth(), 2 * box.logicalDpiX());
        box.setRightMargin(0);
        QCOMPARE(box.lineWrapMode(), QTextEdit::WidgetWidth);
    }

    void formatRange_pageByPageCoversEveryCharacterOnce()
    {
        RichTextBox box;
        QStringList paragraphs;
        for (int i = 0; i < 300; ++i)
            paragraphs << QStringLiteral("Paragraph %1 ").arg(i) + QStringLiteral("word ").repeated(i % 40);
        box.setText(paragraphs.join(QLatin1Char('\n')));
        select(box, 0, 40);
        box.setSelFontSize(30);
        const int length = int(box.Text().size());

        QImage image = page(150);
        // The rectangle is in twips: 1800 and 1440 are left and top margins of 1.25 and 1 inch.
        const QRect layout(1800, 1440, 9000, 12960);  // 6.25 x 9 inches inside the margins
        int from = 0;
        int pages = 0;
        QList<int> breaks;
        while (from < length) {
            image.fill(Qt::white);
            QPainter painter(&image);
            // Each call lays out from the given position and returns where the next page starts,
            // which becomes the next start.
            const int next = box.formatRange(painter, layout, from);
            painter.end();
            QVERIFY2(next > from, "every page takes something");
            QVERIFY(hasInk(image));
            // Lines are never split across pages: a page ends at a line start.
            QTextCursor atBreak(box.document());
            // The position is clamped to the text length before the cursor is placed.
            atBreak.setPosition(std::min(next, length));
            // A break is accepted at the end, at a paragraph start or after a space, where
            // wrapping splits a paragraph between words.
            QVERIFY(next == length || atBreak.atBlockStart() || box.Text().at(next - 1) == QLatin1Char(' '));
            breaks << next;
            from = next;
            ++pages;
            // Stops the loop with a failure if the pages never reach the end.
            QVERIFY(pages < 200);
        }
        QCOMPARE(from, length);
        QVERIFY2(pages > 5, qPrintable(QString::number(pages)));

        // Measuring without drawing gives the same pages.
        from = 0;
        for (int expected : breaks) {
            QPainter painter(&image);
            // The same starts must give back the breaks recorded while drawing.
            from = box.formatRange(painter, layout, from, -1, false);
            QCOMPARE(from, expected);
        }
        box.releaseFormatRange();
    }

    void formatRange_lineTallerThanThePageStillMoves()
    {
        RichTextBox box;
        box.setText(QStringLiteral("huge\nsmall"));
        select(box, 0, 4);
        // The first paragraph alone is taller than the one-inch layout.
        box.setSelFontSize(200);  // a line of 200 points on a page one inch (72 points) high
        QImage image = page(96);
        QPainter painter(&image);
        const QRect layout(0, 0, 14400, 1440);
        const int next = box.formatRange(painter, layout, 0);
        // The oversized line still counts as the page, so the next page starts after "huge" and
        // its newline at 5, and the second call reaches the end at 10.
        QCOMPARE(next, 5);
        QCOMPARE(box.formatRange(painter, layout, next), 10);
    }

    void formatRange_followsEditsAndTheEndOfTheRange()
    {
        RichTextBox box;
        box.setText(QStringLiteral("one\ntwo"));
        QImage image = page(96);
        QPainter painter(&image);
        const QRect layout(0, 0, 7200, 7200);
        // "one\ntwo" has 7 characters, so one page covers it all.
        QCOMPARE(box.formatRange(painter, layout, 0), 7);
        box.setSelStart(7);
        box.setSelText(QStringLiteral("\nthree"));
        // After the insertion the text is 13 characters long, and layout must follow the edit
        // rather than reuse the earlier result.
        QCOMPARE(box.formatRange(painter, layout, 0), 13);
        // A start of 4 and an end of 7 stop the page at 7 even though "three" follows.
        QCOMPARE(box.formatRange(painter, layout, 4, 7), 7);
    }
};

// Creates the application object the widgets need and runs every private slot as a test.
QTEST_MAIN(tst_richtextformat)
#include "tst_richtextformat.moc"
