// The rich text control as the program drives it: text and positions, Find with its
// range rules, undo after a load, the clipboard filter, drops and the events.
#include "TestEnv.h"
#include "controls/RichTextBox.h"
#include "editor/rtf/Rtf.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

using namespace velk;

namespace {

// Selects [start, start + length) the way the program does.
void select(RichTextBox& box, int start, int length)
{
    // setSelLength counts from the current start, so the start is set first; setting the length
    // first would measure it from wherever the caret was.
    box.setSelStart(start);
    box.setSelLength(length);
}

// Find Next of the Edit menu: one past the end of the selection, then from the start.
int findNext(RichTextBox& box, const QString& text, int options = 0)
{
    // Starting one past the selection's end means a match overlapping the current one is skipped.
    // In "aaaa" with nothing selected at 0, the start is 1 and "aa" is found at 1; with 1..3
    // selected the start is 4, nothing is found there, and the search wraps to 0.
    const int found = box.Find(text, box.SelStart() + box.SelLength() + 1, -1, options);
    // Find leaves the selection alone when it fails (see find), so the wrapped search runs from an
    // unchanged state.
    return found >= 0 ? found : box.Find(text, 0, -1, options);
}

// A real 4×4 red PNG as a data URL gives the pasted HTML an image that can load, so the paste test
// shows images are dropped rather than merely unloadable.
QString pngDataUrl()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

}  // namespace

// Each slot builds its own RichTextBox. The slots that use the clipboard set it themselves before
// reading it, because the application's clipboard is shared between slots.
class tst_richtextbox : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { test::enterTestMode(); }

    void text_paragraphEndsAndLineBreaksAreOneCharacterEach()
    {
        RichTextBox box;
        // "\r\n" and "\n" both become a single paragraph end and read back as "\n", giving three
        // blocks.
        box.setText(QStringLiteral("ab\r\ncd\nef"));
        QCOMPARE(box.Text(), QStringLiteral("ab\ncd\nef"));
        QCOMPARE(box.document()->blockCount(), 3);

        // A line break inside a paragraph is one character too.
        QTextCursor cursor(box.document());
        // Position 4 in "ab\ncd" lies between c and d. The inserted line separator also reads as
        // "\n", so the text grows to 9 characters.
        cursor.setPosition(4);
        cursor.insertText(QString(QChar::LineSeparator));
        QCOMPARE(box.Text(), QStringLiteral("ab\nc\nd\nef"));

        // Positions 3..6 are c, the line break, d and the paragraph end. Each counts as one
        // character, so a length of 4 reaches exactly to the start of "ef" at 7.
        select(box, 3, 4);
        QCOMPARE(box.SelText(), QStringLiteral("c\nd\n"));
        select(box, 7, 2);
        QCOMPARE(box.SelText(), QStringLiteral("ef"));
        QCOMPARE(box.SelStart(), 7);
        QCOMPARE(box.SelLength(), 2);
    }

    // An entry with tables reads, selects and finds in the positions of the stored
    // entry's plain text: a line per row, tabs between cells.
    void tables_positionsAreThoseOfTheStoredText()
    {
        RichTextBox box;
        // The first row declares three cell edges but fills only two cells. The expected text
        // still has one tab per filled cell: ab\tcd, then e\tf\tg, then hi.
        const QString rtf = QStringLiteral(
            "{\\rtf1\\ansi\\trowd\\cellx900\\cellx1800\\cellx2700\\intbl ab\\cell cd\\cell\\row"
            "\\trowd\\cellx900\\cellx1800\\cellx2700\\intbl e\\cell f\\cell g\\cell\\row\\pard hi}");
        box.setTextRTF(rtf);
        const QString text = QStringLiteral("ab\tcd\ne\tf\tg\nhi");
        QCOMPARE(box.Text(), text);
        // The stored entry's plain text and the control's Text() must agree, so positions saved
        // against one are valid in the other.
        QCOMPARE(rtf::plainText(rtf), text);
        // Every start and every length within the 14-character text is tried, so every combination
        // of cell, row and paragraph boundary is crossed.
        for (int start = 0; start <= text.size(); ++start) {
            box.setSelStart(start);
            QCOMPARE(box.SelStart(), start);
            for (int length = 0; start + length <= text.size(); ++length) {
                box.setSelStart(start);
                box.setSelLength(length);
                // A selection across cells takes whole cells (or the whole table), as
                // the editor selects them; within a cell or outside the table it is exact.
                const QString wanted = text.mid(start, length);
                // Spans touching a tab or newline may be widened to whole cells or the whole
                // table. Only plain spans must keep exactly the start and length that were asked
                // for.
                if (!wanted.contains(u'\t') && !wanted.contains(u'\n')) {
                    QCOMPARE(box.SelStart(), start);
                    QCOMPARE(box.SelLength(), length);
                }
                // Whatever the control widened the selection to, SelText must still be the
                // matching slice of Text().
                QCOMPARE(box.SelText(), text.mid(box.SelStart(), box.SelLength()));
            }
        }
        // In the text, g sits at 10 (a0 b1 \t2 c3 d4 \n5 e6 \t7 f8 \t9 g10) and hi at 12. Find
        // also selects what it found.
        QCOMPARE(box.Find(QStringLiteral("g"), 0), 10);
        QCOMPARE(box.textCursor().selectedText(), QStringLiteral("g"));
        QCOMPARE(box.Find(QStringLiteral("hi"), 0), 12);
        QCOMPARE(box.textCursor().selectedText(), QStringLiteral("hi"));
        QCOMPARE(box.Find(QStringLiteral("ab"), 0), 0);
        QCOMPARE(box.textCursor().selectedText(), QStringLiteral("ab"));
    }

    // Typing in a cell stays in the cell, and what is saved reads the same text.
    void tables_typingInACellKeepsTheTable()
    {
        RichTextBox box;
        box.setTextRTF(
            QStringLiteral("{\\rtf1\\ansi\\trowd\\cellx900\\cellx1800\\intbl ab\\cell cd\\cell\\row\\pard z}"));
        // Text is "ab\tcd\nz", so position 4 is inside the second cell.
        box.setSelStart(4);  // between c and d
        QVERIFY(box.textCursor().currentTable());
        QTest::keyClicks(&box, QStringLiteral("XY"));
        QTest::keyClick(&box, Qt::Key_Return);
        QTest::keyClicks(&box, QStringLiteral("W"));
        // Return inside a cell starts a new paragraph in the same cell rather than a new row or
        // leaving the table. The caret ends after W at 8 (a0 b1 \t2 c3 X4 Y5 \n6 W7).
        QCOMPARE(box.Text(), QStringLiteral("ab\tcXY\nWd\nz"));
        QCOMPARE(box.SelStart(), 8);
        QVERIFY(box.textCursor().currentTable());
        QCOMPARE(box.textCursor().currentTable()->columns(), 2);
        // Saving, reloading and saving again must give identical RTF, so repeated saves do not
        // drift.
        const QString saved = box.TextRTF();
        QCOMPARE(rtf::plainText(saved), box.Text());
        RichTextBox again;
        again.setTextRTF(saved);
        QCOMPARE(again.Text(), box.Text());
        QCOMPARE(again.TextRTF(), saved);
    }

    // Printing page by page: a table row that does not fit on a page starts the next
    // one whole, and the pages are counted in the positions of Text().
    void tables_pagesEndBetweenRows()
    {
        RichTextBox box;
        // Each row's second cell holds two paragraphs, "two" and "lines", which makes every row
        // taller than one line. Forty of them cannot fit on one page.
        QString rtf = QStringLiteral("{\\rtf1\\ansi before\\par ");
        for (int i = 0; i < 40; ++i)
            rtf += QStringLiteral("\\trowd\\cellx2000\\cellx4000\\intbl row%1\\cell two\\par lines\\cell\\row").arg(i);
        rtf += QStringLiteral("\\pard end}");
        box.setTextRTF(rtf);
        const QString text = box.Text();
        QImage page(600, 400, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        // The layout area, 7200 by 4320 units, is what one page may hold.
        const QRect layout(0, 0, 1440 * 5, 1440 * 3);
        int start = 0;
        int pages = 0;
        // The cap of 100 pages stops the loop if formatRange ever stops advancing.
        while (start < text.size() && pages < 100) {
            // formatRange returns the Text() position of the first character it did not fit; -1 as
            // the end means up to the end of the text.
            const int next = box.formatRange(painter, layout, start, -1, true);
            QVERIFY(next > start);
            if (next < text.size()) {
                // A page that ends early must end just after a "\n", and the next must start at a
                // row's first cell or at the closing paragraph, never partway through a row.
                QCOMPARE(text.at(next - 1), QLatin1Char('\n'));
                QVERIFY2(text.mid(next).startsWith(QLatin1String("row")) || text.mid(next) == QLatin1String("end"),
                         qPrintable(text.mid(next, 12)));
            }
            start = next;
            ++pages;
        }
        // The last call must land exactly on the text's end, so nothing is skipped or printed
        // twice.
        QCOMPARE(start, int(text.size()));
        QVERIFY(pages > 2);
    }

    void setText_emptyEmptiesTheControl()
    {
        RichTextBox box;
        box.setText(QStringLiteral("one\ntwo"));
        // An emptied document still holds one empty block, and the caret returns to 0.
        box.setText(QString());
        QVERIFY(box.Text().isEmpty());
        QCOMPARE(box.document()->blockCount(), 1);
        QCOMPARE(box.SelStart(), 0);
    }

    void selection_positionsAreClampedToTheText()
    {
        RichTextBox box;
        box.setText(QStringLiteral("abc\ndef"));
        // "abc\ndef" has 7 characters, so 100 clamps to 7 and -5 clamps to 0. A length of 100 from
        // 5 clamps to the 2 characters left.
        box.setSelStart(100);
        QCOMPARE(box.SelStart(), 7);
        box.setSelStart(-5);
        QCOMPARE(box.SelStart(), 0);
        select(box, 5, 100);
        QCOMPARE(box.SelLength(), 2);
        QCOMPARE(box.SelText(), QStringLiteral("ef"));
    }

    void setSelText_replacesSelectionAndLeavesCaretAfter()
    {
        RichTextBox box;
        box.setText(QStringLiteral("first line\nhello world"));
        // "world" starts at 17 ("first line\n" is 11 characters, "hello " 6 more).
        select(box, 17, 5);
        box.setSelText(QStringLiteral("there\nnext"));
        QCOMPARE(box.Text(), QStringLiteral("first line\nhello there\nnext"));
        // 17 plus the 10 inserted characters of "there\nnext" puts the caret at 27, with nothing
        // selected.
        QCOMPARE(box.SelStart(), 27);
        QCOMPARE(box.SelLength(), 0);
    }

    void setSelText_takesTheFormatOfTheReplacedText()
    {
        RichTextBox box;
        box.setText(QStringLiteral("a cat here"));
        select(box, 2, 3);
        // SelBold reads -1 for bold and 0 for not bold, as formatting_isOneUndoStep shows.
        box.setSelBold(1);
        select(box, 2, 3);
        box.setSelText(QStringLiteral("dog"));
        select(box, 2, 3);
        QCOMPARE(box.SelText(), QStringLiteral("dog"));
        // The new word "dog" took the bold of the "cat" it replaced.
        QCOMPARE(box.SelBold(), -1);
    }

    void find_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("options");
        QTest::addColumn<int>("expected");

        // options is a bit mask: 2 asks for whole words, 4 for matching case, 6 for both. end -1
        // means up to the end of the text.
        QTest::newRow("from start to the end") << "aaaa" << 0 << 0 << "aa" << 1 << -1 << 0 << 1;
        QTest::newRow("start at the end finds nothing") << "aaaa" << 1 << 2 << "aa" << 4 << -1 << 0 << -1;
        // The second "abc" runs from 3 to 6, past end 5, so it is not found. With end 6 it is.
        QTest::newRow("occurrence must end inside the range") << "abcabc" << 0 << 0 << "abc" << 1 << 5 << 0 << -1;
        QTest::newRow("occurrence ending at the range end") << "abcabc" << 0 << 0 << "abc" << 1 << 6 << 0 << 3;
        // With start and end both -1, only the selection is searched: 4..11 is "dog cat", whose
        // "cat" starts at 8.
        QTest::newRow("neither: the selection is searched") << "cat dog cat" << 4 << 7 << "cat" << -1 << -1 << 0 << 8;
        // With nothing selected, the whole text is searched instead.
        QTest::newRow("neither, nothing selected: all text") << "cat dog cat" << 5 << 0 << "cat" << -1 << -1 << 0 << 0;
        QTest::newRow("neither: a selection without it") << "cat dog cat" << 4 << 3 << "cat" << -1 << -1 << 0 << -1;
        QTest::newRow("case ignored") << "Cat cat" << 0 << 0 << "cat" << 0 << -1 << 0 << 0;
        QTest::newRow("match case") << "Cat cat" << 0 << 0 << "cat" << 0 << -1 << 4 << 4;
        // In "cats concat cat, x", "cat" occurs at 0 (followed by s), at 8 (preceded by n) and at
        // 12. Only the one at 12 stands alone.
        QTest::newRow("whole word skips longer words") << "cats concat cat, x" << 0 << 0 << "cat" << 0 << -1 << 2 << 12;
        QTest::newRow("whole word at the text's edges") << "cat" << 0 << 0 << "cat" << 0 << -1 << 2 << 0;
        // The match ends inside the range at 3, but the "s" just past the range still disqualifies
        // it as a whole word.
        QTest::newRow("whole word looks past the range end") << "cats" << 0 << 0 << "cat" << 0 << 3 << 2 << -1;
        QTest::newRow("whole word and match case") << "Cat cat" << 0 << 0 << "cat" << 0 << -1 << 6 << 4;
        // The "\n" in the search text matches the paragraph end, since each paragraph end is one
        // character.
        QTest::newRow("across a paragraph end") << "ab\ncd" << 0 << 0 << "b\nc" << 0 << -1 << 0 << 1;
        QTest::newRow("not found") << "abc" << 1 << 1 << "x" << 0 << -1 << 0 << -1;
        QTest::newRow("empty search text") << "abc" << 0 << 0 << "" << 0 << -1 << 0 << -1;
        QTest::newRow("start beyond the text") << "abc" << 0 << 0 << "a" << 10 << -1 << 0 << -1;
    }

    void find()
    {
        QFETCH(QString, text);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, what);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, options);
        QFETCH(int, expected);

        RichTextBox box;
        box.setText(text);
        select(box, selStart, selLength);
        QCOMPARE(box.Find(what, start, end, options), expected);
        // A match becomes the selection. A miss leaves the earlier selection exactly as it was.
        if (expected >= 0) {
            QCOMPARE(box.SelStart(), expected);
            QCOMPARE(box.SelLength(), int(what.size()));
        } else {
            QCOMPARE(box.SelStart(), selStart);
            QCOMPARE(box.SelLength(), selLength);
        }
    }

    void findNext_aaaa_neverLandsOnPositionTwo()
    {
        RichTextBox box;
        box.setText(QStringLiteral("aaaa"));
        box.setSelStart(0);
        QCOMPARE(findNext(box, QStringLiteral("aa")), 1);
        QCOMPARE(findNext(box, QStringLiteral("aa")), 0);
        QCOMPARE(findNext(box, QStringLiteral("aa")), 0);
    }

    void findNext_abab_withFirstSelected_findsItAgain()
    {
        RichTextBox box;
        box.setText(QStringLiteral("abab"));
        select(box, 0, 2);
        // With 0..2 selected in "abab", the search from 3 cannot find the "ab" at 2, which starts
        // before 3. So findNext wraps and selects the first "ab" again.
        QCOMPARE(box.Find(QStringLiteral("ab"), 3, -1, 0), -1);
        QCOMPARE(box.SelStart(), 0);
        QCOMPARE(findNext(box, QStringLiteral("ab")), 0);
        QCOMPARE(box.SelLength(), 2);
    }

    void undo_afterLoadIsNotPossibleUntilTheUserEdits()
    {
        RichTextBox box;
        box.setText(QStringLiteral("old entry"));
        QTest::keyClicks(&box, QStringLiteral("x"));
        QVERIFY(box.canUndo());

        box.setTextRTF(QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs20 loaded\\par}"));
        // Together with the load, this leaves no step that could bring back "old entry" and the
        // typed x.
        box.emptyUndoBuffer();
        QVERIFY(!box.canUndo());
        QCOMPARE(box.Text(), QStringLiteral("loaded"));

        // Position 6 is the end of "loaded".
        box.setSelStart(6);
        QTest::keyClicks(&box, QStringLiteral("!"));
        QVERIFY(box.canUndo());
        // One undo removes only the user's "!" and stops at the loaded text.
        box.undo();
        QCOMPARE(box.Text(), QStringLiteral("loaded"));
    }

    void setTextRTF_leavesNoUndoStep()
    {
        // A scratch box loaded entry after entry must not keep every entry it was given.
        RichTextBox box;
        box.setText(QStringLiteral("first"));
        QTest::keyClicks(&box, QStringLiteral("x"));
        box.setTextRTF(QStringLiteral("{\\rtf1\\ansi second\\par}"));
        // setTextRTF alone drops the typed x's undo step, even without emptyUndoBuffer.
        QVERIFY(!box.canUndo());
        // Input that is not RTF is taken as plain text.
        box.setTextRTF(QStringLiteral("not rtf at all"));
        QCOMPARE(box.Text(), QStringLiteral("not rtf at all"));
        QVERIFY(!box.canUndo());
    }

    void formatting_isOneUndoStep()
    {
        RichTextBox box;
        box.setText(QStringLiteral("one two\nthree"));
        box.emptyUndoBuffer();
        // 13 characters cover both paragraphs, "one two" plus its end plus "three".
        select(box, 0, 13);
        box.setSelBold(1);
        box.setSelIndent(720);
        QCOMPARE(box.SelBold(), -1);
        // Bold and indent were two calls and are undone separately: the first undo removes only
        // the indent.
        box.undo();
        QCOMPARE(box.SelIndent(), 0);
        QCOMPARE(box.SelBold(), -1);
        box.undo();
        QCOMPARE(box.SelBold(), 0);
        QVERIFY(!box.canUndo());
    }

    void clear_deletesOnlyTheSelectionAndLeavesTheClipboard()
    {
        QApplication::clipboard()->setText(QStringLiteral("on the clipboard"));
        RichTextBox box;
        box.setText(QStringLiteral("keep this part"));
        box.setSelStart(4);
        // Unlike cut, clear never writes to the clipboard.
        box.clear();  // nothing selected: nothing happens
        QCOMPARE(box.Text(), QStringLiteral("keep this part"));
        select(box, 4, 5);
        // Positions 4..8 are " this", so "keep part" remains.
        box.clear();
        QCOMPARE(box.Text(), QStringLiteral("keep part"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("on the clipboard"));
    }

    void paste_htmlWithTableAndImage_keepsOnlyText()
    {
        // The clipboard takes ownership of this data once setMimeData is called.
        auto* data = new QMimeData;
        // The HTML mixes content that must vanish (a style block, display:none, noscript, a hidden
        // span with a nested span, a zero-width space, an image) with content that must survive as
        // text: a table, a bold word and a list item.
        data->setHtml(QStringLiteral("<html><head><style>p { color: red }</style></head><body><!--StartFragment-->"
                                     "<p style='margin-top:30px'>Before <b>bold</b>"
                                     "<span style=\"display: none\">hidden</span><noscript>script</noscript>"
                                     "<span hidden class='x'>gone <span>too</span></span></p>"
                                     "<table border=1><tr><td>A1</td><td>B1</td></tr>"
                                     "<tr><td>A2</td><td>B2</td></tr></table>"
                                     "<p>pic<img src='%1' width=40 height=40>ture&#8203;</p>"
                                     "<ul><li>item</li></ul></body></html>")
                          .arg(pngDataUrl()));
        // The plain-text alternative must not be used while HTML is present.
        data->setText(QStringLiteral("plain fallback"));
        QApplication::clipboard()->setMimeData(data);

        RichTextBox box;
        box.paste();
        // The table flattens to tab-separated lines.
        QCOMPARE(box.Text(), QStringLiteral("Before bold\nA1\tB1\nA2\tB2\npicture\nitem"));
        QVERIFY(box.document()->rootFrame()->childFrames().isEmpty());  // no table
        for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
            QCOMPARE(block.blockFormat().topMargin(), 0.0);
            for (auto it = block.begin(); !it.atEnd(); ++it)
                QVERIFY(!it.fragment().charFormat().isImageFormat());
        }
        // Positions 7..10 are "bold", which keeps its bold.
        select(box, 7, 4);
        QCOMPARE(box.SelBold(), -1);
        // The caret at the text's end sits in the list item's paragraph.
        box.setSelStart(int(box.Text().size()));
        QCOMPARE(box.SelBullet(), -1);
    }

    void paste_plainText_takesLineEndsAsParagraphs()
    {
        // A lone "\r" ends a paragraph just as "\r\n" does.
        QApplication::clipboard()->setText(QStringLiteral("one\r\ntwo\rthree"));
        RichTextBox box;
        box.paste();
        QCOMPARE(box.Text(), QStringLiteral("one\ntwo\nthree"));
        QCOMPARE(box.document()->blockCount(), 3);
    }

    void copyThenPaste_keepsTheFormatting()
    {
        RichTextBox source;
        source.setText(QStringLiteral("plain bold\nnext"));
        select(source, 6, 4);
        source.setSelBold(1);
        source.setSelIndent(720);
        // Eleven characters include the paragraph end at 10, so the first paragraph's indent is
        // copied too.
        select(source, 0, 11);  // with its paragraph end, which carries the paragraph's format
        source.copy();
        QVERIFY(QApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("text/rtf")));
        // The plain text placed beside the RTF has the same characters as the selection.
        QCOMPARE(QApplication::clipboard()->mimeData()->text(), QStringLiteral("plain bold\n"));

        RichTextBox target;
        target.paste();
        QCOMPARE(target.Text(), QStringLiteral("plain bold\n"));
        select(target, 6, 4);
        QCOMPARE(target.SelBold(), -1);
        QCOMPARE(target.SelIndent(), 720);
        // Position 11 is the empty paragraph after the pasted end, which does not take the copied
        // indent.
        target.setSelStart(11);
        QCOMPARE(target.SelIndent(), 0);
    }

    void dropOfText_insertsIt()
    {
        RichTextBox box;
        box.setText(QStringLiteral("ab"));
        box.resize(300, 200);
        QMimeData data;
        data.setText(QStringLiteral("dropped "));
        // (2, 2) lies before the first character, so the drop lands at position 0.
        const QPoint at(2, 2);  // before the first character
        // The enter event is sent before the drop, as in a real drag.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box.viewport(), &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box.viewport(), &drop);
        QCOMPARE(box.Text(), QStringLiteral("dropped ab"));
    }

    void dropOfATreeNode_isReportedAndLeavesTheText()
    {
        RichTextBox box;
        box.setText(QStringLiteral("ab"));
        box.resize(300, 200);
        QSignalSpy dropped(&box, &RichTextBox::DragDrop);
        QMimeData data;
        // This is the MIME type Qt's item views use when dragging items. The control must take the
        // drag and report it instead of inserting anything.
        data.setData(QStringLiteral("application/x-qabstractitemmodeldatalist"), QByteArray("node"));
        const QPoint at(20, 10);
        QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box.viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box.viewport(), &drop);
        QCOMPARE(dropped.count(), 1);
        // The second argument of DragDrop is the drop point in viewport coordinates.
        QCOMPARE(dropped.first().at(1).toPoint(), at);
        QCOMPARE(box.Text(), QStringLiteral("ab"));
    }

    void selChange_followsCaretSelectionAndContent()
    {
        RichTextBox box;
        box.setText(QStringLiteral("abc def"));
        QSignalSpy changes(&box, &RichTextBox::SelChange);
        QSignalSpy content(&box, &RichTextBox::contentChanged);

        // SelChange fires only when the caret or selection actually moves, and selection moves
        // never count as content changes.
        box.setSelStart(2);
        QCOMPARE(changes.count(), 1);
        box.setSelStart(2);  // no move: no event
        QCOMPARE(changes.count(), 1);
        box.setSelLength(3);
        QCOMPARE(changes.count(), 2);
        QCOMPARE(content.count(), 0);

        box.setSelBold(1);  // a format change is a change of the content
        QCOMPARE(changes.count(), 3);
        QCOMPARE(content.count(), 1);

        // Replacing text raises one event of each kind.
        box.setSelText(QStringLiteral("X"));
        QCOMPARE(changes.count(), 4);
        QCOMPARE(content.count(), 2);
    }

    void mouseAndFocusEvents_carryTheButtons()
    {
        QWidget window;
        auto* box = new RichTextBox(&window);
        // A second box gives focus somewhere to go. It is moved to y = 210, below the first box's
        // 200-pixel height, so the two do not overlap.
        auto* other = new RichTextBox(&window);
        other->move(0, 210);
        box->resize(300, 200);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        QSignalSpy moved(box, &RichTextBox::MouseMove);
        QSignalSpy released(box, &RichTextBox::MouseUp);
        QSignalSpy gotFocus(box, &RichTextBox::GotFocus);
        QSignalSpy lostFocus(box, &RichTextBox::LostFocus);

        // The move is sent with the right button held and Shift down. MouseMove passes on buttons,
        // modifiers and the viewport x and y, in that order.
        QMouseEvent move(QEvent::MouseMove, QPointF(30, 40), box->viewport()->mapToGlobal(QPointF(30, 40)),
                         Qt::NoButton, Qt::RightButton, Qt::ShiftModifier);
        QApplication::sendEvent(box->viewport(), &move);
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.first().at(0).value<Qt::MouseButtons>(), Qt::MouseButtons(Qt::RightButton));
        QCOMPARE(moved.first().at(1).value<Qt::KeyboardModifiers>(), Qt::KeyboardModifiers(Qt::ShiftModifier));
        QCOMPARE(moved.first().at(2).toInt(), 30);
        QCOMPARE(moved.first().at(3).toInt(), 40);

        QTest::mouseClick(box->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(released.count(), 1);
        QCOMPARE(released.first().at(0).value<Qt::MouseButton>(), Qt::RightButton);

        // Focus starts on the other box and the spies are cleared, so the counts below cover only
        // the moves that follow. QTRY waits because focus changes may arrive through the window
        // system later.
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        gotFocus.clear();
        lostFocus.clear();
        box->setFocus();
        QTRY_COMPARE(gotFocus.count(), 1);
        other->setFocus();
        QTRY_COMPARE(lostFocus.count(), 1);
    }
};

QTEST_MAIN(tst_richtextbox)
#include "tst_richtextbox.moc"
