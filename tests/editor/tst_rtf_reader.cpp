// Reading RTF: the entries the program writes itself, code pages and escapes, the
// structure of paragraphs, and the formats a rich edit control expresses.
#include "DocumentDump.h"
#include "TestEnv.h"
#include "editor/richtext/TextPositions.h"
#include "editor/rtf/Rtf.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QtTest>

#include <memory>

namespace {

// Reads the RTF, checking on the way that the plain text straight from RTF is the
// document's text.
std::unique_ptr<QTextDocument> readChecked(const QByteArray& rtf)
{
    // Parses the bytes once into the document and once more through plainText. A mismatch only
    // logs a warning and does not fail the test, so each test still compares the text it needs on
    // its own.
    auto doc = std::make_unique<QTextDocument>();
    velk::rtf::read(*doc, rtf);
    const QString direct = velk::rtf::plainText(rtf);
    if (direct != velk::richtext::documentText(*doc))
        qWarning() << "plain text" << direct << "document" << velk::richtext::documentText(*doc);
    return doc;
}

// The format of the character at a position of the plain text.
QTextCharFormat formatAt(const QTextDocument& doc, int position)
{
    // QTextCursor needs a non-const document, but only the format is read here.
    QTextCursor c(const_cast<QTextDocument*>(&doc));
    // QTextCursor::charFormat reports the character before the cursor, so position + 1 gives the
    // format of the character at position. At the start of a block the cursor reports the block's
    // char format instead, which is why the paragraph mark is read through begin().charFormat().
    c.setPosition(position + 1);
    return c.charFormat();
}

QString familyOf(const QTextCharFormat& f)
{
    // Takes the first family only. With no families set, the list is empty and value(0) gives an
    // empty string.
    return f.fontFamilies().toStringList().value(0);
}

// Uses \f2, which the font table lacks; \cf1 picks blue from the colour table; \b covers "Welcome"
// and \i covers "Final Release". The \plain\f3\fs24 just before \par gives the paragraph mark its
// own format.
const QByteArray kWelcome =
    "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman\\fcharset2 Symbol;}"
    "{\\f3\\froman Times New Roman;}{\\f4\\fscript Comic Sans MS;}}{\\colortbl\\red0\\green0\\blue0;"
    "\\red0\\green0\\blue255;}\\deflang1033\\pard\\plain\\f2\\fs24\\b Welcome\\plain\\f2\\fs24  to "
    "\\plain\\f2\\fs24\\cf1 Velk Diary \\plain\\f2\\fs24 v1.15 (\\plain\\f2\\fs24\\i Final Release"
    "\\plain\\f2\\fs24 )\\plain\\f3\\fs24\\par }";

// Body text is \f3 at \fs22 (11 pt); the \plain\f3\fs20 just before \par sets the paragraph mark
// to 10 pt.
const QByteArray kFeedback =
    "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman\\fcharset2 Symbol;}"
    "{\\f2\\froman Times New Roman;}{\\f3\\froman Times New Roman;}}{\\colortbl\\red0\\green0\\blue0;}"
    "\\deflang1033\\pard\\plain\\f3\\fs22 Please send feedback to 'support@example.com' if you like the "
    "program or have any questions, comments, complaints or a bug to report\\plain\\f3\\fs20\\par }";

// Same layout as kFeedback: body at \fs22, mark at \fs20.
const QByteArray kNotes =
    "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman\\fcharset2 Symbol;}"
    "{\\f2\\froman Times New Roman;}{\\f3\\froman Times New Roman;}}{\\colortbl\\red0\\green0\\blue0;}"
    "\\deflang1033\\pard\\plain\\f3\\fs22 This page is for Common Notes (not specific to any date)"
    "\\plain\\f3\\fs20\\par }";

}  // namespace

// QTest runs each private slot as a test, in declaration order; the slots ending in _data feed
// rows to the slot of the same name without that suffix.
class RtfReader : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first test slot.
    void initTestCase() { velk::test::enterTestMode(); }

    void welcomeEntry_givesTextAndFormats();
    void feedbackAndNotesEntries_giveTextInTimesNewRoman();
    void text_decodesEscapesAndCodePages_data();
    void text_decodesEscapesAndCodePages();
    void rtfHeldAsText_takesRawCharactersAsThemselves();
    void characterFormats_data();
    void characterFormats();
    void paragraphFormats_applyToTheParagraphTheirParEnds();
    void pnGroupsAndListTables_giveBulletedParagraphs();
    void lastPar_opensNoParagraphWhenReading_butSplitsWhenInserting();
    void insertIntoParagraph_keepsFormatOfTheRestOfIt();
    void readReplacesDocument_asOneUndoStep();
};

void RtfReader::welcomeEntry_givesTextAndFormats()
{
    const auto doc = readChecked(kWelcome);
    QCOMPARE(velk::richtext::documentText(*doc), QStringLiteral("Welcome to Velk Diary v1.15 (Final Release)"));
    // The closing \par ends the one paragraph without opening an empty one after it.
    QCOMPARE(doc->blockCount(), 1);

    const QString text = velk::richtext::documentText(*doc);
    for (int i = 0; i < text.size(); ++i) {
        const QTextCharFormat f = formatAt(*doc, i);
        // \fs24 counts half points, so every character is 12 pt.
        QCOMPARE(f.fontPointSize(), 12.0);
        // \f2 is not in the font table: the text falls back to the default font \deff0.
        QCOMPARE(familyOf(f), QStringLiteral("Arial"));
        // "Welcome" is 7 characters and the only run with \b.
        QCOMPARE(f.fontWeight() == QFont::Bold, i < 7);
        // Italic runs from "Final" up to, but not including, the closing parenthesis, where \plain
        // switches it off.
        QCOMPARE(f.fontItalic(), i >= text.indexOf(QLatin1String("Final")) && i < text.indexOf(QLatin1Char(')')));
        // The \cf1 run is "Velk Diary " including its trailing space, ending where "v1.15" starts.
        const bool title = i >= text.indexOf(QLatin1String("Velk")) && i < text.indexOf(QLatin1String("v1.15"));
        // NoBrush is how the automatic colour shows; only the \cf1 run sets a brush.
        QCOMPARE(f.foreground().style() != Qt::NoBrush, title);
        if (title)
            QCOMPARE(f.foreground().color(), QColor(0, 0, 255));
    }
    // The block's char format is the paragraph mark, which takes the \plain\f3\fs24 written just
    // before \par. \f3 is in this table, so it is Times New Roman.
    const QTextCharFormat mark = doc->begin().charFormat();
    QCOMPARE(familyOf(mark), QStringLiteral("Times New Roman"));
    QCOMPARE(mark.fontPointSize(), 12.0);
}

void RtfReader::feedbackAndNotesEntries_giveTextInTimesNewRoman()
{
    const auto feedback = readChecked(kFeedback);
    QVERIFY(velk::richtext::documentText(*feedback).startsWith(
        QLatin1String("Please send feedback to 'support@example.com' if")));
    QVERIFY(velk::richtext::documentText(*feedback).endsWith(QLatin1String("or a bug to report")));
    QCOMPARE(familyOf(formatAt(*feedback, 0)), QStringLiteral("Times New Roman"));
    // \fs22 is 11 pt.
    QCOMPARE(formatAt(*feedback, 0).fontPointSize(), 11.0);
    // The mark takes the \fs20 written just before \par: 10 pt, unlike the body text.
    QCOMPARE(feedback->begin().charFormat().fontPointSize(), 10.0);

    const auto notes = readChecked(kNotes);
    QCOMPARE(velk::richtext::documentText(*notes),
             QStringLiteral("This page is for Common Notes (not specific to any date)"));
    // Position 5 is any character of the single run.
    QCOMPARE(familyOf(formatAt(*notes, 5)), QStringLiteral("Times New Roman"));
    QCOMPARE(formatAt(*notes, 5).fontPointSize(), 11.0);
    QCOMPARE(formatAt(*notes, 5).foreground().style(), Qt::NoBrush);  // \plain: the automatic colour
}

void RtfReader::text_decodesEscapesAndCodePages_data()
{
    // Each row must give the same text both through the document and through plainText.
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    auto row = [](const char* name, const QByteArray& body, const QString& text) {
        QTest::newRow(name) << body << text;
    };
    row("hex escape", "{\\rtf1\\ansi caf\\'e9}", QStringLiteral("café"));
    row("euro in 1252", "{\\rtf1\\ansi \\'80 \\'85}", QStringLiteral("€ …"));
    // Bytes above 0x7F outside escapes are decoded by the ANSI code page, the same as the escaped
    // bytes in the row above.
    row("raw high bytes", "{\\rtf1\\ansi caf\xe9 \x80}", QStringLiteral("café €"));
    // \ansicpg1251 switches the code page for every escape that follows.
    row("ansicpg1251", "{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2}", QStringLiteral("Привет"));
    // \fcharset on a font entry chooses the code page per font, so the same byte \'e9 gives é
    // under \f0 and й under \f1.
    row("font charset 204",
        "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}{\\f1\\fnil\\fcharset204 Arial;}}"
        "\\f0 \\'e9\\f1 \\'e9}",
        QStringLiteral("éй"));
    // Under charset 128 two escaped bytes form one character, so four escapes give two characters.
    row("shift-jis pairs", "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil\\fcharset128 MS Mincho;}}\\f0 \\'82\\'a0\\'83A}",
        QStringLiteral("あア"));
    row("mac", "{\\rtf1\\mac \\'8e}", QStringLiteral("é"));
    row("unicode with fallback", "{\\rtf1\\ansi\\uc1\\u8364?}", QStringLiteral("€"));
    row("unicode default skip is one", "{\\rtf1\\ansi\\u8364\\'80x}", QStringLiteral("€x"));
    row("uc2 skips two", "{\\rtf1\\ansi\\uc2\\u8364ab c}", QStringLiteral("€ c"));
    row("uc2 skips two escapes", "{\\rtf1\\ansi\\uc2\\u12354\\'82\\'a0!}", QStringLiteral("あ!"));
    row("uc0 skips none", "{\\rtf1\\ansi\\uc0\\u8364 x}", QStringLiteral("€x"));
    row("uc is kept per group", "{\\rtf1\\ansi{\\uc2\\u8364ab}\\u8364?c}", QStringLiteral("€€c"));
    row("fallback ends at a group", "{\\rtf1\\ansi\\uc5\\u8364{x}y}", QStringLiteral("€xy"));
    // Negative values have 65536 added: -3913 becomes 61623, which is 0xF0B7.
    row("negative unicode", "{\\rtf1\\ansi\\u-3913?}", QString(QChar(0xF0B7)));
    // -10179 and -8704 become 0xD83D and 0xDE00, a high and a low surrogate that join into one
    // character.
    row("surrogate pair", "{\\rtf1\\ansi\\u-10179?\\u-8704?}", QStringLiteral("😀"));
    // A high surrogate with no low one after it becomes U+FFFD.
    row("lone surrogate", "{\\rtf1\\ansi\\u-10179?x}", QStringLiteral("\uFFFDx"));
    row("u-1", "{\\rtf1\\ansi\\u-1?}", QString(QChar(0xFFFF)));
    // A value past the 16-bit range becomes U+FFFD, and the skip of "?" still happens.
    row("u out of range", "{\\rtf1\\ansi\\u99999999?x}", QStringLiteral("\uFFFDx"));
    row("escaped braces", "{\\rtf1\\ansi \\{a\\}\\\\}", QStringLiteral("{a}\\"));
    row("special characters", "{\\rtf1\\ansi \\emdash\\endash\\lquote\\rquote\\ldblquote\\rdblquote\\bullet}",
        QStringLiteral("—–‘’“”•"));
    row("nbsp, optional and non-breaking hyphen", "{\\rtf1\\ansi a\\~b\\-c\\_d}", QStringLiteral("a b\u00ADc\u2011d"));
    // The input ends after one hex digit, and that single digit is taken as the byte 0x04.
    row("truncated hex escape", "{\\rtf1\\ansi ab\\'4", QStringLiteral("ab\u0004"));
    // With no hex digits the escape gives nothing, and "zz" is read as text.
    row("hex escape without digits", "{\\rtf1\\ansi ab\\'zz}", QStringLiteral("abzz"));
    row("tab and line", "{\\rtf1\\ansi a\\tab b\\line c}", QStringLiteral("a\tb\nc"));
    // Raw CR and LF bytes are dropped, while a raw tab stays a tab.
    row("raw tab is a tab, line ends are not text", "{\\rtf1\\ansi a\tb\r\nc\nd}", QStringLiteral("a\tbcd"));
    // One space ends \b; the second space is text.
    row("space ends a control word", "{\\rtf1\\ansi\\b  two}", QStringLiteral(" two"));
    // A backslash before a raw newline acts as \par.
    row("backslash newline is a paragraph", "{\\rtf1\\ansi a\\\nb}", QStringLiteral("a\nb"));
    row("unknown words ignored", "{\\rtf1\\ansi\\foo12 a\\barbaz-3 b}", QStringLiteral("ab"));
    // \* marks a destination the reader may skip whole, inner groups included.
    row("unknown optional destination skipped", "{\\rtf1\\ansi a{\\*\\foo {b} c}d}", QStringLiteral("ad"));
    row("known destinations skipped",
        "{\\rtf1\\ansi{\\info{\\title T}{\\author A}}{\\stylesheet{\\s0 Normal;}}{\\header H}a"
        "{\\pict\\wmetafile8 0123{\\*\\blipuid 00}abcd}b}",
        QStringLiteral("a\uFFFCb"));  // the picture is kept, as one object character
    // \bin5 takes the next five bytes "}}{{{" as data, so those braces don't open or close groups;
    // the "}" after them closes \pict.
    row("binary data skipped", "{\\rtf1\\ansi a{\\pict\\bin5 }}{{{}b}", QStringLiteral("ab"));
    // \bin outside a picture still skips its bytes, here "{x}".
    row("binary data in text", "{\\rtf1\\ansi a\\bin3 {x}b}", QStringLiteral("ab"));
    // The field instruction is dropped, and only the text of \fldrslt is shown.
    row("field result kept", "{\\rtf1\\ansi see {\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt link}}.}",
        QStringLiteral("see link."));
    row("field instruction without star", "{\\rtf1\\ansi {\\field{\\fldinst PAGE}{\\fldrslt 3}}}", QStringLiteral("3"));
    row("object result kept",
        "{\\rtf1\\ansi {\\object\\objemb{\\*\\objclass Paint}{\\*\\objdata 0102}"
        "{\\result shown}}}",
        QStringLiteral("shown"));
    // \cell gives a tab and \row a line end. The last cell of a row ends with the row's line end,
    // not with a tab, so the empty second cell leaves "A2\t".
    row("table cells and rows",
        "{\\rtf1\\ansi\\trowd\\cellx1000\\cellx2000\\pard\\intbl A1\\cell B1\\cell\\row"
        "\\trowd\\cellx1000\\cellx2000\\pard\\intbl A2\\cell\\cell\\row\\pard After\\par}",
        QStringLiteral("A1\tB1\nA2\t\nAfter"));
    // Each run of hidden text is one object character that shows nothing.
    row("hidden text is one object character", "{\\rtf1\\ansi a{\\v hidden}b\\v c\\v0 d}",
        QStringLiteral("a\uFFFCb\uFFFCd"));
    // Once the outer group closes, the rest of the input is ignored.
    row("text after the document ignored", "{\\rtf1\\ansi a}b{c}", QStringLiteral("a"));
    row("unbalanced close ends the document", "{\\rtf1\\ansi a}}b", QStringLiteral("a"));
    // At the end of the input, groups still open keep their text.
    row("unclosed groups", "{\\rtf1\\ansi a{\\b b{\\i c", QStringLiteral("abc"));
    // Input that isn't RTF is read as plain text: CRLF and LF end lines, and the byte 0x85 goes
    // through the code page to an ellipsis.
    row("not rtf is plain text", "line one\r\nline two\n\ttab\x85", QStringLiteral("line one\nline two\n\ttab…"));
    // A line end at the end of the input adds no empty paragraph.
    row("plain text ending in a line end", "last line\r\n", QStringLiteral("last line"));
    row("empty input", "", QString());
    row("control characters from escapes", "{\\rtf1\\ansi a\\'0bb\\'0dc\\'00d\\u13?e}", QStringLiteral("a\nb\ncd\ne"));
}

void RtfReader::text_decodesEscapesAndCodePages()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QTextDocument doc;
    velk::rtf::read(doc, rtf);
    // The reader and the separate plainText path must agree row by row.
    QCOMPARE(velk::richtext::documentText(doc), text);
    QCOMPARE(velk::rtf::plainText(rtf), text);
}

// Given as a QString, characters outside ASCII are taken as they are rather than through code page
// 1251, while the escape \'e9 still uses 1251 and gives й.
void RtfReader::rtfHeldAsText_takesRawCharactersAsThemselves()
{
    const QString rtf = QStringLiteral("{\\rtf1\\ansi\\ansicpg1251 Ж€😀 \\'e9}");
    QTextDocument doc;
    velk::rtf::read(doc, rtf);
    QCOMPARE(velk::richtext::documentText(doc), QStringLiteral("Ж€😀 й"));
    QCOMPARE(velk::rtf::plainText(rtf), QStringLiteral("Ж€😀 й"));
}

void RtfReader::characterFormats_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");  // the format of the character "x"
    // Colour entry 0 is empty, meaning automatic; 1 is red and 2 is green.
    const QByteArray head =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}{\\f1\\fnil Courier New;}}"
        "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}";
    auto row = [&](const char* name, const char* body, const char* expected) {
        QTest::newRow(name) << head + body + "}" << QString::fromUtf8(expected);
    };
    row("defaults", "x", "Arial 12pt fg=none bg=none");
    // \fs counts half points: 21 gives 10.5 pt.
    row("half point size", "\\fs21 x", "Arial 10.5pt fg=none bg=none");
    row("font", "\\f1 x", "Courier New 12pt fg=none bg=none");
    // \f9 is not in the table, so \deff0 (Arial) is used.
    row("unknown font falls back to deff", "\\f9 x", "Arial 12pt fg=none bg=none");
    row("bold italic underline strike", "\\b\\i\\ul\\strike x",
        "Arial 12pt bold italic underline strike fg=none bg=none");
    row("switched off with 0", "\\b\\i\\ul\\strike\\b0\\i0\\ul0\\strike0 x", "Arial 12pt fg=none bg=none");
    row("ulnone", "\\uldb\\ulnone x", "Arial 12pt fg=none bg=none");
    // In this description a word underline shows as a plain underline.
    row("other underlines", "\\ulw x", "Arial 12pt underline fg=none bg=none");
    row("colour", "\\cf1 x", "Arial 12pt fg=#ff0000 bg=none");
    // \cf0 picks the empty first entry, the automatic colour.
    row("colour auto", "\\cf1\\cf0 x", "Arial 12pt fg=none bg=none");
    // An index past the end of the colour table leaves the colour automatic.
    row("colour out of the table", "\\cf7 x", "Arial 12pt fg=none bg=none");
    row("highlight", "\\highlight2 x", "Arial 12pt fg=none bg=#008000");
    row("cb", "\\cb1 x", "Arial 12pt fg=none bg=#ff0000");
    // \plain resets font, size, bold, colour and highlight all at once.
    row("plain resets", "\\f1\\fs40\\b\\cf1\\highlight2\\plain x", "Arial 12pt fg=none bg=none");
    // Closing the group restores the formats from before it.
    row("group restores", "{\\b\\cf1 y}x", "Arial 12pt fg=none bg=none");
    // 99999 half points would be 49999.5 pt; the reader caps the size at 1638 pt.
    row("size clamped", "\\fs99999 x", "Arial 1638pt fg=none bg=none");
}

void RtfReader::characterFormats()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    const auto doc = readChecked(rtf);
    // The body of each row holds exactly one "x".
    const int at = int(velk::richtext::documentText(*doc).indexOf(QLatin1Char('x')));
    QVERIFY(at >= 0);
    QCOMPARE(velk::test::describeCharFormat(formatAt(*doc, at), QFont()), expected);
}

void RtfReader::paragraphFormats_applyToTheParagraphTheirParEnds()
{
    // Paragraph properties belong to the paragraph their \par ends: the \qc written after
    // "centred" still centres it, and \qj without a \pard applies to the paragraph after "right".
    const auto doc = readChecked(
        "{\\rtf1\\ansi\\pard centred\\qc\\par"
        "\\pard\\li1440\\ri720\\fi-360 hanging\\par "
        "still hanging\\par"
        "\\pard\\tx720\\tqr\\tx4320\\tqc\\tx2880\\tqdec\\tx5000\\tb100 tabs\\par"
        "\\pard\\qr right\\par\\qj justified\\par"
        "\\pard plain}");
    // Six \par make six paragraphs, and the trailing "plain" makes the seventh.
    QCOMPARE(doc->blockCount(), 7);
    QStringList formats;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        formats << velk::test::describeBlockFormat(b);
    // Twips become pixels by dividing by 15: 1440 gives 96, 720 gives 48 and -360 gives -24. Tabs
    // keep the order they were written in, with their type numbered left 0, right 1, centre 2,
    // decimal 3, so 288 comes before 192. The bar tab \tb100 gives no stop. "still hanging" keeps
    // its indents because no \pard comes before it.
    QCOMPARE(formats, (QStringList{
                          "center left=0 right=0 first=0 tabs=[]",
                          "left left=96 right=48 first=-24 tabs=[]",
                          "left left=96 right=48 first=-24 tabs=[]",
                          "left left=0 right=0 first=0 tabs=[48/0 288/1 192/2 333.333/3]",
                          "right left=0 right=0 first=0 tabs=[]",
                          "justify left=0 right=0 first=0 tabs=[]",
                          "left left=0 right=0 first=0 tabs=[]",
                      }));
    const QTextBlock tabs = doc->findBlockByNumber(3);
    // A decimal tab aligns on the full stop.
    QCOMPARE(tabs.blockFormat().tabPositions().at(3).delimiter, QChar(u'.'));
}

void RtfReader::pnGroupsAndListTables_giveBulletedParagraphs()
{
    // "two" has no \pard, so it keeps the list from "one"; \pntext and \listtext are shown labels
    // and never reach the text. \ls1 refers to the list table, whose only level is a bullet.
    // \bullet is a character, not a list.
    const auto doc = readChecked(
        "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Arial;}{\\f1\\fnil\\fcharset2 Symbol;}}\\f0"
        "\\pard Intro\\par"
        "\\pard{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}\\fi-360\\li720 one\\par"
        "{\\pntext\\f1\\'B7\\tab}two\\par"
        "\\pard between\\par"
        "{\\*\\listtable{\\list\\listid1{\\listlevel\\levelnfc23{\\leveltext\\'01\\u-3913 ?;}}}}"
        "\\pard\\ls1\\li720\\fi-360{\\listtext\\'b7\\tab}three\\par"
        "\\pard\\bullet  not a list\\par}");
    QCOMPARE(velk::richtext::documentText(*doc), QStringLiteral("Intro\none\ntwo\nbetween\nthree\n• not a list"));
    QList<bool> bullets;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        bullets << (b.textList() != nullptr);
    QCOMPARE(bullets, (QList<bool>{false, true, true, false, true, false}));
    const QTextBlock one = doc->findBlockByNumber(1);
    // Both paragraphs share one QTextList object and are not two lists.
    QCOMPARE(one.textList(), doc->findBlockByNumber(2).textList());
    QCOMPARE(one.textList()->format().style(), QTextListFormat::ListDisc);
    // \li720 and \fi-360 become 48 and -24 pixels.
    QCOMPARE(one.blockFormat().leftMargin(), 48.0);
    QCOMPARE(one.blockFormat().textIndent(), -24.0);
}

void RtfReader::lastPar_opensNoParagraphWhenReading_butSplitsWhenInserting()
{
    const QByteArray rtf = "{\\rtf1\\ansi one\\par two\\par}";
    QTextDocument doc;
    velk::rtf::read(doc, rtf);
    QCOMPARE(velk::richtext::documentText(doc), QStringLiteral("one\ntwo"));
    // Only the last \par is dropped: "one\par\par" still gives an empty second paragraph.
    velk::rtf::read(doc, QByteArray("{\\rtf1\\ansi one\\par\\par}"));
    QCOMPARE(velk::richtext::documentText(doc), QStringLiteral("one\n"));

    QTextDocument target;
    QTextCursor c(&target);
    c.insertText(QStringLiteral("AB"));
    c.setPosition(1);
    // Inserted at position 1, between A and B.
    velk::rtf::insert(c, rtf);
    // On insert the final \par does split, so B moves into a paragraph of its own.
    QCOMPARE(velk::richtext::documentText(target), QStringLiteral("Aone\ntwo\nB"));
    // "Aone\ntwo\n" is 9 characters, so the cursor ends after the inserted text, at the start of
    // B's paragraph.
    QCOMPARE(c.position(), 9);
}

void RtfReader::insertIntoParagraph_keepsFormatOfTheRestOfIt()
{
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(centred);
    c.insertText(QStringLiteral("[]"));
    c.setPosition(1);
    // The first inserted paragraph takes \qr, while the unended "tail" merges into the remainder
    // "]".
    velk::rtf::insert(c, QByteArray("{\\rtf1\\ansi\\pard\\qr right\\par\\pard\\li720 tail}"));
    QCOMPARE(velk::richtext::documentText(doc), QStringLiteral("[right\ntail]"));
    QCOMPARE(doc.begin().blockFormat().alignment(), Qt::AlignRight);
    // The paragraph after the insertion keeps its centred format, and the \li720 of the unended
    // tail doesn't reach it.
    QCOMPARE(doc.lastBlock().blockFormat().alignment(), Qt::AlignHCenter);
    QCOMPARE(doc.lastBlock().blockFormat().leftMargin(), 0.0);

    // Replacing a selection.
    c.setPosition(0);
    c.setPosition(1, QTextCursor::KeepAnchor);
    // A selection is replaced by the inserted text, here "[" by "<".
    velk::rtf::insert(c, QByteArray("{\\rtf1\\ansi <}"));
    QCOMPARE(velk::richtext::documentText(doc), QStringLiteral("<right\ntail]"));
}

void RtfReader::readReplacesDocument_asOneUndoStep()
{
    QTextDocument doc;
    velk::rtf::read(doc, QByteArray("{\\rtf1\\ansi\\pard{\\*\\pn\\pnlvlblt}\\qc first\\par}"));
    QVERIFY(doc.begin().textList());
    // The second read discards the list and the \qc from the first.
    velk::rtf::read(doc, QByteArray("{\\rtf1\\ansi second}"));
    QCOMPARE(velk::richtext::documentText(doc), QStringLiteral("second"));
    QVERIFY(!doc.begin().textList());
    QCOMPARE(doc.begin().blockFormat().alignment(), Qt::AlignLeft);
    // A single undo brings back the whole first document, so a read is one undo step.
    doc.undo();
    QCOMPARE(velk::richtext::documentText(doc), QStringLiteral("first"));
}

QTEST_MAIN(RtfReader)
#include "tst_rtf_reader.moc"
