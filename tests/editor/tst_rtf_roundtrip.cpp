// Writing a document and reading it back gives the same text and formats, and the
// RTF written a second time is the same to the byte.
#include "DocumentDump.h"
#include "TestEnv.h"
#include "editor/richtext/TextPositions.h"
#include "editor/rtf/Rtf.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QtTest>

#include <functional>
#include <memory>

using velk::test::dump;

namespace {

using Build = std::function<void(QTextDocument&)>;

// Sets both the family list and the point size explicitly, so a run built from this format never
// depends on the document's default font for either.
QTextCharFormat font(const QString& family, qreal size)
{
    QTextCharFormat f;
    f.setFontFamilies({family});
    f.setFontPointSize(size);
    return f;
}

// Takes the format by value, so `change` edits a copy and the format passed in, such as kBase,
// stays as it was; for example `with(kBase, setBold)` gives a bold 12 pt Times New Roman and
// leaves kBase plain.
QTextCharFormat with(QTextCharFormat f, const std::function<void(QTextCharFormat&)>& change)
{
    change(f);
    return f;
}

// The format that most runs use, and the default paragraph mark in Para.
const QTextCharFormat kBase = font(QStringLiteral("Times New Roman"), 12);

// Paragraphs of (text, format) runs, each paragraph with its block format.
struct Para {
    // Applied to the paragraph's block, both for the first block and for blocks made by
    // insertBlock.
    QTextBlockFormat format;
    QList<std::pair<QString, QTextCharFormat>> runs;
    // Consecutive bullet paragraphs join one QTextList. A non-bullet paragraph in between makes
    // the next bullet start a new list.
    bool bullet = false;
    // Given to insertBlock or setBlockCharFormat, so a paragraph with no runs still carries a
    // format that the round trip must keep.
    QTextCharFormat mark = kBase;  // the format of the paragraph's end
};

// Returns a Build that captures `paras` by value, so it can be stored as test data and run later
// on any document. The first paragraph reuses the block an empty document already has. Each later
// one is opened with insertBlock, so no extra empty paragraph is left behind.
Build paragraphs(const QList<Para>& paras)
{
    return [paras](QTextDocument& doc) {
        QTextCursor c(&doc);
        QTextList* list = nullptr;
        for (qsizetype i = 0; i < paras.size(); ++i) {
            const Para& p = paras[i];
            if (i > 0) {
                c.insertBlock(p.format, p.mark);
            } else {
                // Inserting a block here would leave the document's initial block as an extra
                // empty paragraph, so its formats are set in place.
                c.setBlockFormat(p.format);
                c.setBlockCharFormat(p.mark);
            }
            // The first bullet of a run creates the list with the writer's bullet list format.
            // Later bullets add their block to that same list.
            if (p.bullet) {
                if (list)
                    list->add(c.block());
                else
                    list = c.createList(velk::rtf::bulletListFormat());
            } else {
                // Ends the current list, so a following bullet creates a separate QTextList.
                list = nullptr;
            }
            // Each run is inserted at the cursor with its own explicit format, so formats never
            // come from the text before it.
            for (const auto& [text, format] : p.runs)
                c.insertText(text, format);
        }
    };
}

// One paragraph with a default block format and a single run.
Para text(const QString& s, const QTextCharFormat& f = kBase)
{
    return {QTextBlockFormat(), {{s, f}}};
}

Para aligned(Qt::Alignment a)
{
    Para p = text(QStringLiteral("aligned text"));
    p.format.setAlignment(a);
    return p;
}

// Margins are given in twips and converted with twipsToLayout. The long text wraps on a narrow
// page, so the first-line indent and the left margin give different lines.
Para indented(int leftTwips, int rightTwips, int firstTwips)
{
    Para p = text(QStringLiteral("indented paragraph that is long enough to wrap in a narrow page"));
    p.format.setLeftMargin(velk::rtf::twipsToLayout(leftTwips));
    p.format.setRightMargin(velk::rtf::twipsToLayout(rightTwips));
    p.format.setTextIndent(velk::rtf::twipsToLayout(firstTwips));
    return p;
}

// Left margin 24 with text indent -24 makes a hanging indent in layout units.
// writer_writesBulletsAsRichEditDoes expects it written as `\fi-360\li360`.
Para bullet(const QString& s)
{
    Para p = text(s);
    p.format.setLeftMargin(24);
    p.format.setTextIndent(-24);
    p.bullet = true;
    return p;
}

}  // namespace

class RtfRoundTrip : public QObject {
    Q_OBJECT

private slots:
    // Runs once before any test slot.
    void initTestCase() { velk::test::enterTestMode(); }

    void writeThenRead_keepsTextAndFormats_data();
    void writeThenRead_keepsTextAndFormats();
    void sizeBetweenHalfPoints_isWrittenAsNearestHalfPoint();
    void formatLeftUnset_isWrittenFromDefaultFont();
    void writer_escapesOutsideAsciiAsRichEditDoes();
    void writer_writesBulletsAsRichEditDoes();
    void selection_insertedElsewhere_keepsTextAndFormats_data();
    void selection_insertedElsewhere_keepsTextAndFormats();
    void emptySelection_givesDocumentWithoutText();
};

// Each row holds a Build that fills an empty document. The test writes it, reads it back and
// compares the two.
void RtfRoundTrip::writeThenRead_keepsTextAndFormats_data()
{
    QTest::addColumn<Build>("build");
    auto add = [](const char* name, const Build& b) { QTest::newRow(name) << b; };
    // Puts the changed run between two kBase runs, so the format changes both on and off in the
    // middle of one paragraph.
    auto attr = [](const std::function<void(QTextCharFormat&)>& change) {
        return paragraphs({{QTextBlockFormat(),
                            {{QStringLiteral("plain "), kBase},
                             {QStringLiteral("changed"), with(kBase, change)},
                             {QStringLiteral(" plain"), kBase}}}});
    };

    // The Build does nothing, so the document has only its initial empty block.
    add("empty document", [](QTextDocument&) {});
    add("plain text", paragraphs({text(QStringLiteral("Hello, world."))}));
    add("bold", attr([](QTextCharFormat& f) { f.setFontWeight(QFont::Bold); }));
    add("italic", attr([](QTextCharFormat& f) { f.setFontItalic(true); }));
    add("underline", attr([](QTextCharFormat& f) { f.setFontUnderline(true); }));
    add("strike", attr([](QTextCharFormat& f) { f.setFontStrikeOut(true); }));
    add("font family", attr([](QTextCharFormat& f) { f.setFontFamilies({QStringLiteral("Courier New")}); }));
    add("size 10.5", attr([](QTextCharFormat& f) { f.setFontPointSize(10.5); }));
    add("size 72", attr([](QTextCharFormat& f) { f.setFontPointSize(72); }));
    add("colour", attr([](QTextCharFormat& f) { f.setForeground(QColor(0, 0, 255)); }));
    // Sets black as an explicit foreground, unlike the other rows, which leave the colour unset.
    add("black colour", attr([](QTextCharFormat& f) { f.setForeground(QColor(0, 0, 0)); }));
    add("highlight", attr([](QTextCharFormat& f) { f.setBackground(QColor(255, 255, 0)); }));
    add("mixed", paragraphs({{QTextBlockFormat(),
                              {{QStringLiteral("bold italic "), with(kBase,
                                                                     [](QTextCharFormat& f) {
                                                                         f.setFontWeight(QFont::Bold);
                                                                         f.setFontItalic(true);
                                                                     })},
                               {QStringLiteral("red underlined "), with(kBase,
                                                                        [](QTextCharFormat& f) {
                                                                            f.setForeground(QColor(255, 0, 0));
                                                                            f.setFontUnderline(true);
                                                                        })},
                               {QStringLiteral("Arial 8.5 on green"),
                                with(font(QStringLiteral("Arial"), 8.5),
                                     [](QTextCharFormat& f) { f.setBackground(QColor(0, 255, 0)); })},
                               {QStringLiteral(" red again"),
                                with(kBase, [](QTextCharFormat& f) { f.setForeground(QColor(255, 0, 0)); })}}}}));
    add("left", paragraphs({aligned(Qt::AlignLeft)}));
    add("center", paragraphs({aligned(Qt::AlignHCenter)}));
    add("right", paragraphs({aligned(Qt::AlignRight)}));
    add("justify", paragraphs({aligned(Qt::AlignJustify)}));
    add("indents", paragraphs({indented(720, 360, 360)}));
    // A negative first-line indent makes a hanging indent. The plain paragraph after it must come
    // back without those indents for the dumps to match.
    add("hanging indent", paragraphs({indented(1440, 0, -720), text(QStringLiteral("after"))}));
    // The lambda is invoked at once to build a paragraph with one tab stop of each kind, one with
    // a '.' delimiter, followed by a paragraph without tab stops.
    add("tab stops", [] {
        Para p = text(QStringLiteral("a\tb\tc\td\te"));
        p.format.setTabPositions({QTextOption::Tab(36, QTextOption::LeftTab),
                                  QTextOption::Tab(144, QTextOption::CenterTab),
                                  QTextOption::Tab(216, QTextOption::DelimiterTab, QLatin1Char('.')),
                                  QTextOption::Tab(288, QTextOption::RightTab)});
        return paragraphs({p, text(QStringLiteral("no tabs here"))});
    }());
    // "between" ends the first list, so "again" starts a second list.
    add("bullets", paragraphs({text(QStringLiteral("List:")), bullet(QStringLiteral("one")),
                               bullet(QStringLiteral("two")), bullet(QStringLiteral("three")),
                               text(QStringLiteral("between")), bullet(QStringLiteral("again"))}));
    // The last paragraph is a bullet with no text, so the list ends at the document's end on an
    // empty block.
    add("bullet first and last", paragraphs({bullet(QStringLiteral("first")), bullet(QString())}));
    add("unicode", paragraphs({text(QStringLiteral("café € naïve “quotes” — Ωμέγα Привет 日本語 "
                                                   "😀 𝄞 \u00a0 soft\u00adhyphen"))}));
    // Text that looks like RTF control words and braces must be escaped by the writer and come
    // back as literal characters.
    add("braces and backslashes", paragraphs({text(QStringLiteral("a{b}c\\d \\par {\\b not bold} \\'41 \\u65? }{"))}));
    // U+2028 is a line break inside a paragraph. Two of them at the end give empty lines within
    // the same paragraph.
    add("line breaks and tabs", paragraphs({text(QStringLiteral("one\u2028two\tthree\u2028\u2028"))}));
    add("empty paragraphs",
        paragraphs({text(QStringLiteral("a")), text(QString()), text(QString()), text(QStringLiteral("b"))}));
    add("trailing empty paragraph", paragraphs({text(QStringLiteral("a")), text(QString())}));
    // The middle paragraph has no runs, only a bold paragraph mark, and the round trip must keep
    // that mark.
    add("empty paragraph keeps its typing format",
        paragraphs(
            {text(QStringLiteral("a")),
             {QTextBlockFormat(), {}, false, with(kBase, [](QTextCharFormat& f) { f.setFontWeight(QFont::Bold); })},
             text(QStringLiteral("b"))}));
    add("leading and trailing spaces",
        paragraphs({text(QStringLiteral("  two spaces  ")), text(QStringLiteral(" ")), text(QStringLiteral("1"))}));
    add("digits after formatting", attr([](QTextCharFormat& f) { f.setFontWeight(QFont::Bold); }));
    // Combines block formats, a bullet and a mixed run. It then appends a block with a cursor at
    // End, whose insertBlock without arguments takes the cursor's current formats, and a 9 pt run
    // with an emoji and escapes.
    add("everything", [](QTextDocument& doc) {
        paragraphs({indented(720, 0, -360), aligned(Qt::AlignHCenter), bullet(QStringLiteral("x")),
                    text(QStringLiteral("12 bold"), with(kBase, [](QTextCharFormat& f) {
                             f.setFontWeight(QFont::Bold);
                             f.setFontPointSize(10.5);
                         }))})(doc);
        QTextCursor c(&doc);
        c.movePosition(QTextCursor::End);
        c.insertBlock();
        c.insertText(QStringLiteral("emoji 👍🏽 and \\{}"), font(QStringLiteral("Comic Sans MS"), 9));
    });
}

// Writes the built document, reads it into a fresh one, and checks the text and the full dump. It
// then checks that writing the copy gives the same RTF, and that plainText gives the original text
// from both the string and its bytes.
void RtfRoundTrip::writeThenRead_keepsTextAndFormats()
{
    QFETCH(Build, build);
    QTextDocument original;
    build(original);

    const QString rtf = velk::rtf::write(original);
    // Every character of the RTF must be below 0x80.
    for (const QChar c : rtf)
        QVERIFY2(c.unicode() < 0x80, "the writer writes ASCII only");

    QTextDocument copy;
    velk::rtf::read(copy, rtf);
    QCOMPARE(velk::richtext::documentText(copy), velk::richtext::documentText(original));
    QCOMPARE(dump(copy), dump(original));
    QCOMPARE(velk::rtf::write(copy), rtf);
    QCOMPARE(velk::rtf::plainText(rtf), velk::richtext::documentText(original));
    // Because the RTF is pure ASCII, toLatin1 is lossless, so the byte overload must give the same
    // text.
    QCOMPARE(velk::rtf::plainText(rtf.toLatin1()), velk::richtext::documentText(original));
}

void RtfRoundTrip::sizeBetweenHalfPoints_isWrittenAsNearestHalfPoint()
{
    QCOMPARE(velk::rtf::halfPoints(11.3), 23);
    QCOMPARE(velk::rtf::halfPoints(11.2), 22);
    QCOMPARE(velk::rtf::halfPoints(0.1), 2);
    QCOMPARE(velk::rtf::halfPoints(5000), 3276);

    QTextDocument doc;
    QTextCursor(&doc).insertText(QStringLiteral("x"), font(QStringLiteral("Arial"), 11.3));
    const QString rtf = velk::rtf::write(doc);
    QVERIFY(rtf.contains(QLatin1String("\\fs23 x")));
    QTextDocument copy;
    velk::rtf::read(copy, rtf);
    // Reading `\fs23` gives 23 / 2 = 11.5 pt, not 11.3. Writing 11.5 again gives 23, so the second
    // write matches the first.
    QCOMPARE(copy.begin().begin().fragment().charFormat().fontPointSize(), 11.5);
    QCOMPARE(velk::rtf::write(copy), rtf);
}

// The text is typed with no format of its own, so the writer must fill in family, size and weight
// from the default font. 10 pt is written as `\fs20` and bold as `\b`.
void RtfRoundTrip::formatLeftUnset_isWrittenFromDefaultFont()
{
    QTextDocument doc;
    QFont base(QStringLiteral("Courier New"));
    base.setPointSizeF(10);
    base.setBold(true);
    doc.setDefaultFont(base);
    QTextCursor(&doc).insertText(QStringLiteral("typed"));
    const QString rtf = velk::rtf::write(doc);
    QVERIFY2(rtf.contains(QLatin1String("{\\f0\\fnil\\fcharset0 Courier New;}")), qPrintable(rtf));
    QVERIFY2(rtf.contains(QLatin1String("\\f0\\fs20\\b typed")), qPrintable(rtf));

    // Read into a document with another default font, the text keeps its look.
    QTextDocument copy;
    // The copy's default font differs in family and size, so each value checked below must come
    // from the RTF itself.
    copy.setDefaultFont(QFont(QStringLiteral("Arial"), 14));
    velk::rtf::read(copy, rtf);
    const QTextCharFormat f = copy.begin().begin().fragment().charFormat();
    QCOMPARE(f.fontFamilies().toStringList(), QStringList{QStringLiteral("Courier New")});
    QCOMPARE(f.fontPointSize(), 10.0);
    QCOMPARE(f.fontWeight(), int(QFont::Bold));
}

void RtfRoundTrip::writer_escapesOutsideAsciiAsRichEditDoes()
{
    QTextDocument doc;
    QTextCursor c(&doc);
    c.setBlockCharFormat(font(QStringLiteral("Arial"), 10));
    c.insertText(QStringLiteral("é€\u0416😀{\\}\t"), font(QStringLiteral("Arial"), 10));
    const QString rtf = velk::rtf::write(doc);
    QCOMPARE(rtf,
             QStringLiteral(
                 "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n"
                 "\\viewkind4\\uc1\\pard\\f0\\fs20\\'e9\\'80\\u1046?\\u-10179?\\u-8704?\\{\\\\\\}\\tab\\par\r\n}"));
}

// The bullet character \'B7 comes from a Symbol font with charset 2. The first bullet paragraph
// carries both the \pntext text and the \pn definition with the indents. The second has only
// \pntext, and \pard before "end" ends the list.
void RtfRoundTrip::writer_writesBulletsAsRichEditDoes()
{
    QTextDocument doc;
    paragraphs({bullet(QStringLiteral("one")), bullet(QStringLiteral("two")), text(QStringLiteral("end"))})(doc);
    const QString rtf = velk::rtf::write(doc);
    QVERIFY2(rtf.contains(QLatin1String("{\\f1\\fnil\\fcharset2 Symbol;}")), qPrintable(rtf));
    QVERIFY2(
        rtf.contains(QLatin1String("\\pard{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}"
                                   "\\fi-360\\li360\\f0\\fs24 one\\par\r\n{\\pntext\\f1\\'B7\\tab}two\\par\r\n"
                                   "\\pard end\\par")),
        qPrintable(rtf));
}

// In the source, "Hello bold" fills 0–9, its paragraph end is at 10, "second line" fills 11–21
// with its end at 22, and "third" fills 23–27. For example, 6..17 gives "bold", a paragraph end,
// then "second".
void RtfRoundTrip::selection_insertedElsewhere_keepsTextAndFormats_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("expected");
    // Source: "Hello bold" / "second line" / "third"; target: "[]" with the caret between.
    QTest::newRow("within a paragraph") << 2 << 8 << QStringLiteral("[llo bo]");
    QTest::newRow("across a paragraph end") << 6 << 17 << QStringLiteral("[bold\nsecond]");
    QTest::newRow("ending at a paragraph end") << 11 << 23 << QStringLiteral("[second line\n]");
    QTest::newRow("everything") << 0 << 28 << QStringLiteral("[Hello bold\nsecond line\nthird]");
}

void RtfRoundTrip::selection_insertedElsewhere_keepsTextAndFormats()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, expected);

    QTextDocument source;
    Para second = text(QStringLiteral("second line"));
    second.format.setAlignment(Qt::AlignHCenter);
    paragraphs({{QTextBlockFormat(),
                 {{QStringLiteral("Hello "), kBase},
                  {QStringLiteral("bold"), with(kBase, [](QTextCharFormat& f) { f.setFontWeight(QFont::Bold); })}}},
                second,
                text(QStringLiteral("third"))})(source);
    QTextCursor selection(&source);
    selection.setPosition(from);
    selection.setPosition(to, QTextCursor::KeepAnchor);
    const QString rtf = velk::rtf::writeSelection(selection);

    QTextDocument target;
    QTextCursor caret(&target);
    // The caret is placed between the brackets. After the insert it must sit just before ']', at
    // expected.size() - 1.
    caret.insertText(QStringLiteral("[]"), kBase);
    caret.setPosition(1);
    velk::rtf::insert(caret, rtf);
    QCOMPARE(velk::richtext::documentText(target), expected);
    QCOMPARE(caret.position(), expected.size() - 1);

    // Every inserted character has the format it had in the source.
    for (int i = from; i < to; ++i) {
        const QChar c = source.characterAt(i);
        // Paragraph ends are skipped; only visible characters are compared.
        if (c == QChar::ParagraphSeparator)
            continue;
        QTextCursor s(&source);
        s.setPosition(i + 1);
        QTextCursor t(&target);
        t.setPosition(1 + i - from + 1);
        QCOMPARE(velk::test::describeCharFormat(t.charFormat(), target.defaultFont()),
                 velk::test::describeCharFormat(s.charFormat(), source.defaultFont()));
    }
    // A paragraph ended inside the selection keeps its alignment.
    if (from <= 11 && to >= 23)
        QCOMPARE(target.findBlock(1 + 11 - from).blockFormat().alignment(), Qt::AlignHCenter);
}

// A cursor with no selection still yields a full RTF document with an `{\rtf1` header. It has no
// text, so inserting it leaves "xy" unchanged.
void RtfRoundTrip::emptySelection_givesDocumentWithoutText()
{
    QTextDocument source;
    paragraphs({text(QStringLiteral("abc"))})(source);
    QTextCursor c(&source);
    c.setPosition(1);
    const QString rtf = velk::rtf::writeSelection(c);
    QVERIFY(rtf.startsWith(QLatin1String("{\\rtf1")));
    QCOMPARE(velk::rtf::plainText(rtf), QString());
    QTextDocument target;
    QTextCursor t(&target);
    t.insertText(QStringLiteral("xy"));
    t.setPosition(1);
    velk::rtf::insert(t, rtf);
    QCOMPARE(velk::richtext::documentText(target), QStringLiteral("xy"));
}

QTEST_MAIN(RtfRoundTrip)
#include "tst_rtf_roundtrip.moc"
