// The richer content word processors write: links, super- and subscript, underline
// kinds, shading, paragraph spacing, numbered and nested lists, footnotes and East Asian
// fonts. Each is read, kept in the plain text as the document has it, and written back
// so that it reads the same again.
#include "TestEnv.h"
#include "editor/rtf/Pictures.h"
#include "editor/richtext/TextPositions.h"
#include "editor/rtf/Rtf.h"

#include <QBuffer>
#include <QImage>
#include <QTextImageFormat>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QtTest>

#include <memory>

namespace {

std::unique_ptr<QTextDocument> readChecked(const QByteArray& rtf)
{
    // Any mismatch between plainText and the document text only logs a warning.
    auto doc = std::make_unique<QTextDocument>();
    velk::rtf::read(*doc, rtf);
    const QString direct = velk::rtf::plainText(rtf);
    if (direct != velk::richtext::documentText(*doc))
        qWarning() << "plain text" << direct << "document" << velk::richtext::documentText(*doc);
    return doc;
}

QTextCharFormat formatAt(const QTextDocument& doc, int position)
{
    // Reading one past the position gives the format of the character at that position, as
    // QTextCursor reports the character before the cursor.
    QTextCursor c(const_cast<QTextDocument*>(&doc));
    c.setPosition(position + 1);
    return c.charFormat();
}

// What this file checks of a document, one line per run and per paragraph.
QStringList facts(const QTextDocument& doc)
{
    QStringList lines;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat f = b.blockFormat();
        // "-" marks a paragraph outside any list; otherwise the style enum, the indent and the
        // item's label.
        QString list = QStringLiteral("-");
        if (const QTextList* l = b.textList())
            list =
                QStringLiteral("%1/%2 %3").arg(int(l->format().style())).arg(l->format().indent()).arg(l->itemText(b));
        // Tests match pieces of these lines with contains or endsWith, so the order of the fields
        // matters.
        lines << QStringLiteral("P list=%1 sb=%2 sa=%3 lh=%4/%5")
                     .arg(list)
                     .arg(f.topMargin())
                     .arg(f.bottomMargin())
                     .arg(f.lineHeight())
                     .arg(f.lineHeightType());
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat c = it.fragment().charFormat();
            lines << QStringLiteral("  \"%1\" va=%2 up=%3 ul=%4/%5 bg=%6 href=%7 size=%8 font=%9")
                         .arg(it.fragment().text())
                         .arg(c.intProperty(QTextFormat::TextVerticalAlignment))
                         .arg(c.intProperty(velk::rtf::RaiseProperty))
                         .arg(c.underlineStyle())
                         .arg(c.intProperty(velk::rtf::UnderlineKindProperty))
                         .arg(c.background().style() == Qt::NoBrush ? QStringLiteral("none")
                                                                    : c.background().color().name())
                         .arg(c.anchorHref())
                         .arg(c.fontPointSize())
                         .arg(c.fontFamilies().toStringList().value(0));
        }
    }
    return lines;
}

// Left unclosed: each test adds a body and the closing brace. Colour 1 is yellow, and font 1 is
// used for East Asian text.
const QByteArray kHeader =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 MS Mincho;}}"
    "{\\colortbl ;\\red255\\green255\\blue0;}";

// Numbered, nested and label-less levels, as word processors write lists.
const QByteArray kLists =
    kHeader +
    "{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}}"
    "{\\listlevel\\levelnfc4{\\leveltext\\'02\\'01);}}{\\listlevel\\levelnfc255{\\leveltext\\'00;}}\\listid7}"
    "{\\list{\\listlevel\\levelnfc23{\\leveltext\\'01\\u8226 ?;}}\\listid8}}"
    "{\\*\\listoverridetable{\\listoverride\\listid7\\listoverridecount0\\ls1}"
    "{\\listoverride\\listid8\\listoverridecount0\\ls2}}"
    "\\pard{\\listtext 1.\\tab}\\ls1\\ilvl0 one\\par"
    "{\\listtext a)\\tab}\\ls1\\ilvl1 one a\\par"
    "{\\listtext b)\\tab}\\ls1\\ilvl1 one b\\par"
    "{\\listtext 2.\\tab}\\ls1\\ilvl0 two\\par"
    "\\ls1\\ilvl2 heading\\par"
    "\\pard{\\listtext\\'95\\tab}\\ls2 dot\\par"
    "\\pard plain\\par}";

QByteArray pngBytes(int w, int h)
{
    // A solid red image encoded as PNG in memory, giving picture data that decodes.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The image formats of the document's pictures, in order.
QList<QTextImageFormat> picturesOf(const QTextDocument& doc)
{
    QList<QTextImageFormat> found;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat()) {
                // One entry per character, as one fragment can hold several object characters of
                // the same format.
                for (int i = 0; i < it.fragment().length(); ++i)
                    found << it.fragment().charFormat().toImageFormat();
            }
        }
    }
    return found;
}

// The texts of the document's hidden runs, in order.
QStringList hiddenTextsOf(const QTextDocument& doc)
{
    QStringList found;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.objectType() == velk::rtf::HiddenTextObject) {
                // One entry per object character, so two hidden runs in one fragment count twice.
                for (int i = 0; i < it.fragment().length(); ++i)
                    found << f.property(velk::rtf::HiddenTextProperty).toString();
            }
        }
    }
    return found;
}

}  // namespace

// Runs without a GUI application, as QTEST_GUILESS_MAIN sets up only QCoreApplication.
class RtfRich : public QObject {
    Q_OBJECT

private slots:
    void characterFormats_data()
    {
        // fact must appear in the last line of facts, the one for the body's last run.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("fact");
        QTest::newRow("superscript") << QByteArray("a{\\super 2}") << "\"2\" va=1 up=0";
        QTest::newRow("subscript") << QByteArray("a{\\sub 2}") << "\"2\" va=2 up=0";
        // \nosupersub switches superscript off inside the same group.
        QTest::newRow("nosupersub ends it") << QByteArray("{\\super a\\nosupersub 2}") << "\"2\" va=0 up=0";
        QTest::newRow("raised") << QByteArray("a{\\up6 2}") << "\"2\" va=0 up=6";
        // \dn4 is kept as a raise of -4.
        QTest::newRow("lowered") << QByteArray("a{\\dn4 2}") << "\"2\" va=0 up=-4";
        // Qt has no double underline: it shows a single one (style 1), and the kind 2 stores what
        // was written.
        QTest::newRow("double underline") << QByteArray("a{\\uldb 2}") << "\"2\" va=0 up=0 ul=1/2";
        QTest::newRow("word underline") << QByteArray("a{\\ulw 2}") << "\"2\" va=0 up=0 ul=1/3";
        // Dotted and wave map directly to Qt's styles 3 and 6, with no stored kind.
        QTest::newRow("dotted underline") << QByteArray("a{\\uld 2}") << "\"2\" va=0 up=0 ul=3/0";
        QTest::newRow("wave underline") << QByteArray("a{\\ulwave 2}") << "\"2\" va=0 up=0 ul=6/0";
        // \chcbpat1 takes colour 1 from the table as the background.
        QTest::newRow("shading") << QByteArray("a{\\chcbpat1 2}") << "\"2\" va=0 up=0 ul=0/0 bg=#ffff00";
        QTest::newRow("link") << QByteArray(
                                     "a{\\field{\\*\\fldinst{HYPERLINK \"https://example.org/x\"}}"
                                     "{\\fldrslt{\\ul 2}}}")
                              << "\"2\" va=0 up=0 ul=1/0 bg=none href=https://example.org/x";
        // The \l switch makes a link to a place in the document, stored with a leading "#".
        QTest::newRow("link to a place") << QByteArray("a{\\field{\\*\\fldinst HYPERLINK \\\\l \"top\"}{\\fldrslt 2}}")
                                         << "\"2\" va=0 up=0 ul=0/0 bg=none href=#top";
        // With no link, the result "2" has the same format as "a" and merges into one run "a2".
        // The space after "href=" checks that the href is empty.
        QTest::newRow("other field shows its result")
            << QByteArray("a{\\field{\\*\\fldinst PAGE}{\\fldrslt 2}}") << "\"a2\" va=0 up=0 ul=0/0 bg=none href= ";
        // \dbch\af1 chooses font 1 for double-byte text, and \afs32 is 16 pt.
        QTest::newRow("east asian font") << QByteArray("a{\\loch\\f0\\hich\\af1\\dbch\\af1\\afs32 \\u28450?}")
                                         << "size=16 font=MS Mincho";
    }

    // The last run of "a" then the body carries the format, and the format survives
    // writing and reading back.
    void characterFormats()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, fact);
        const auto doc = readChecked(kHeader + body + "}");
        const QStringList read = facts(*doc);
        QVERIFY2(read.last().contains(fact), qPrintable(read.join('\n')));

        // Writing, reading back and writing again must give the same last run and exactly the same
        // RTF.
        const QString written = velk::rtf::write(*doc);
        QTextDocument again;
        velk::rtf::read(again, written);
        QCOMPARE(facts(again).last(), read.last());
        QCOMPARE(velk::rtf::write(again), written);
    }

    void highlightIsWrittenAsShadingToo()
    {
        const auto doc = readChecked(kHeader + "a{\\highlight1 b}}");
        const QString written = velk::rtf::write(*doc);
        // The highlight is written both as \highlight and as \chcbpat, with the same colour index.
        QVERIFY2(written.contains("\\highlight1\\chcbpat1"), qPrintable(written));
    }

    void linkIsWrittenAsField()
    {
        const auto doc = readChecked(kHeader +
                                     "see {\\field{\\*\\fldinst HYPERLINK \"mailto:a@b.org\"}"
                                     "{\\fldrslt{\\b mail}}} now}");
        QCOMPARE(velk::richtext::documentText(*doc), QStringLiteral("see mail now"));
        const QString written = velk::rtf::write(*doc);
        // The instruction is written in its own inner group, and the bold of the result is kept
        // inside \fldrslt.
        QVERIFY2(written.contains("{\\field{\\*\\fldinst{HYPERLINK \"mailto:a@b.org\"}}{\\fldrslt{\\b mail}}}"
                                  " now"),
                 qPrintable(written));
        // Position 9 is the "n" of "now".
        QCOMPARE(formatAt(*doc, 9).anchorHref(), QString());  // the text after the field is no link
    }

    void paragraphSpacing_data()
    {
        QTest::addColumn<QByteArray>("words");
        QTest::addColumn<QString>("fact");
        // 240 and 120 twips divided by 15 give 16 and 8 pixels.
        QTest::newRow("before and after") << QByteArray("\\sb240\\sa120") << "sb=16 sa=8 lh=0/0";
        // With \slmult1, 360 is 1.5 times the 240 of a single line: 150 percent, of Qt's
        // proportional type 1.
        QTest::newRow("one and a half lines") << QByteArray("\\sl360\\slmult1") << "sb=0 sa=0 lh=150/1";
        // A positive \sl with \slmult0 is a minimum: 300 twips is 20 pixels, of type 3.
        QTest::newRow("at least") << QByteArray("\\sl300\\slmult0") << "sb=0 sa=0 lh=20/3";
        // A negative \sl is an exact height: type 2, with the value taken as positive.
        QTest::newRow("exactly") << QByteArray("\\sl-300\\slmult0") << "sb=0 sa=0 lh=20/2";
    }

    void paragraphSpacing()
    {
        QFETCH(QByteArray, words);
        QFETCH(QString, fact);
        const auto doc = readChecked(kHeader + "\\pard" + words + " text\\par}");
        QVERIFY2(facts(*doc).first().endsWith(fact), qPrintable(facts(*doc).first()));
        QTextDocument again;
        velk::rtf::read(again, velk::rtf::write(*doc));
        // The round trip must keep every paragraph and every run, not just the first line.
        QCOMPARE(facts(again), facts(*doc));
    }

    void listsKeepStyleLevelAndNumbers()
    {
        const auto doc = readChecked(kLists);
        QStringList paragraphs;
        for (const QString& line : facts(*doc)) {
            if (line.startsWith('P'))
                paragraphs << line.section(' ', 1, 2);
        }
        const QStringList expected = {
            "list=-4/1 1.",  // decimal, first level
            "list=-5/2 a.",  // lower alpha, second level
            "list=-5/2 b.",
            "list=-4/1 2.",  // the first level's numbers run on past the nested one
            "list=- sb=0",   // a level without a label is no list
            "list=-1/1 .",   // a bullet (Qt gives a disc the label ".")
            "list=- sb=0",
        };
        QCOMPARE(paragraphs, expected);
        QCOMPARE(velk::richtext::documentText(*doc), QStringLiteral("one\none a\none b\ntwo\nheading\ndot\nplain"));

        const QString written = velk::rtf::write(*doc);
        QTextDocument again;
        velk::rtf::read(again, written);
        QCOMPARE(facts(again), facts(*doc));
        QCOMPARE(velk::rtf::write(again), written);
        // plainText of the written RTF must match the document as it was read.
        QCOMPARE(velk::rtf::plainText(written), velk::richtext::documentText(*doc));
    }

    // Which list a numbered paragraph continues: the one of its style, level and \ls,
    // past a list of another style at its level, but not past a plain paragraph. A
    // paragraph with a level and no list keeps the level and shows at its indent.
    void listContinuation_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("paragraphs");  // label, or "-" and the level kept
        // num is a decimal body-level list written as \pn; dot is a bullet.
        const QByteArray num = "\\pard{\\*\\pn\\pnlvlbody\\pndec}";
        const QByteArray dot = "\\pard{\\*\\pn\\pnlvlblt}";
        QTest::newRow("numbers run on past a bullet at their level")
            << num + " a\\par" + dot + " b\\par" + num + " c\\par" << QStringList{"1.", ".", "2."};
        QTest::newRow("and past a nested paragraph that kept its level")
            << num + " a\\par" + num + "\\ilvl1 b\\par\\pard\\ilvl1 c\\par" + num + "\\ilvl1 d\\par" + num + " e\\par"
            << QStringList{"1.", "1.", "- 1", "2.", "2."};
        QTest::newRow("a plain paragraph ends them")
            << num + " a\\par\\pard b\\par" + num + " c\\par" << QStringList{"1.", "- 0", "1."};
        // \ls1 and \ls2 are separate lists of the same decimal format; \ls3 is a bullet.
        const QByteArray lists =
            "{\\*\\listtable{\\list{\\listlevel\\levelnfc0}\\listid1}{\\list{\\listlevel\\levelnfc0}\\listid2}"
            "{\\list{\\listlevel\\levelnfc23}\\listid3}}"
            "{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}{\\listoverride\\listid2\\ls2}"
            "{\\listoverride\\listid3\\ls3}}";
        QTest::newRow("another \\ls numbers from 1")
            << lists + "\\pard\\ls1 a\\par\\pard\\ls2 b\\par" << QStringList{"1.", "1."};
        QTest::newRow("the same \\ls runs on past another list")
            << lists + "\\pard\\ls1 a\\par\\pard\\ls3 b\\par\\pard\\ls1 c\\par" << QStringList{"1.", ".", "2."};
    }
    void listContinuation()
    {
        QFETCH(QByteArray, body);
        const auto doc = readChecked(kHeader + body + "}");
        QStringList paragraphs;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            if (const QTextList* list = b.textList()) {
                paragraphs << list->itemText(b);
                continue;
            }
            const int level = b.blockFormat().intProperty(velk::rtf::ListLevelProperty);
            // A paragraph with a level but no list is indented by its level plus one: level 1
            // gives indent 2. Level 0 gives no indent.
            QCOMPARE(b.blockFormat().indent(), level ? level + 1 : 0);
            paragraphs << QStringLiteral("- %1").arg(level);
        }
        QTEST(paragraphs, "paragraphs");
    }

    void oldStyleNumbering()
    {
        // \pnucrm asks for upper Roman numerals, and \pntxta adds the "." after the number. "two"
        // has no \pard, so it continues the list.
        const auto doc = readChecked(kHeader +
                                     "\\pard{\\pntext 1.\\tab}{\\*\\pn\\pnlvlbody\\pnucrm\\pnstart1{\\pntxta .}}"
                                     " one\\par{\\pntext 2.\\tab} two\\par}");
        QCOMPARE(doc->begin().textList()->format().style(), QTextListFormat::ListUpperRoman);
        QCOMPARE(doc->begin().next().textList()->itemText(doc->begin().next()), QStringLiteral("II."));
    }

    void footnoteRunsOnInlineAfterItsMark()
    {
        // Both notes are \chftn marks followed by a \footnote group; the second is written as
        // \*\footnote.
        const QByteArray rtf =
            kHeader +
            "\\fs24 word{\\super\\chftn}{\\footnote\\pard\\plain\\fs20{\\super\\chftn} The note.\\par}"
            " more{\\super\\chftn}{\\*\\footnote{\\super\\chftn} Two}\\par}";
        const auto doc = readChecked(rtf);
        // Each note's text stays in the paragraph of its mark, after the mark's number.
        QCOMPARE(velk::richtext::documentText(*doc), QStringLiteral("word1 The note.  more2 Two"));
        QCOMPARE(velk::rtf::plainText(rtf), velk::richtext::documentText(*doc));
        // Position 7 is the "h" of "The", inside the note; the test only requires it to be shown
        // smaller than 10 pt.
        const qreal noteSize = formatAt(*doc, 7).fontPointSize();
        QVERIFY2(noteSize > 0 && noteSize < 10, qPrintable(QString::number(noteSize)));
        // Position 17 is the "m" of "more": the note's \plain\fs20 ends with its group, so the
        // \fs24 (12 pt) holds again.
        QCOMPARE(formatAt(*doc, 17).fontPointSize(), 12.0);  // the text after the note
    }

    void pictures_data()
    {
        // Picture kind word, the raw bytes, whether they are sent as \bin or as hex, and the kind
        // that should be stored.
        QTest::addColumn<QByteArray>("kindWords");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("binary");
        QTest::addColumn<QString>("kind");
        QTest::newRow("png, hex") << QByteArray("\\pngblip") << pngBytes(40, 20) << false << "pngblip";
        QTest::newRow("png, binary") << QByteArray("\\pngblip") << pngBytes(40, 20) << true << "pngblip";
        QTest::newRow("wmf kept as it is")
            << QByteArray("\\wmetafile8") << QByteArray("\x01\x00\x09\x00\x00\x03{}\\", 9) << false << "wmetafile8";
        // Bytes 7b, 7d and 5c are a brace, a brace and a backslash, so the \bin data must not be
        // parsed as RTF.
        QTest::newRow("emf, binary") << QByteArray("\\emfblip") << QByteArray("\x00\x7b\x7d\x5c\xff", 5) << true
                                     << "emfblip";
        QTest::newRow("undecodable png shows a placeholder")
            << QByteArray("\\pngblip") << QByteArray("nonsense") << false << "pngblip";
    }

    // Read at the goal size scaled, one object character, the bytes kept through a
    // round trip.
    void pictures()
    {
        QFETCH(QByteArray, kindWords);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, binary);
        QFETCH(QString, kind);
        // Binary data is "\binN " followed by the raw bytes; otherwise the bytes are hex digits
        // followed by a line end, which the reader must ignore.
        const QByteArray data =
            binary ? "\\bin" + QByteArray::number(bytes.size()) + " " + bytes : bytes.toHex() + "\r\n";
        // \shppict comes with a \nonshppict alternative, and only one picture may come of the two.
        const QByteArray rtf =
            kHeader + "a{\\*\\shppict{\\pict" + kindWords +
            "\\picw40\\pich20\\picwgoal600\\pichgoal300\\picscalex50\\picscaley200{\\*\\blipuid 0a}\r\n" + data +
            "}}{\\nonshppict{\\pict\\wmetafile8 00ff}}b\\par}";
        const auto doc = readChecked(rtf);
        QCOMPARE(velk::richtext::documentText(*doc), QStringLiteral("a\uFFFCb"));
        QCOMPARE(velk::rtf::plainText(rtf), velk::richtext::documentText(*doc));
        QList<QTextImageFormat> read = picturesOf(*doc);
        QCOMPARE(read.size(), 1);
        QCOMPARE(read[0].width(), 20.0);   // 600 twips at 50%
        QCOMPARE(read[0].height(), 40.0);  // 300 twips at 200%
        QCOMPARE(read[0].property(velk::rtf::PictureBytesProperty).toByteArray(), bytes);
        QCOMPARE(read[0].property(velk::rtf::PictureKindProperty).toString(), kind);
        // Even an undecodable picture registers an image resource under its format's name.
        QVERIFY(doc->resource(QTextDocument::ImageResource, QUrl(read[0].name())).isValid());

        const QString written = velk::rtf::write(*doc);
        QTextDocument again;
        velk::rtf::read(again, written);
        QCOMPARE(velk::richtext::documentText(again), velk::richtext::documentText(*doc));
        const QList<QTextImageFormat> back = picturesOf(again);
        QCOMPARE(back.size(), 1);
        QCOMPARE(back[0].property(velk::rtf::PictureBytesProperty).toByteArray(), bytes);
        QCOMPARE(back[0].property(velk::rtf::PictureKindProperty).toString(), kind);
        QCOMPARE(back[0].width(), 20.0);
        QCOMPARE(back[0].height(), 40.0);
        // Writing the reread document gives exactly the same RTF.
        QCOMPARE(velk::rtf::write(again), written);
    }

    void pictureWithoutKindOrDataIsLeftOut()
    {
        // The first \pict has no kind word and the second has no data, so neither adds an object
        // character.
        const auto doc = readChecked(kHeader + "a{\\pict\\picw4 0011}{\\pict\\pngblip}b}");
        QCOMPARE(velk::richtext::documentText(*doc), QStringLiteral("ab"));
    }

    void hiddenText_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("hidden");
        QTest::newRow("in a group") << QByteArray("a{\\v secret}b") << QStringLiteral("a\uFFFCb")
                                    << QStringList{"secret"};
        QTest::newRow("switched on and off")
            << QByteArray("a\\v x\\v0 b\\v y") << QStringLiteral("a\uFFFCb\uFFFC") << QStringList{"x", "y"};
        QTest::newRow("escapes and formats inside")
            << QByteArray("{\\v\\b caf\\'e9\\u8364?\\{\\tab}z") << QStringLiteral("\uFFFCz") << QStringList{"café€{\t"};
        // \par ends a hidden run, and the hidden text goes on in the next paragraph as a new run.
        QTest::newRow("ends at a paragraph") << QByteArray("{\\v one\\par two}\\par b")
                                             << QStringLiteral("\uFFFC\n\uFFFC\nb") << QStringList{"one", "two"};
        QTest::newRow("in a link") << QByteArray("{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt a{\\v h}b}}")
                                   << QStringLiteral("a\uFFFCb") << QStringList{"h"};
        // Two groups next to each other give two runs, not one.
        QTest::newRow("two groups side by side")
            << QByteArray("a{\\v x}{\\v y}b") << QStringLiteral("a\uFFFC\uFFFCb") << QStringList{"x", "y"};
        QTest::newRow("formats inside one run")
            << QByteArray("a{\\v x{\\b y}z}b") << QStringLiteral("a\uFFFCb") << QStringList{"xyz"};
        // A hidden group with no text adds no object character.
        QTest::newRow("empty hidden group adds nothing")
            << QByteArray("a{\\v}b") << QStringLiteral("ab") << QStringList{};
    }

    // Hidden text is kept as one object character that takes no room, counted the same in
    // the plain text as in the document, and written back as hidden text.
    void hiddenText()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, text);
        QFETCH(QStringList, hidden);
        const QByteArray rtf = kHeader + body + "}";
        const auto doc = readChecked(rtf);
        QCOMPARE(velk::richtext::documentText(*doc), text);
        QCOMPARE(velk::rtf::plainText(rtf), text);
        QCOMPARE(hiddenTextsOf(*doc), hidden);

        const QString written = velk::rtf::write(*doc);
        // Each hidden run is written as its own \v group.
        QCOMPARE(written.count(QLatin1String("{\\v")), hidden.size());
        QTextDocument again;
        velk::rtf::read(again, written);
        QCOMPARE(velk::richtext::documentText(again), text);
        QCOMPARE(hiddenTextsOf(again), hidden);
        QCOMPARE(velk::rtf::write(again), written);
        QCOMPARE(velk::rtf::plainText(written), text);
    }

    void plainTextMatchesTheDocument_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::newRow("lists") << kLists;
        // The HYPERLINK instruction is split over nested groups.
        QTest::newRow("link with nested groups")
            << kHeader + "{\\field{\\*\\fldinst{\\rtlch HYPERLINK }{ \"http://x\"}}{\\fldrslt{a}{b}}}c}";
        // Cut off inside the instruction, with no result and no closing braces.
        QTest::newRow("unterminated field") << kHeader + "{\\field{\\*\\fldinst HYPERLINK \"http://x";
        QTest::newRow("picture in a link")
            << kHeader + "{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt a{\\pict\\pngblip 00}}}}";
        QTest::newRow("picture cut short") << kHeader + "{\\pict\\pngblip 0011";
        QTest::newRow("binary picture cut short") << kHeader + "{\\pict\\jpegblip\\bin999 ab";
        QTest::newRow("hidden text in a table") << kHeader + "a{\\v h}\\cell{\\v i}\\cell\\row{\\v j}";
        // The input ends inside the hidden run.
        QTest::newRow("hidden text cut short") << kHeader + "a{\\v hid";
        QTest::newRow("footnote in a table") << kHeader + "a\\cell{\\footnote b\\par c}\\cell\\row}";
    }

    void plainTextMatchesTheDocument()
    {
        QFETCH(QByteArray, rtf);
        QTextDocument doc;
        velk::rtf::read(doc, rtf);
        QCOMPARE(velk::rtf::plainText(rtf), velk::richtext::documentText(doc));
        QTextDocument again;
        // Whatever was read must keep its text when written and read back.
        velk::rtf::read(again, velk::rtf::write(doc));
        QCOMPARE(velk::richtext::documentText(again), velk::richtext::documentText(doc));
    }
};

QTEST_GUILESS_MAIN(RtfRich)
#include "tst_rtf_rich.moc"
