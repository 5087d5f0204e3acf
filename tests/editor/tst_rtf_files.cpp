// RTF from other programs, hostile input, and the fuzzing corpus: the reader keeps the
// text and the formats it knows, never crashes or hangs, and the plain text straight
// from RTF always matches the document it builds.
#include "DocumentDump.h"
#include "TestEnv.h"
#include "editor/richtext/TextPositions.h"
#include "editor/rtf/Rtf.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QtTest>

namespace {

// A missing fixture stops the whole run with qFatal instead of failing one test.
QByteArray fixture(const QString& name)
{
    QFile f(velk::test::dataPath(QStringLiteral("rtf/") + name));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(f.fileName()));
    return f.readAll();
}

// Reads the RTF and checks what must hold for every input: the plain text matches,
// and the document written out reads back to the same text and writes the same RTF.
void readAndCheck(const QByteArray& rtf, QTextDocument& doc)
{
    // A QCOMPARE that fails here returns only from this helper, so callers that loop must check
    // QTest::currentTestFailed themselves.
    velk::rtf::read(doc, rtf);
    // The plain text taken straight from the RTF bytes must equal the text of the document built
    // from them.
    QCOMPARE(velk::rtf::plainText(rtf), velk::richtext::documentText(doc));
    const QString written = velk::rtf::write(doc);
    QTextDocument again;
    velk::rtf::read(again, written);
    QCOMPARE(velk::richtext::documentText(again), velk::richtext::documentText(doc));
    // One round trip must make writing stable: the RTF written from the reread document is
    // identical to the first written RTF.
    QCOMPARE(velk::rtf::write(again), written);
}

QTextCharFormat formatOf(const QTextDocument& doc, const QString& text)
{
    // The offset comes from documentText and is used as a cursor position, so the two must line
    // up. Text that is not found gives an empty format, which compares as defaults.
    const int at = int(velk::richtext::documentText(doc).indexOf(text));
    if (at < 0)
        return {};
    QTextCursor c(const_cast<QTextDocument*>(&doc));
    // A cursor's char format is that of the character before its position, so at + 1 reads the
    // first character of the match.
    c.setPosition(at + 1);
    return c.charFormat();
}

QString family(const QTextCharFormat& f)
{
    return f.fontFamilies().toStringList().value(0);
}

// documentText ends paragraphs and line breaks alike with '\n', so each part is a line, not always
// a block. The WordPad check gets eight parts from seven blocks.
QStringList paragraphs(const QTextDocument& doc)
{
    return velk::richtext::documentText(doc).split(QLatin1Char('\n'));
}

}  // namespace

class RtfFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { velk::test::enterTestMode(); }

    void wordPadFile_givesTextBulletsAndFormats();
    void libreOfficeFile_givesTextAndFormats();
    void wordFile_givesTextListAndTable();
    void hostileInput_isReadWithoutCrashOrHang_data();
    void hostileInput_isReadWithoutCrashOrHang();
    void deepGroups_restoreTheStateOfTheShallowOnes();
    void randomInput_plainTextMatchesDocument();
    void fuzzCorpus_replaysCleanly();
};

void RtfFiles::wordPadFile_givesTextBulletsAndFormats()
{
    QTextDocument doc;
    readAndCheck(fixture(QStringLiteral("wordpad.rtf")), doc);
    // U+FFFC stands for the picture object at the end.
    QCOMPARE(paragraphs(doc), (QStringList{"Shopping list", "Milk", "Café au lait – 2½ litres", "Centred red italic",
                                           "Blue underlined\tand\ttabbed", "Highlighted then Times 10.5", "second line",
                                           "\uFFFC"}));  // the closing picture, kept
    QCOMPARE(doc.blockCount(), 7);                       // the line break is inside a paragraph

    const QTextCharFormat title = formatOf(doc, QStringLiteral("Shopping"));
    QCOMPARE(family(title), QStringLiteral("Arial"));
    QCOMPARE(title.fontPointSize(), 14.0);
    QCOMPARE(title.fontWeight(), int(QFont::Bold));
    QCOMPARE(formatOf(doc, QStringLiteral("Milk")).fontWeight(), int(QFont::Normal));

    // Blocks 1 and 2, the bulleted ones, have a hanging indent whose first line starts 24 left of
    // the rest.
    for (int i : {1, 2}) {
        const QTextBlock b = doc.findBlockByNumber(i);
        QVERIFY(b.textList());
        QCOMPARE(b.blockFormat().leftMargin(), 48.0);
        QCOMPARE(b.blockFormat().textIndent(), -24.0);
    }
    QVERIFY(!doc.findBlockByNumber(3).textList());
    QCOMPARE(doc.findBlockByNumber(3).blockFormat().alignment(), Qt::AlignHCenter);
    const QTextCharFormat red = formatOf(doc, QStringLiteral("Centred"));
    QCOMPARE(red.foreground().color(), QColor(255, 0, 0));
    QVERIFY(red.fontItalic());

    const QTextBlock tabbed = doc.findBlockByNumber(4);
    QCOMPARE(tabbed.blockFormat().tabPositions(),
             (QList<QTextOption::Tab>{QTextOption::Tab(96, QTextOption::LeftTab),
                                      QTextOption::Tab(384, QTextOption::RightTab)}));
    QVERIFY(formatOf(doc, QStringLiteral("Blue")).fontUnderline());
    QCOMPARE(formatOf(doc, QStringLiteral("Blue")).foreground().color(), QColor(0, 0, 255));
    QVERIFY(!formatOf(doc, QStringLiteral("and")).fontUnderline());

    QCOMPARE(formatOf(doc, QStringLiteral("Highlighted")).background().color(), QColor(255, 255, 0));
    // The highlight ends with its word: "then" has no background brush at all.
    QCOMPARE(formatOf(doc, QStringLiteral("then")).background().style(), Qt::NoBrush);
    const QTextCharFormat times = formatOf(doc, QStringLiteral("Times 10.5"));
    QCOMPARE(family(times), QStringLiteral("Times New Roman"));
    // A half-point size such as 10.5 keeps its half.
    QCOMPARE(times.fontPointSize(), 10.5);
    QVERIFY(doc.findBlockByNumber(5).text().contains(QChar(0x2028)));
}

void RtfFiles::libreOfficeFile_givesTextAndFormats()
{
    QTextDocument doc;
    readAndCheck(fixture(QStringLiteral("libreoffice.rtf")), doc);
    QCOMPARE(paragraphs(doc), (QStringList{"Bold start then “quoted” text with an em dash — and Ж.", "Centred blue",
                                           "Hanging indent that goes on", "See the link."}));
    const QTextCharFormat bold = formatOf(doc, QStringLiteral("Bold start"));
    QCOMPARE(bold.fontWeight(), int(QFont::Bold));
    QCOMPARE(family(bold), QStringLiteral("Liberation Serif"));
    QCOMPARE(formatOf(doc, QStringLiteral("then")).fontWeight(), int(QFont::Normal));
    QCOMPARE(doc.findBlockByNumber(1).blockFormat().alignment(), Qt::AlignHCenter);
    QCOMPARE(formatOf(doc, QStringLiteral("Centred")).foreground().color(), QColor(0, 0, 255));
    QCOMPARE(doc.findBlockByNumber(2).blockFormat().leftMargin(), 48.0);
    QCOMPARE(doc.findBlockByNumber(2).blockFormat().textIndent(), -24.0);
    const QTextCharFormat link = formatOf(doc, QStringLiteral("the link"));
    QVERIFY(link.fontUnderline());
    QCOMPARE(link.foreground().color(), QColor(0, 0, 128));
}

void RtfFiles::wordFile_givesTextListAndTable()
{
    QTextDocument doc;
    readAndCheck(fixture(QStringLiteral("word.rtf")), doc);
    // A table row reads as one paragraph with a tab between its cells.
    QCOMPARE(paragraphs(doc), (QStringList{"Word heading", "First item", "Second item", "Table:", "Cell one\tПривет",
                                           "After the table."}));
    QCOMPARE(formatOf(doc, QStringLiteral("Word heading")).fontWeight(), int(QFont::Bold));
    QCOMPARE(family(formatOf(doc, QStringLiteral("Word heading"))), QStringLiteral("Calibri"));
    QCOMPARE(formatOf(doc, QStringLiteral("Word heading")).fontPointSize(), 11.0);
    QVERIFY(doc.findBlockByNumber(1).textList());
    QVERIFY(doc.findBlockByNumber(2).textList());
    QVERIFY(!doc.findBlockByNumber(3).textList());
    QCOMPARE(formatOf(doc, QStringLiteral("Second")).foreground().color(), QColor(192, 0, 0));
}

void RtfFiles::hostileInput_isReadWithoutCrashOrHang_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    const QString any = QStringLiteral("<any>");
    // Text after the group that closes the outermost one is dropped, so "b" is lost.
    QTest::newRow("extra closing braces") << QByteArray("{\\rtf1 a}}}}{{{b") << QStringLiteral("a");
    // Groups that are never closed keep their text up to the end of the input.
    QTest::newRow("unclosed groups") << QByteArray("{\\rtf1 {{{a{\\b b") << QStringLiteral("ab");
    QTest::newRow("only a header") << QByteArray("{\\rtf") << QString();
    QTest::newRow("100000 nested groups")
        << QByteArray("{\\rtf1 ") + QByteArray(100000, '{') + "x" + QByteArray(100000, '}') + "y}"
        << QStringLiteral("xy");
    // 10 << 20 is 10,485,760 open braces, which must be read in reasonable time and memory.
    QTest::newRow("10 MB of open braces") << QByteArray("{\\rtf1 a") + QByteArray(10 << 20, '{') << QStringLiteral("a");
    QTest::newRow("10 MB of open braces in a skipped group")
        << QByteArray("{\\rtf1 a{\\*\\x ") + QByteArray(10 << 20, '{') << QStringLiteral("a");
    // A \bin length past the end of the input skips everything left, so "bcd" is lost.
    // 99999999999999999999 is also too large for any 64-bit integer.
    QTest::newRow("huge bin") << QByteArray("{\\rtf1 a\\bin999999999 bcd}") << QStringLiteral("a");
    QTest::newRow("huge bin in a picture")
        << QByteArray("{\\rtf1 a{\\pict\\bin99999999999999999999 }}") << QStringLiteral("a");
    // A negative \bin skips nothing, so "b" stays.
    QTest::newRow("negative bin") << QByteArray("{\\rtf1 a\\bin-5 b}") << QStringLiteral("ab");
    QTest::newRow("u99999999") << QByteArray("{\\rtf1 \\u99999999?x}") << QStringLiteral("\uFFFDx");
    QTest::newRow("u-1") << QByteArray("{\\rtf1 \\u-1?}") << QString(QChar(0xFFFF));
    QTest::newRow("u-99999") << QByteArray("{\\rtf1 \\u-99999?}") << QStringLiteral("\uFFFD");
    QTest::newRow("truncated after backslash quote") << QByteArray("{\\rtf1 a\\'") << QStringLiteral("a");
    QTest::newRow("truncated after backslash") << QByteArray("{\\rtf1 a\\") << QStringLiteral("a");
    // The font's charset makes \'82 the first byte of a two-byte character. With no second byte it
    // becomes U+FFFD.
    QTest::newRow("truncated lead byte") << QByteArray("{\\rtf1{\\fonttbl{\\f0\\fcharset128 M;}}\\f0 a\\'82")
                                         << QStringLiteral("a\uFFFD");
    QTest::newRow("long control word") << QByteArray("{\\rtf1 \\") + QByteArray(100000, 'b') + " x}"
                                       << QStringLiteral("x");
    QTest::newRow("long parameter") << QByteArray("{\\rtf1 \\fs") + QByteArray(100000, '9') + " x}"
                                    << QStringLiteral("x");
    QTest::newRow("large uc") << QByteArray("{\\rtf1 \\uc255\\u65 bcd}") << QStringLiteral("A");
    // Twenty thousand entries carry the same font number, and colour index 19999 falls inside the
    // twenty thousand colour entries.
    QTest::newRow("many fonts and colours")
        << QByteArray("{\\rtf1{\\fonttbl") + QByteArray("{\\f12 Font;}").repeated(20000) + "}{\\colortbl" +
               QByteArray("\\red1;").repeated(20000) + "}\\f12\\cf19999 x}"
        << QStringLiteral("x");
    QTest::newRow("many tab stops") << QByteArray("{\\rtf1 ") + QByteArray("\\tx100").repeated(100000) + " x\\par}"
                                    << QStringLiteral("x");
    // The closing \par leaves no empty line behind, so twenty thousand paragraphs give 19999
    // newlines.
    QTest::newRow("20000 bulleted paragraphs")
        << QByteArray("{\\rtf1{\\*\\pn\\pnlvlblt}") + QByteArray("a\\par ").repeated(20000) + "}"
        << QStringLiteral("a\n").repeated(19999) + QLatin1Char('a');
    // The length is given because the literal holds a zero byte. The raw zero and \'00 are both
    // dropped.
    QTest::newRow("nul bytes") << QByteArray("{\\rtf1 a\0b\\'00c}", 16) << QStringLiteral("abc");
    QTest::newRow("control words on empty groups")
        << QByteArray("{\\rtf1 ") + QByteArray("{\\b}{\\pard}{\\par}").repeated(20000) + "}" << any;
}

void RtfFiles::hostileInput_isReadWithoutCrashOrHang()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QTextDocument doc;
    velk::rtf::read(doc, rtf);
    // The plain text must match the document even on rows whose exact text is not checked.
    QCOMPARE(velk::rtf::plainText(rtf), velk::richtext::documentText(doc));
    if (text != QLatin1String("<any>"))
        QCOMPARE(velk::richtext::documentText(doc), text);
    // Inserted in the middle of a paragraph, the text around stays.
    QTextDocument target;
    QTextCursor c(&target);
    c.insertText(QStringLiteral("[]"));
    c.setPosition(1);
    // The RTF is inserted between the brackets, so both brackets must still be there whatever the
    // input holds.
    velk::rtf::insert(c, rtf);
    QVERIFY(velk::richtext::documentText(target).startsWith(QLatin1Char('[')));
    QVERIFY(velk::richtext::documentText(target).endsWith(QLatin1Char(']')));
}

void RtfFiles::deepGroups_restoreTheStateOfTheShallowOnes()
{
    // Beyond the depth limit groups are read without saving their state; once back
    // above it, every group restores what it had.
    const QByteArray rtf =
        QByteArray("{\\rtf1 {\\i ") + QByteArray(5000, '{') + "\\b x" + QByteArray(5000, '}') + "y}z}";
    QTextDocument doc;
    velk::rtf::read(doc, rtf);
    QCOMPARE(velk::richtext::documentText(doc), QStringLiteral("xyz"));
    QTextCursor c(&doc);
    c.setPosition(1);
    // Position 1 reads "x", which is bold inside the deep groups. "y" after them is italic from
    // the outer group and not bold, and "z" is outside both groups.
    QVERIFY(c.charFormat().fontWeight() == QFont::Bold);
    c.setPosition(2);
    QVERIFY(c.charFormat().fontItalic());
    QVERIFY(c.charFormat().fontWeight() != QFont::Bold);
    c.setPosition(3);
    QVERIFY(!c.charFormat().fontItalic());
}

void RtfFiles::randomInput_plainTextMatchesDocument()
{
    // Random fragments of RTF put together: text, escapes, groups and control words.
    static const char* const kPieces[] = {"{",
                                          "}",
                                          "{\\*\\pn\\pnlvlblt}",
                                          "\\par ",
                                          "\\pard",
                                          "\\b",
                                          "\\b0",
                                          "\\i ",
                                          "\\ul",
                                          "\\fs21 ",
                                          "\\f1 ",
                                          "\\cf1 ",
                                          "\\highlight2 ",
                                          "\\'e9",
                                          "\\'82",
                                          "\\'a0",
                                          "\\u8364?",
                                          "\\u-10179?",
                                          "\\u-8704?",
                                          "\\uc0",
                                          "\\uc2",
                                          "\\tab",
                                          "\\line",
                                          "\\cell",
                                          "\\row",
                                          "\\qc",
                                          "\\li720",
                                          "\\fi-360",
                                          "\\tx720",
                                          "\\bin2 ",
                                          "\\",
                                          "\\'",
                                          "abc",
                                          " ",
                                          "\xe9",
                                          "\r\n",
                                          "{\\pntext x}",
                                          "{\\fonttbl{\\f1\\fcharset128 A;}}",
                                          "{\\colortbl;\\red9;}",
                                          "\\plain",
                                          "\\v",
                                          "\\~",
                                          "\\{",
                                          "\\}",
                                          "\\\\",
                                          "{\\*\\x y}",
                                          "\\ls1",
                                          "\\pict",
                                          "\\ansicpg1251"};
    // The fixed seed makes every run build the same 2000 inputs, so a failing input printed below
    // can be replayed.
    QRandomGenerator random(20240601);
    for (int round = 0; round < 2000; ++round) {
        QByteArray rtf = "{\\rtf1\\ansi ";
        // Each input gets 1 to 59 pieces, and about half the inputs leave the outer group open.
        const int pieces = int(random.bounded(1, 60));
        for (int i = 0; i < pieces; ++i)
            rtf += kPieces[random.bounded(int(std::size(kPieces)))];
        if (random.bounded(2))
            rtf += '}';
        QTextDocument doc;
        readAndCheck(rtf, doc);
        // readAndCheck only returns on a failure, so the loop stops here and prints the input that
        // failed.
        if (QTest::currentTestFailed()) {
            qWarning() << "input" << rtf;
            return;
        }
    }
}

void RtfFiles::fuzzCorpus_replaysCleanly()
{
    QDir corpus(velk::test::dataPath(QStringLiteral("rtf/corpus")));
    const QStringList files = corpus.entryList(QDir::Files);
    // An empty or missing corpus directory fails the test instead of passing with nothing
    // replayed.
    QVERIFY2(!files.isEmpty(), qPrintable(corpus.path()));
    for (const QString& name : files) {
        QFile f(corpus.filePath(name));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray rtf = f.readAll();
        QTextDocument doc;
        readAndCheck(rtf, doc);
        if (QTest::currentTestFailed()) {
            qWarning() << "corpus file" << name;
            return;
        }
        QTextDocument fromText;
        // The same bytes, decoded as UTF-8, go through the QString entry points and must agree the
        // same way.
        velk::rtf::read(fromText, QString::fromUtf8(rtf));
        QCOMPARE(velk::rtf::plainText(QString::fromUtf8(rtf)), velk::richtext::documentText(fromText));
    }
}

QTEST_MAIN(RtfFiles)
#include "tst_rtf_files.moc"
