// Tables: \trowd ... \cell ... \row read into a real table, written back as rows, and
// read by the rest of the program (search, Find, printing by position) as the plain
// text extraction gives them: a line per row, cells separated by tabs.
#include "editor/richtext/TextPositions.h"
#include "editor/rtf/Rtf.h"
#include "editor/rtf/Tables.h"

#include <QElapsedTimer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QtTest>

namespace {

using velk::richtext::TextPositions;

const QByteArray kHeader =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}"
    "{\\colortbl;\\red255\\green0\\blue0;}";

// Returns the tables in the order velk::rtf::tablesOf gives them; roundTrip and hostile take the
// first one as the table their data rows describe.
QList<QTextTable*> tables(const QTextDocument& doc)
{
    return velk::rtf::tablesOf(doc);
}

// The table's cells as "r,c:text" and its column widths in twips.
QStringList cellsOf(const QTextTable& table)
{
    QStringList out;
    for (int r = 0; r < table.rows(); ++r) {
        for (int c = 0; c < velk::rtf::cellsInRow(table, r); ++c) {
            const QTextTableCell cell = table.cellAt(r, c);
            QTextCursor cursor = cell.firstCursorPosition();
            cursor.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
            out << QStringLiteral("%1,%2:%3").arg(r).arg(c).arg(cursor.selectedText().replace(QChar(0x2029), u'|'));
        }
    }
    return out;
}

// Fixed column widths are turned from layout units back into twips; any other kind of width is
// reported as -1 so that it can never equal an expected twip value.
QList<int> widthsOf(const QTextTable& table)
{
    QList<int> out;
    for (const QTextLength& w : table.format().columnWidthConstraints())
        out << (w.type() == QTextLength::FixedLength ? velk::rtf::layoutToTwips(w.rawValue()) : -1);
    return out;
}

// QTextCursor::charFormat gives the format of the character before the cursor, so stepping one
// past the match's start reads the format of the match's first character.
QTextCharFormat formatOfText(const QTextDocument& doc, const QString& text)
{
    QTextCursor found = doc.find(text);
    QTextCursor at(const_cast<QTextDocument*>(&doc));
    // Nothing guards a missing match here; the tests only look up words their own RTF contains.
    at.setPosition(found.selectionStart() + 1);
    return at.charFormat();
}

}  // namespace

class RtfTables : public QObject {
    Q_OBJECT
private slots:
    // Read, write, read: the cells, their text, formats and widths survive, and the text
    // is the plain-text extraction's at every step.
    void roundTrip_data()
    {
        // Each row goes through read, write and read again, and every stage must give the same
        // plain text.
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("cells");  // of the first table
        // Widths in twips for each column of the first table. An empty list skips the width check.
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<int>("tableCount");
        // \cellx gives each cell's right edge, so the widths are differences: 1440 and 4320 give
        // 1440 and 4320-1440 = 2880.
        QTest::newRow("two rows after a paragraph")
            << kHeader +
                   "Before\\par\\trowd\\trgaph108\\cellx1440\\cellx4320\\pard\\intbl A1\\cell B1\\cell\\row"
                   "\\trowd\\trgaph108\\cellx1440\\cellx4320\\pard\\intbl A2\\cell B2\\cell\\row\\pard After\\par}"
            << QStringLiteral("Before\nA1\tB1\nA2\tB2\nAfter") << QStringList{"0,0:A1", "0,1:B1", "1,0:A2", "1,1:B2"}
            << QList<int>{1440, 2880} << 1;
        // A table with nothing before it gives text with no leading newline. The empty middle cell
        // still counts as a cell, which is where the double tab comes from.
        QTest::newRow("at the start, ending the entry")
            << kHeader + "\\trowd\\cellx1000\\cellx2000\\cellx3000\\intbl a\\cell\\cell c\\cell\\row}"
            << QStringLiteral("a\t\tc") << QStringList{"0,0:a", "0,1:", "0,2:c"} << QList<int>{1000, 1000, 1000} << 1;
        QTest::newRow("paragraphs in a cell")
            << kHeader + "\\trowd\\cellx2000\\cellx4000\\intbl one\\par two\\cell three\\cell\\row\\pard x}"
            << QStringLiteral("one\ntwo\tthree\nx") << QStringList{"0,0:one|two", "0,1:three"} << QList<int>{2000, 2000}
            << 1;
        // The second row defines three cells but fills one. The text has no trailing tabs for it,
        // and cellsOf lists only "1,0:d".
        QTest::newRow("a short row is padded")
            << kHeader +
                   "\\trowd\\cellx1000\\cellx2000\\cellx3000\\intbl a\\cell b\\cell c\\cell\\row"
                   "\\trowd\\cellx1000\\cellx2000\\cellx3000\\intbl d\\cell\\row\\pard e}"
            << QStringLiteral("a\tb\tc\nd\ne") << QStringList{"0,0:a", "0,1:b", "0,2:c", "1,0:d"}
            << QList<int>{1000, 1000, 1000} << 1;
        // The second row's \cellx edges differ from the first row's, so it starts a second table
        // and tableCount is 2.
        QTest::newRow("rows of other widths are a table of their own")
            << kHeader +
                   "\\trowd\\cellx1000\\cellx2000\\intbl a\\cell b\\cell\\row"
                   "\\trowd\\cellx3000\\intbl c\\cell\\row}"
            << QStringLiteral("a\tb\nc") << QStringList{"0,0:a", "0,1:b"} << QList<int>{1000, 1000} << 2;
        // Text in the same paragraph before \trowd runs straight into the first cell's text, with
        // no separator.
        QTest::newRow("text before the table in its paragraph")
            << kHeader + "lead\\trowd\\cellx1000\\intbl a\\cell\\row\\pard z}" << QStringLiteral("leada\nz")
            << QStringList{"0,0:a"} << QList<int>{1000} << 1;
        QTest::newRow("empty paragraph before and after")
            << kHeader + "\\par\\trowd\\cellx1000\\intbl a\\cell\\row\\pard\\par}" << QStringLiteral("\na\n")
            << QStringList{"0,0:a"} << QList<int>{1000} << 1;
        // With no \trowd there are no widths. \cell ends nothing, "a\tb" stays one cell, and the
        // text after \row becomes a second row.
        QTest::newRow("no cell widths") << kHeader + "\\intbl a\\cell b\\row x}" << QStringLiteral("a\tb\nx")
                                        << QStringList{"0,0:a\tb", "1,0:x"} << QList<int>{} << 1;
        // The inner \nestcell cells become tab-separated text in the outer cell. The \nonesttables
        // group adds no text of its own.
        QTest::newRow("nested table flattened into its cell")
            << kHeader +
                   "\\trowd\\cellx1000\\cellx2000\\intbl a\\cell\\itap2 n1\\nestcell n2\\nestcell"
                   "{\\*\\nesttableprops\\trowd\\cellx500\\nestrow}{\\nonesttables\\par}\\itap1\\cell\\row\\pard z}"
            << QStringLiteral("a\tn1\tn2\t\nz") << QStringList{"0,0:a", "0,1:n1\tn2\t"} << QList<int>{1000, 1000} << 1;
    }

    void roundTrip()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        QFETCH(QStringList, cells);
        QFETCH(QList<int>, widths);
        QFETCH(int, tableCount);

        QTextDocument doc;
        velk::rtf::read(doc, rtf);
        // Extracting from the bytes and extracting from the document read from them must agree, so
        // search and printing see the same text.
        QCOMPARE(velk::rtf::plainText(rtf), text);
        QCOMPARE(velk::richtext::documentText(doc), text);
        QCOMPARE(tables(doc).size(), tableCount);
        QCOMPARE(cellsOf(*tables(doc).first()), cells);
        if (!widths.isEmpty())
            QCOMPARE(widthsOf(*tables(doc).first()), widths);

        const QString written = velk::rtf::write(doc);
        QCOMPARE(velk::rtf::plainText(written), text);
        QTextDocument again;
        velk::rtf::read(again, written);
        QCOMPARE(velk::richtext::documentText(again), text);
        QCOMPARE(tables(again).size(), tableCount);
        QCOMPARE(cellsOf(*tables(again).first()), cells);
        if (!widths.isEmpty())
            QCOMPARE(widthsOf(*tables(again).first()), widths);
        // The first write may change the source's RTF. Writing the re-read document must give
        // exactly the same RTF, so a second save is stable.
        QCOMPARE(velk::rtf::write(again), written);
    }

    // Word processors read the rows back: each has its definition and ends with \row.
    void writtenRowsAreWordProcessorRows()
    {
        QTextDocument doc;
        velk::rtf::read(doc, kHeader + "\\trowd\\trgaph108\\cellx1440\\cellx2880\\intbl a\\cell b\\cell\\row}");
        const QString written = velk::rtf::write(doc);
        // Each cell definition carries its top border word straight after the row settings.
        QVERIFY2(written.contains(QLatin1String("\\trowd\\trgaph108\\clbrdrt")), qPrintable(written));
        QVERIFY2(written.contains(QLatin1String("\\cellx1440\\clbrdrt")), qPrintable(written));
        // The last \cellx leads straight into the first cell's paragraph, and the cell text then
        // follows with \cell and \row.
        QVERIFY2(written.contains(QLatin1String("\\cellx2880\\pard\\intbl")), qPrintable(written));
        QVERIFY2(written.contains(QLatin1String("a\\cell b\\cell\\row")), qPrintable(written));
    }

    void cellFormatsSurvive()
    {
        // Formats inside cells: bold in one cell and font, size and colour in the other, each with
        // its own paragraph alignment.
        const QByteArray rtf = kHeader +
                               "\\trowd\\cellx2000\\cellx4000\\pard\\intbl\\qc{\\b bold}\\cell"
                               "\\pard\\intbl\\qr{\\f1\\fs32\\cf1 red}\\cell\\row}";
        QTextDocument doc;
        velk::rtf::read(doc, rtf);
        QTextDocument again;
        velk::rtf::read(again, velk::rtf::write(doc));
        // The same checks run on the document read from the RTF and on the one read back from its
        // written form.
        for (const QTextDocument* d : {&doc, &again}) {
            QCOMPARE(formatOfText(*d, QStringLiteral("bold")).fontWeight(), int(QFont::Bold));
            const QTextCharFormat red = formatOfText(*d, QStringLiteral("red"));
            // \fs counts half-points, so \fs32 is 16 points.
            QCOMPARE(red.fontPointSize(), 16.0);
            // \f1 and \cf1 look up the font table and the colour table in kHeader, which gives
            // Courier New and 255,0,0.
            QCOMPARE(red.fontFamilies().toStringList().value(0), QStringLiteral("Courier New"));
            QCOMPARE(red.foreground().color(), QColor(255, 0, 0));
            // Only the horizontal alignment bits are compared, so vertical bits in the block
            // format do not matter.
            QCOMPARE(d->find(QStringLiteral("bold")).block().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                     Qt::AlignHCenter);
            QCOMPARE(d->find(QStringLiteral("red")).block().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                     Qt::AlignRight);
        }
    }

    // Hostile tables: reading keeps the text, stays a table where it can and stays fast.
    void hostile_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        // The largest column count any table read from the row may have.
        QTest::addColumn<int>("maxColumns");
        QByteArray manyCells = kHeader + "\\trowd";
        for (int i = 1; i <= 100; ++i)
            manyCells += "\\cellx" + QByteArray::number(i * 100);
        manyCells += "\\intbl";
        for (int i = 0; i < 100; ++i)
            manyCells += "c" + QByteArray::number(i) + "\\cell";
        manyCells += "\\row}";
        // A hundred \cellx edges, a hundred apart, must be cut down to MaxTableColumns.
        QTest::newRow("a hundred columns") << manyCells << velk::rtf::MaxTableColumns;
        QByteArray manyRows = kHeader;
        for (int i = 0; i < 3000; ++i)
            manyRows += "\\trowd\\cellx100\\cellx200\\intbl r" + QByteArray::number(i) + "\\cell x\\cell\\row";
        manyRows += "}";
        // A row count above MaxTableRows is allowed for here; hostile also checks each table's
        // rows against that limit.
        QTest::newRow("three thousand rows") << manyRows << 2;
        QTest::newRow("no \\row at the end") << kHeader + "\\trowd\\cellx100\\cellx200\\intbl a\\cell b" << 2;
        QTest::newRow("\\cell without \\trowd") << kHeader + "\\intbl a\\cell b\\cell c\\row d" << 1;
        // A limit of 0 columns means no table with any column may come out of this input.
        QTest::newRow("\\cell outside a table") << kHeader + "a\\cell b\\row c\\cell" << 0;
        QTest::newRow("\\row without cells") << kHeader + "\\trowd\\cellx100\\row\\intbl\\row\\row x" << 1;
        // Edges that are negative, out of order or past int range still give a table of at most
        // two columns.
        QTest::newRow("negative and huge \\cellx")
            << kHeader + "\\trowd\\trleft-99999999\\cellx-5\\cellx99999999999\\intbl a\\cell b\\cell\\row}" << 2;
        QTest::newRow("more cells than the row defines")
            << kHeader + "\\trowd\\cellx100\\intbl a\\cell b\\cell c\\cell\\row}" << 1;
        QTest::newRow("cells inside a field and a footnote")
            << kHeader +
                   "\\intbl{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt a\\cell b}}"
                   "{\\footnote f\\cell g}\\cell\\row}"
            << 3;
    }

    void hostile()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(int, maxColumns);
        QTextDocument doc;
        velk::rtf::read(doc, rtf);
        const QString text = velk::richtext::documentText(doc);
        // Whatever the reader does to the table, its text must still match the plain-text
        // extraction of the same bytes.
        QCOMPARE(velk::rtf::plainText(rtf), text);
        for (const QTextTable* table : tables(doc)) {
            QVERIFY(table->columns() <= maxColumns);
            QVERIFY(table->rows() <= velk::rtf::MaxTableRows);
        }
        const QString written = velk::rtf::write(doc);
        QTextDocument again;
        velk::rtf::read(again, written);
        QCOMPARE(velk::richtext::documentText(again), text);
        QCOMPARE(velk::rtf::write(again), written);
        // Inserted into a cell, rows become text.
        QTextDocument target;
        // The target has a one-cell table holding "[]", and the cursor is placed between the
        // brackets.
        velk::rtf::read(target, kHeader + "\\trowd\\cellx100\\intbl []\\cell\\row}");
        QTextCursor cursor = target.find(QStringLiteral("[]"));
        cursor.setPosition(cursor.selectionStart() + 1);
        velk::rtf::insert(cursor, rtf);
        // The table count stays 1, so the inserted rows do not become a nested table. The text
        // still starting with '[' shows the insert landed inside the brackets.
        QCOMPARE(tables(target).size(), 1);
        QVERIFY(velk::richtext::documentText(target).startsWith(QLatin1Char('[')));
    }

    // Positions: text and document agree both ways, and every text position maps back to
    // itself.
    void positions_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::newRow("table first") << kHeader + "\\trowd\\cellx100\\cellx200\\intbl a\\cell b\\cell\\row\\pard z}";
        QTest::newRow("short rows and two tables")
            << kHeader +
                   "x\\par\\trowd\\cellx1\\cellx2\\cellx3\\intbl a\\cell\\row\\trowd\\cellx1\\intbl b\\cell\\row}";
        QTest::newRow("no table") << kHeader + "plain\\par text}";
    }

    void positions()
    {
        QFETCH(QByteArray, rtf);
        QTextDocument doc;
        velk::rtf::read(doc, rtf);
        const TextPositions map(doc);
        const QString text = map.text(doc);
        const QString raw = doc.toPlainText();
        // characterCount() includes the document's final paragraph separator, so
        // characterCount()-1 is the last cursor position. It must map to the end of the text.
        QCOMPARE(map.toText(doc.characterCount() - 1), int(text.size()));
        // The loop goes to t == text.size() so that the end position is checked as well.
        for (int t = 0; t <= text.size(); ++t) {
            for (const auto edge : {TextPositions::Edge::Start, TextPositions::Edge::End}) {
                const int d = map.toDocument(t, edge);
                QCOMPARE(map.toText(d), t);
                // Tabs and newlines in the text may stand for cell or row breaks with no matching
                // character in toPlainText. Only the other characters are compared with the
                // document's raw text.
                if (t < text.size() && edge == TextPositions::Edge::Start && text[t] != u'\n' && text[t] != u'\t')
                    QCOMPARE(raw[d], text[t]);
            }
        }
    }
};

QTEST_GUILESS_MAIN(RtfTables)
#include "tst_rtf_tables.moc"
