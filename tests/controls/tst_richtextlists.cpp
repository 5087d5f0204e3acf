// The bullet on list levels: SelBullet over bulleted, numbered and plain paragraphs at
// any level, a bullet given or taken at the paragraph's own level (numbers of the list
// around it kept right), the text staying at its level's indent, the result through
// TextRTF and back, and each write taken back by one undo.
#include "TestEnv.h"
#include "controls/RichTextBox.h"
#include "editor/rtf/Rtf.h"

#include <QAbstractTextDocumentLayout>
#include <QHash>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>

#include <memory>

using namespace velk;

namespace {

// Paragraphs given as "kind level text", kind b (bullet), n (numbered), k (in no list,
// keeping a level) or p (plain, no level): "n1 two" is a numbered paragraph "two" at the
// second level.
QString listRtf(const QString& items)
{
    QString rtf = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Liberation Sans;}}\\f0\\fs20 ");
    for (const QString& item : items.split(QLatin1Char('|'))) {
        const QChar kind = item.at(0);
        rtf += QStringLiteral("\\pard");
        if (kind == u'b')
            rtf += QStringLiteral("{\\*\\pn\\pnlvlblt}");
        else if (kind == u'n')
            rtf += QStringLiteral("{\\*\\pn\\pnlvlbody\\pndec}");
        if (kind != u'p')
            rtf += QStringLiteral("\\ilvl") + item.at(1);  // with no list for k
        rtf += QLatin1Char(' ') + item.section(QLatin1Char(' '), 1) + QStringLiteral("\\par ");
    }
    return rtf + QLatin1Char('}');
}

// Each paragraph as b<level>#<list> (bulleted), n<level>#<list>:<label> (numbered), p
// (plain) or p<level> (plain, keeping a level); lists counted in document order.
QString listDump(const QTextDocument& doc)
{
    QStringList lines;
    QHash<const QTextList*, int> lists;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextList* list = b.textList();
        if (!list) {
            const int kept = b.blockFormat().intProperty(rtf::ListLevelProperty);
            lines << (kept ? QStringLiteral("p%1").arg(kept) : QStringLiteral("p"));
            continue;
        }
        if (!lists.contains(list))
            lists.insert(list, int(lists.size()) + 1);
        const QTextListFormat::Style style = list->format().style();
        const bool bullet = style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle ||
                            style == QTextListFormat::ListSquare;
        QString line = QStringLiteral("%1%2#%3")
                           .arg(bullet ? QLatin1Char('b') : QLatin1Char('n'))
                           .arg(list->format().indent() - 1)
                           .arg(lists.value(list));
        if (!bullet)
            line += QLatin1Char(':') + list->itemText(b);
        lines << line;
    }
    return lines.join(QLatin1Char('|'));
}

// Where each paragraph's text starts, in list indents from the left edge.
QString textIndents(const QTextDocument& shown)
{
    // A copy laid out at a page width, as the box lays out its document once shown.
    const std::unique_ptr<QTextDocument> doc(shown.clone());
    doc->setTextWidth(600);
    doc->documentLayout()->documentSize();
    QStringList indents;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const QRectF rect = doc->documentLayout()->blockBoundingRect(b);
        const qreal x = rect.x() + b.layout()->lineAt(0).x() - doc->documentMargin();
        indents << QString::number(qRound(x / doc->indentWidth()));
    }
    return indents.join(QLatin1Char('|'));
}

// Selects paragraphs first to last (0-based).
void selectParagraphs(RichTextBox& box, int first, int last)
{
    const QTextBlock from = box.document()->findBlockByNumber(first);
    const QTextBlock to = box.document()->findBlockByNumber(last);
    box.setSelStart(from.position());
    box.setSelLength(to.position() + to.length() - 1 - from.position());
}

}  // namespace

class tst_richtextlists : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { test::enterTestMode(); }

    // Paragraphs first..last selected and the bullet command run `presses` times.
    void toggle_keepsEachParagraphsLevel_data()
    {
        QTest::addColumn<QString>("items");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("before");  // SelBullet before the first press
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("bulletAfter");
        QTest::addColumn<QString>("indents");  // each paragraph's text start afterwards

        QTest::newRow("numbered, first level: the numbers after it run on")
            << "n0 a|n0 b|n0 c" << 1 << 1 << 0 << 1 << "n0#1:1.|b0#2|n0#1:2." << -1 << "1|1|1";
        QTest::newRow("numbered, second level: joins the bullets of its level")
            << "b0 a|b1 b|n1 c|b1 d" << 2 << 2 << 0 << 1 << "b0#1|b1#2|b1#2|b1#2" << -1 << "1|2|2|2";
        QTest::newRow("numbered, second level, between numbered items of both levels")
            << "n0 a|n1 b|n1 c|n1 d|n0 e" << 2 << 2 << 0 << 1 << "n0#1:1.|n1#2:1.|b1#3|n1#2:2.|n0#1:2." << -1
            << "1|2|2|2|1";
        QTest::newRow("numbered at two levels")
            << "n0 a|n1 b|p c" << 0 << 1 << 0 << 1 << "b0#1|b1#2|p" << -1 << "1|2|0";
        QTest::newRow("first-level bullet off: back to the paragraph's own indents")
            << "b0 a|b0 b" << 0 << 0 << -1 << 1 << "p|b0#1" << 0 << "0|1";
        QTest::newRow("nested bullet off: the text stays at its level")
            << "b0 a|b1 b|b1 c" << 1 << 1 << -1 << 1 << "b0#1|p1|b1#2" << 0 << "1|2|2";
        QTest::newRow("nested bullet off and on again")
            << "b0 a|b1 b|b1 c" << 1 << 1 << -1 << 2 << "b0#1|b1#2|b1#2" << -1 << "1|2|2";
        QTest::newRow("third level off and on again") << "b2 a" << 0 << 0 << -1 << 2 << "b2#1" << -1 << "3";
        QTest::newRow("three levels off") << "b0 a|b1 b|b2 c" << 0 << 2 << -1 << 1 << "p|p1|p2" << 0 << "0|2|3";
        QTest::newRow("three levels off and on again")
            << "b0 a|b1 b|b2 c" << 0 << 2 << -1 << 2 << "b0#1|b1#2|b2#3" << -1 << "1|2|3";
        QTest::newRow("paragraph that kept its level, read from RTF")
            << "b0 a|k1 b" << 1 << 1 << 0 << 1 << "b0#1|b1#2" << -1 << "1|2";
        QTest::newRow("plain paragraph: a first-level bullet")
            << "p a|b1 b" << 0 << 0 << 0 << 1 << "b0#1|b1#2" << -1 << "1|2";
        QTest::newRow("plain paragraph after first-level bullets joins them")
            << "b0 a|p b" << 1 << 1 << 0 << 1 << "b0#1|b0#1" << -1 << "1|1";
        QTest::newRow("bulleted and numbered: mixed, left as it is")
            << "b1 a|n1 b" << 0 << 1 << Mixed << 1 << "b1#1|n1#2:1." << Mixed << "2|2";
        QTest::newRow("bulleted and plain: mixed, left as it is")
            << "b0 a|p b" << 0 << 1 << Mixed << 1 << "b0#1|p" << Mixed << "1|0";
    }
    void toggle_keepsEachParagraphsLevel()
    {
        QFETCH(QString, items);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, presses);
        RichTextBox box;
        box.setTextRTF(listRtf(items));
        const QString original = listDump(*box.document());
        const QString originalRtf = box.TextRTF();
        selectParagraphs(box, first, last);
        QTEST(box.SelBullet(), "before");

        for (int i = 0; i < presses; ++i)
            box.toggleSelBullet();
        QTEST(listDump(*box.document()), "after");
        QTEST(box.SelBullet(), "bulletAfter");
        QTEST(textIndents(*box.document()), "indents");

        // Written and read back, the paragraphs keep their lists, levels and numbers.
        const QString rtf = box.TextRTF();
        RichTextBox copy;
        copy.setTextRTF(rtf);
        QTEST(listDump(*copy.document()), "after");
        QTEST(textIndents(*copy.document()), "indents");
        QCOMPARE(copy.TextRTF(), rtf);

        // Each press is one undo step.
        for (int i = 0; i < presses && box.document()->isUndoAvailable(); ++i)
            box.document()->undo();
        QVERIFY(!box.document()->isUndoAvailable());
        QCOMPARE(listDump(*box.document()), original);
        QCOMPARE(box.TextRTF(), originalRtf);
    }

    // Written directly (as a new entry or a printed heading resets the paragraph), 0
    // leaves plain paragraphs at their own indents and non-zero bullets at each level.
    void write_plainOrBulletsAtEachLevel_data()
    {
        QTest::addColumn<QString>("items");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("indents");
        QTest::newRow("0 on numbered and nested") << "n0 a|b1 b|n2 c" << 0 << "p|p|p"
                                                  << "0|0|0";
        QTest::newRow("0 on a paragraph that kept its level") << "k1 a|b0 b" << 0 << "p|p"
                                                              << "0|0";
        QTest::newRow("-1 on numbered, kept and plain") << "n0 a|k2 b|p c" << -1 << "b0#1|b2#2|b0#3"
                                                        << "1|3|1";
        QTest::newRow("1 sets as -1 does") << "n1 a" << 1 << "b1#1"
                                           << "2";
    }
    void write_plainOrBulletsAtEachLevel()
    {
        QFETCH(QString, items);
        QFETCH(int, value);
        RichTextBox box;
        box.setTextRTF(listRtf(items));
        selectParagraphs(box, 0, box.document()->blockCount() - 1);
        box.setSelBullet(value);
        QTEST(listDump(*box.document()), "after");
        QTEST(textIndents(*box.document()), "indents");
        QCOMPARE(box.SelBullet(), value ? -1 : 0);
    }

    // Enter at the end of a paragraph that kept its level opens one at the same level.
    void newParagraphAfterAKeptLevel_keepsIt()
    {
        RichTextBox box;
        box.setTextRTF(listRtf(QStringLiteral("b0 a|b1 b")));
        selectParagraphs(box, 1, 1);
        box.toggleSelBullet();
        QTextCursor cursor(box.document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("c"));
        QCOMPARE(listDump(*box.document()), QStringLiteral("b0#1|p1|p1"));
        selectParagraphs(box, 2, 2);
        box.toggleSelBullet();
        QCOMPARE(listDump(*box.document()), QStringLiteral("b0#1|p1|b1#2"));
    }
};

QTEST_MAIN(tst_richtextlists)
#include "tst_richtextlists.moc"
