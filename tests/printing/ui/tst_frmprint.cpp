// The print dialog and the print job on a real window, printing to PDF files that
// poppler's pdfinfo and pdftotext read back.
#include "FakePrintSystem.h"
#include "PrintWorld.h"
#include "printing/ui/frmPageSetup.h"

#include <QImage>
#include <QSpinBox>

using namespace velk;
using namespace velk::test;

// Each slot builds its own PrintWorld, a diary open in the main window with three entries and
// today's date shown, or its own globals. It either builds frmPrint directly to read its state
// after loading or drives it through PrintWorld::print, which shows it as File > Print does.
class tst_frmprint : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Checks that need pdftotext read the PDF back through run(), which returns an empty string
    // when the tool fails. Without poppler those checks would fail rather than skip, so the whole
    // suite is skipped instead.
    void initTestCase()
    {
        enterTestMode();
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils is not installed (scripts/install-deps installs it)");
    }

    // ---- The dialog ---------------------------------------------------------------

    void load_withoutSelection_choosesCurrentEntry()
    {
        // Nothing is selected in the editor, so the Selection option is disabled and the current
        // entry is chosen instead.
        PrintWorld w;
        frmPrint p(w.g, w.text());
        QVERIFY(!p.Option1[PrintRange::Selection]->isEnabled());
        QVERIFY(p.Option1[PrintRange::CurrentEntry]->isChecked());
        QVERIFY(!p.Check1->isEnabled());
        QVERIFY(!p.HScroll1[0]->isEnabled() && !p.HScroll1[1]->isEnabled());
        // The two labels follow the two scroll bars. Bar 0 sits at 0, the first key, and bar 1 at
        // its maximum of 2, the index of the third and last key.
        QCOMPARE(p.Label3[0]->text(), QStringLiteral("2001/12/31"));
        QCOMPARE(p.Label3[1]->text(), QStringLiteral("2003/01/05"));
        QCOMPARE(p.HScroll1[1]->maximum(), 2);
        QCOMPARE(p.HScroll1[1]->value(), 2);
        // No FakePrintSystem is installed here, so the current printer is the PDF target, shown
        // with type "PDF" and place "File".
        QCOMPARE(p.Combo1->currentText(), PdfTargetName);
        QCOMPARE(p.Label9->text(), QStringLiteral("PDF"));
        QCOMPARE(p.Label11->text(), QStringLiteral("File"));
        QCOMPARE(p.Label7->text(), QStringLiteral("Velk Diary Mode"));
        QCOMPARE(p.PrintCancelled, 0);
    }

    void load_withSelection_choosesSelection()
    {
        PrintWorld w;
        // Selecting characters 0 to 3 ("some") is enough to enable Selection, and the dialog then
        // prefers it over the current entry.
        w.type(QStringLiteral("some text"));
        w.text().setSelStart(0);
        w.text().setSelLength(4);
        frmPrint p(w.g, w.text());
        QVERIFY(p.Option1[PrintRange::Selection]->isEnabled());
        QVERIFY(p.Option1[PrintRange::Selection]->isChecked());
    }

    void load_oneEntry_bothBarsOnIt()
    {
        // With a single entry both bars have maximum 0, the index of that entry, and both labels
        // show its key.
        PrintWorld w({{QStringLiteral("2010/03/04"), rtfEntry("only")}});
        frmPrint p(w.g, w.text());
        QCOMPARE(p.HScroll1[0]->maximum(), 0);
        QCOMPARE(p.HScroll1[1]->maximum(), 0);
        QCOMPARE(p.Label3[0]->text(), QStringLiteral("2010/03/04"));
        QCOMPARE(p.Label3[1]->text(), QStringLiteral("2010/03/04"));
    }

    void load_noEntries_offersNoDates()
    {
        // Entries{} only skips putEntry. The rows the new diary made for itself are deleted
        // through the recordset, so the table is truly empty.
        PrintWorld w(Entries{});
        // A new diary starts with entries of its own; this one has none left.
        auto rs = w.g.DiaryDatabase->OpenRecordset(store::DiaryTable);
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            rs->Delete();
        QCOMPARE(w.entryCount(), 0);
        frmPrint p(w.g, w.text());
        // With no entries there is nothing to range over, so only Current Entry is left chosen,
        // and the date labels stay empty.
        QVERIFY(!p.Option1[PrintRange::All]->isEnabled());
        QVERIFY(!p.Option1[PrintRange::Range]->isEnabled());
        QVERIFY(p.Option1[PrintRange::CurrentEntry]->isChecked());
        QCOMPARE(p.Label3[0]->text(), QString());
    }

    // Each row gives the option, whether Separate Pages (Check1) is enabled and whether the date
    // bars and labels are enabled. Only All and Range allow separate pages, and only Range allows
    // dates.
    void rangeOption_enablesItsControls_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("check");
        QTest::addColumn<bool>("dates");
        QTest::newRow("current entry") << PrintRange::CurrentEntry << false << false;
        QTest::newRow("all") << PrintRange::All << true << false;
        QTest::newRow("range") << PrintRange::Range << true << true;
    }
    void rangeOption_enablesItsControls()
    {
        QFETCH(int, option);
        QFETCH(bool, check);
        QFETCH(bool, dates);
        PrintWorld w;
        frmPrint p(w.g, w.text());
        // The radio button is clicked as a user would click it, so the dialog's own handler
        // enables and disables the controls.
        p.Option1[size_t(option)]->click();
        QCOMPARE(p.Check1->isEnabled(), check);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(p.HScroll1[size_t(i)]->isEnabled(), dates);
            QCOMPARE(p.Label3[size_t(i)]->isEnabled(), dates);
        }
    }

    // Range enables Check1 so it can be ticked. Switching to Current Entry then disables it, but
    // the tick must survive for when a range option is chosen again.
    void separatePages_staysTickedWhileDisabled()
    {
        PrintWorld w;
        frmPrint p(w.g, w.text());
        p.Option1[PrintRange::Range]->click();
        p.Check1->setChecked(true);
        p.Option1[PrintRange::CurrentEntry]->click();
        QVERIFY(!p.Check1->isEnabled());
        QVERIFY(p.Check1->isChecked());
    }

    void scrollBars_showTheNthEntry()
    {
        PrintWorld w;
        frmPrint p(w.g, w.text());
        const QStringList keys{"2001/12/31", "2002/06/15", "2003/01/05"};
        // The bars move in opposite directions, bar 0 through 1, 0, 2 and bar 1 through 1, 2, 0.
        // Each label must still follow only its own bar: for v = 1, both labels show "2002/06/15".
        for (int v : {1, 0, 2}) {
            p.HScroll1[0]->setValue(v);
            QCOMPARE(p.Label3[0]->text(), keys[v]);
            p.HScroll1[1]->setValue(2 - v);
            QCOMPARE(p.Label3[1]->text(), keys[2 - v]);
        }
    }

    // The chosen printer serves the rest of the run, also when the dialog is cancelled.
    void choosingPrinter_showsItsTypeAndPlace_andStaysCurrent()
    {
        // The globals are assembled by hand rather than through PrintWorld, so that
        // FakePrintSystem's two installed printers are what the dialog lists.
        ScriptedInteraction ui;
        FixedClock clock{QDate(2026, 12, 13)};
        FixedRandom random;
        QuietDesktop desktop;
        FakePrintSystem printers;
        DiaryGlobals g{Platform{ui, clock, random, desktop, printers}};
        RichTextBox editor;
        {
            frmPrint p(g, editor);
            // Three entries are listed: Laser, Inkjet and the PDF target that list() appends.
            // Inkjet is current because nothing was set and it is the installed system default.
            QCOMPARE(p.Combo1->count(), 3);
            QCOMPARE(p.Combo1->currentText(), QStringLiteral("Inkjet"));
            QCOMPARE(p.Label9->text(), QStringLiteral("Canon Pixma"));
            QCOMPARE(p.Label11->text(), QStringLiteral("usb://canon"));
            // Index 0 is Laser. The type and place labels take the second and third fields of its
            // PrinterInfo.
            p.Combo1->setCurrentIndex(0);
            QCOMPARE(p.Label9->text(), QStringLiteral("HP LaserJet"));
            QCOMPARE(p.Label11->text(), QStringLiteral("Office"));
            // Command2 cancels the dialog, which both rejects it and sets PrintCancelled to 1.
            p.Command2->click();
            QCOMPARE(p.result(), int(QDialog::Rejected));
            QCOMPARE(p.PrintCancelled, 1);
        }
        // current() returns m_current once it is set. Laser surviving the dialog therefore shows
        // that choosing it in the combo called setCurrent, and a cancel does not undo that.
        QCOMPARE(printers.current(), QStringLiteral("Laser"));
        frmPrint again(g, editor);
        QCOMPARE(again.Combo1->currentText(), QStringLiteral("Laser"));
    }

    void properties_cancelled_changesNothing()
    {
        PrintWorld w;
        frmPrint p(w.g, w.text());
        // Command3 asks for the printer properties dialog. No step is queued for it, and the
        // checks require that nothing changed: the current printer, 1 copy, portrait and the left
        // margin.
        p.Command3->click();
        QCOMPARE(w.ui.calls().last().kind, QStringLiteral("dialog"));
        QCOMPARE(w.ui.calls().last().text, QStringLiteral("PrinterProperties"));
        QCOMPARE(w.g.printers.current(), PdfTargetName);
        QCOMPARE(w.g.printers.settings(PdfTargetName).copies, 1);
        QCOMPARE(w.g.printers.settings(PdfTargetName).orientation, QPageLayout::Portrait);
        // A left margin of 1250 matches the 1.25-inch left edge of the text column that the
        // formatted-entry test measures.
        QCOMPARE(w.g.MarginLeft, qint16(1250));
    }

    // Confirmed margins hold for the rest of the run, even when printing is cancelled;
    // a cancelled page setup keeps them; a new start has the defaults again.
    void pageSetup_keepsConfirmedMarginsForTheRun()
    {
        PrintWorld w;
        QList<int> shown;
        w.print(
            [&](frmPrint& p) {
                // The first queued step records the margins Page Setup shows, in the order left,
                // right, top, bottom. It then sets new ones and confirms them with Command1.
                w.ui.dialogStep([&shown](QDialog& d) {
                    auto& setup = dynamic_cast<frmPageSetup&>(d);
                    for (QSpinBox* box : setup.Margin)
                        shown << box->value();
                    setup.Margin[0]->setValue(500);
                    setup.Margin[1]->setValue(600);
                    setup.Margin[2]->setValue(700);
                    setup.Margin[3]->setValue(800);
                    setup.Command1->click();
                    return setup.result();
                });
                // Steps are used in order. This Command4 uses the first step, and the second
                // Command4 uses the next one, which changes the left margin to 2000 but cancels,
                // so 500 must stay.
                p.Command4->click();
                w.ui.dialogStep([](QDialog& d) {
                    auto& setup = dynamic_cast<frmPageSetup&>(d);
                    setup.Margin[0]->setValue(2000);
                    setup.Command2->click();
                    return setup.result();
                });
                p.Command4->click();
                // Cancelling printing itself comes last. answerFile is false because no PDF file
                // name should be asked for.
                p.Command2->click();
            },
            false);
        // Left, right, top, bottom as they were.
        QCOMPARE(shown, (QList<int>{1250, 1000, 1000, 1000}));
        QCOMPARE((QList<int>{w.g.MarginLeft, w.g.MarginRight, w.g.MarginTop, w.g.MarginBottom}),
                 (QList<int>{500, 600, 700, 800}));
        QVERIFY(!QFile::exists(w.pdf));
        // InitTables resets the margins to 1250, 1000, 1000, 1000, standing in for a new start.
        w.g.InitTables();
        QCOMPARE((QList<int>{w.g.MarginLeft, w.g.MarginRight, w.g.MarginTop, w.g.MarginBottom}),
                 (QList<int>{1250, 1000, 1000, 1000}));
    }

    // ---- The job ------------------------------------------------------------------

    void currentEntry_printsUnsavedChanges_andLeavesTheDiary()
    {
        PrintWorld w;
        w.go(2002, 6, 15);
        w.type(QStringLiteral("changed but not saved"));
        QCOMPARE(w.printOk(PrintRange::CurrentEntry), int(QDialog::Accepted));
        const QString text = pdfText(w.pdf);
        QCOMPARE(firstLine(text), QStringLiteral("Velk Diary: June 15, 2002"));
        // The heading is followed by a rule of dashes in the printed text.
        QVERIFY(text.contains(QStringLiteral("--------------------------------------")));
        QVERIFY(text.contains(QStringLiteral("changed but not saved")));
        // The printed text comes from the editor, so the stored "beta words" must not appear.
        QVERIFY(!text.contains(QStringLiteral("beta")));
        QCOMPARE(pageCount(w.pdf), 1);
        // Printing wrote nothing: the entry is still unsaved and as stored before.
        QVERIFY(w.g.EntryChanged);
        QVERIFY(w.storedEntry(QStringLiteral("2002/06/15"))->contains(QStringLiteral("beta words")));
        QCOMPARE(w.shown(), QStringLiteral("changed but not saved"));
        // The file was asked for as a PDF.
        const auto saves = std::count_if(w.ui.calls().begin(), w.ui.calls().end(),
                                         [](const RecordedCall& c) { return c.kind == QLatin1String("save"); });
        QCOMPARE(saves, 1);
    }

    void selection_printsTheSelectedText()
    {
        PrintWorld w;
        w.type(QStringLiteral("keep this part only"));
        // In "keep this part only", start 5 and length 9 cover characters 5 to 13, which spell
        // "this part". "keep" lies before the selection.
        w.text().setSelStart(5);
        w.text().setSelLength(9);
        w.printOk(PrintRange::Selection);
        const QString text = pdfText(w.pdf);
        // The selection belongs to the entry on show, so the heading carries today's date,
        // December 13, 2026.
        QCOMPARE(firstLine(text), QStringLiteral("Velk Diary: December 13, 2026"));
        QVERIFY(text.contains(QStringLiteral("this part")));
        QVERIFY(!text.contains(QStringLiteral("keep")));
    }

    void rangeOfOneDay_printsThatEntryAlone()
    {
        PrintWorld w;
        w.print([&](frmPrint& p) {
            // Both ends at 1 select the second entry, 2002/06/15, so exactly one heading is
            // printed.
            PrintWorld::setRange(p, 1, 1);
            p.Command1->click();
        });
        const QString text = pdfText(w.pdf);
        QCOMPARE(w.headings(text), 1);
        QCOMPARE(firstLine(text), QStringLiteral("Velk Diary: June 15, 2002"));
        QVERIFY(text.contains(QStringLiteral("beta words")));
        QVERIFY(!text.contains(QStringLiteral("alpha")) && !text.contains(QStringLiteral("gamma")));
    }

    void rangeFromAfterTo_isRefused_andNothingPrinted()
    {
        PrintWorld w;
        bool stayedOpen = false;
        w.print(
            [&](frmPrint& p) {
                // From 2 to 0 runs backwards. OK must refuse it and leave the dialog open: its
                // result is still 0 and PrintCancelled is still 0. Command2 then closes it.
                PrintWorld::setRange(p, 2, 0);
                p.Command1->click();
                stayedOpen = p.result() == 0 && p.PrintCancelled == 0;
                p.Command2->click();
            },
            false);
        QVERIFY(stayedOpen);
        QCOMPARE(w.ui.lastMessage(), QStringLiteral("Invalid Date Range"));
        const RecordedCall box = w.ui.messages().last();
        QCOMPARE(box.title, QStringLiteral("Velk Diary"));
        QCOMPARE(box.icon, MsgIcon::Information);
        // The range is refused before any output is chosen, so no save prompt was ever recorded.
        for (const RecordedCall& c : w.ui.calls())
            QVERIFY(c.kind != QLatin1String("save"));
        QVERIFY(!QFile::exists(w.pdf));
    }

    void rangeEndingAtLastEntry_printsItOnce()
    {
        PrintWorld w;
        w.print([&](frmPrint& p) {
            // Bars 1 to 2 cover beta and gamma, and gamma is the last entry. Counting its words
            // and its heading proves that the last entry is not printed twice.
            PrintWorld::setRange(p, 1, 2);
            p.Command1->click();
        });
        const QString text = pdfText(w.pdf);
        QCOMPARE(w.headings(text), 2);
        QCOMPARE(int(text.count(QStringLiteral("gamma words"))), 1);
        QCOMPARE(int(text.count(QStringLiteral("Velk Diary: January 05, 2003"))), 1);
        QVERIFY(!text.contains(QStringLiteral("alpha")));
        QVERIFY(text.indexOf(QStringLiteral("beta")) < text.indexOf(QStringLiteral("gamma")));
    }

    void all_smallDiary_isOneDocumentWithOneHeadingEach()
    {
        PrintWorld w;
        w.printOk(PrintRange::All);
        // Three short entries fit on one page, each under its own heading, earliest first.
        QCOMPARE(pageCount(w.pdf), 1);
        const QString text = pdfText(w.pdf);
        QCOMPARE(w.headings(text), 3);
        QCOMPARE(firstLine(text), QStringLiteral("Velk Diary: December 31, 2001"));
        // The index of "alpha words" must be above 0, because its heading comes before it.
        const qsizetype a = text.indexOf(QStringLiteral("alpha words"));
        const qsizetype b = text.indexOf(QStringLiteral("Velk Diary: June 15, 2002"));
        const qsizetype c = text.indexOf(QStringLiteral("Velk Diary: January 05, 2003"));
        QVERIFY(a > 0 && a < b && b < c);
        // Three line feeds after an entry: three empty lines before the next heading.
        const auto alpha = wordBox(w.pdf, QStringLiteral("alpha"));
        const auto next = wordBox(w.pdf, QStringLiteral("June"));
        const double line = alpha.second - alpha.first;
        QVERIFY(line > 0 && next.first > 0);
        QVERIFY2(
            next.first - alpha.first > 3.5 * line && next.first - alpha.first < 5.5 * line,
            qPrintable(
                QStringLiteral("alpha at %1, next heading at %2, line %3").arg(alpha.first).arg(next.first).arg(line)));
    }

    // Among all entries, the one on show is printed as the editor holds it.
    void all_printsTheEntryOnShowWithItsUnsavedChanges()
    {
        PrintWorld w;
        w.go(2002, 6, 15);
        w.type(QStringLiteral("fresh words"));
        // The entry on show is printed from the editor even among all entries, so "fresh words"
        // replaces "beta words" and there are still three headings.
        w.printOk(PrintRange::All);
        const QString text = pdfText(w.pdf);
        QVERIFY(text.contains(QStringLiteral("fresh words")));
        QVERIFY(!text.contains(QStringLiteral("beta words")));
        QCOMPARE(w.headings(text), 3);
    }

    void all_separatePages_startEachEntryOnAPage()
    {
        PrintWorld w;
        // With separate pages each entry starts a page, so three entries give three pages, each
        // beginning with its own heading.
        w.printOk(PrintRange::All, true);
        QCOMPARE(pageCount(w.pdf), 3);
        QCOMPARE(firstLine(pdfText(w.pdf, 1)), QStringLiteral("Velk Diary: December 31, 2001"));
        QCOMPARE(firstLine(pdfText(w.pdf, 2)), QStringLiteral("Velk Diary: June 15, 2002"));
        QCOMPARE(firstLine(pdfText(w.pdf, 3)), QStringLiteral("Velk Diary: January 05, 2003"));
        QVERIFY(pdfText(w.pdf, 3).contains(QStringLiteral("gamma words")));
    }

    // The entry that would take the document to the limit starts a new one, on a new
    // page; a small entry after it joins that document again.
    void batchLimit_startsANewPage()
    {
        // Beta's RTF source is padded to 99950 characters while its text stays "beta words". Page
        // 1 must then hold only alpha's heading, page 2 must start with beta, and gamma must join
        // page 2.
        PrintWorld w({{QStringLiteral("2001/01/01"), rtfEntry("alpha words")},
                      {QStringLiteral("2001/01/02"), paddedRtf(QStringLiteral("beta words"), 99950)},
                      {QStringLiteral("2001/01/03"), rtfEntry("gamma words")}});
        w.printOk(PrintRange::All);
        QCOMPARE(pageCount(w.pdf), 2);
        QCOMPARE(w.headings(pdfText(w.pdf, 1)), 1);
        QCOMPARE(firstLine(pdfText(w.pdf, 2)), QStringLiteral("Velk Diary: January 02, 2001"));
        QVERIFY(pdfText(w.pdf, 2).contains(QStringLiteral("gamma words")));
    }

    void batchLimit_reachedByTheFirstEntry_printsNoBlankPage()
    {
        // Here the first entry alone passes the limit. It must not be preceded by an empty page,
        // and beta still joins it on the same single page.
        PrintWorld w({{QStringLiteral("2001/01/01"), paddedRtf(QStringLiteral("alpha words"), 120000)},
                      {QStringLiteral("2001/01/02"), rtfEntry("beta words")}});
        w.printOk(PrintRange::All);
        QCOMPARE(pageCount(w.pdf), 1);
        QCOMPARE(firstLine(pdfText(w.pdf, 1)), QStringLiteral("Velk Diary: January 01, 2001"));
        QVERIFY(pdfText(w.pdf, 1).contains(QStringLiteral("beta words")));
    }

    // A long entry runs over pages; each page holds different lines.
    void longEntry_flowsOverPages()
    {
        // Four hundred paragraphs, line0 to line399, are expected to take at least four pages.
        QString words;
        for (int i = 0; i < 400; ++i)
            words += QStringLiteral("line%1\\par ").arg(i);
        PrintWorld w({{QStringLiteral("2001/01/01"), rtfEntry(words)}});
        w.printOk(PrintRange::All);
        const int pages = pageCount(w.pdf);
        QVERIFY2(pages >= 4, qPrintable(QString::number(pages)));
        const QString all = pdfText(w.pdf);
        // \b stops line15 from matching inside line150. Each sampled line must appear exactly
        // once, so no page repeats another page's lines.
        for (int i : {0, 150, 399})
            QCOMPARE(int(all.count(QRegularExpression(QStringLiteral("\\bline%1\\b").arg(i)))), 1);
    }

    // The page carries the entry's own formatting: a centred red bold line stands red
    // and in the middle of the text column, an indented paragraph stands right of the
    // margin where the heading starts.
    void formattedEntry_printsAsTheEditorShowsIt()
    {
        // In this RTF, cf1 is red and cf2 is blue from the colour table, fs48 is 24 points, and
        // li1440 is 1440 twips, one inch of indent.
        const QString rtf = QStringLiteral(
            "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
            "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
            "\\pard\\qc\\plain\\f0\\fs48\\b\\cf1 CENTRED RED\\par"
            "\\pard\\li1440\\plain\\f1\\fs24\\i\\cf2 Indented blue italic words in Times.\\par"
            "\\pard{\\pntext\\f0 \\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf0\\pnindent360{\\pntxtb \\'b7}}"
            "\\fi-360\\li360\\plain\\f0\\fs20 A bulleted line\\par"
            "\\pard\\qr\\plain\\f0\\fs20\\ul Right underlined\\par }");
        PrintWorld w({{QStringLiteral("2001/12/31"), rtf}});
        w.printOk(PrintRange::All);
        // Setting VELK_PRINT_SAMPLE keeps a copy of the PDF for viewing by eye.
        if (qEnvironmentVariableIsSet("VELK_PRINT_SAMPLE"))
            QFile::copy(w.pdf, qEnvironmentVariable("VELK_PRINT_SAMPLE"));
        QVERIFY(pdfText(w.pdf).contains(QStringLiteral("CENTRED RED")));

        const QString png = w.path(QStringLiteral("page"));
        // At 72 dpi one pixel is one point. -singlefile renders only the first page, to page.png.
        run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), w.pdf, png});
        QImage page(png + QStringLiteral(".png"));
        QVERIFY(!page.isNull());
        // 72 dpi: the text column runs from 1.25 to 7.5 inches on an 8.5-inch page (A4
        // is 8.27 wide; the column's middle is measured from the page's own width).
        int redLeft = page.width(), redRight = -1, blueLeft = page.width();
        // Every pixel is scanned. Strongly red pixels widen the red span, and strongly blue pixels
        // lower the leftmost blue position.
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                if (c.red() > 180 && c.green() < 90 && c.blue() < 90) {
                    redLeft = qMin(redLeft, x);
                    redRight = qMax(redRight, x);
                }
                if (c.blue() > 180 && c.red() < 90 && c.green() < 90)
                    blueLeft = qMin(blueLeft, x);
            }
        }
        QVERIFY2(redRight > 0, "no red text on the page");
        // For a 612-pixel (8.5-inch) page the middle is (90 + 612 − 72) / 2 = 315. The centre of
        // the red span must lie within 6 pixels of it.
        const double columnMiddle = (1.25 * 72 + page.width() - 1.0 * 72) / 2;
        QVERIFY2(
            qAbs((redLeft + redRight) / 2.0 - columnMiddle) < 6,
            qPrintable(
                QStringLiteral("red spans %1..%2, column middle %3").arg(redLeft).arg(redRight).arg(columnMiddle)));
        // One inch of indent from the left margin at 1.25 inches.
        QVERIFY2(qAbs(blueLeft - 2.25 * 72) < 4, qPrintable(QString::number(blueLeft)));
    }

    void failure_opensNoFile_reportsAndEndsInOrder_data()
    {
        // One row points the PDF at a folder that does not exist. The other makes the left margin
        // so wide that no room is left. The reason text has w.pdf filled in where it contains %1.
        QTest::addColumn<bool>("badFile");
        QTest::addColumn<QString>("reason");
        QTest::newRow("file cannot be written") << true << QStringLiteral("The file %1 cannot be written.");
        QTest::newRow("margins leave no room")
            << false << QStringLiteral("The page margins leave no room on the paper.");
    }
    void failure_opensNoFile_reportsAndEndsInOrder()
    {
        QFETCH(bool, badFile);
        QFETCH(QString, reason);
        PrintWorld w;
        if (badFile)
            w.pdf = w.path(QStringLiteral("missing/folder/out.pdf"));
        else
            w.g.MarginLeft = 9000;
        // The failure is reported after OK, so the dialog itself still ends Accepted.
        QCOMPARE(w.printOk(PrintRange::All), int(QDialog::Accepted));
        // The box keeps its text and says why on a second line.
        QCOMPARE(w.ui.lastMessage(), QStringLiteral("Error Printing Diary\n") + reason.arg(w.pdf));
        QCOMPARE(w.ui.messages().last().title, QStringLiteral("Velk Diary"));
        // Nothing of the diary changed.
        QVERIFY(w.storedEntry(QStringLiteral("2002/06/15"))->contains(QStringLiteral("beta words")));
        // No PDF file is left behind, and all three entries remain.
        QVERIFY(!QFile::exists(w.pdf));
        QCOMPARE(w.entryCount(), 3);
    }

    // ---- The commands -------------------------------------------------------------

    void toolbarAndMenu_showTheDialog_notOnTheNotesPage()
    {
        PrintWorld w;
        // Triggering the toolbar's print button records exactly one call, the frmPrint dialog
        // titled "Print". No dialog step is queued for it.
        w.g.SetCommandState(1);
        QVERIFY(w.f->mnuFileItem[FileItem::Print]->isEnabled());
        w.f->Toolbar1->button(QStringLiteral("print"))->trigger();
        QCOMPARE(w.ui.calls().size(), 1);
        QCOMPARE(w.ui.calls().last().text, QStringLiteral("frmPrint"));
        QCOMPARE(w.ui.calls().last().title, QStringLiteral("Print"));

        // The recorded calls are cleared so that only what follows is checked. In the note pad,
        // the toolbar button is disabled, and even the menu item triggered directly must not show
        // frmPrint.
        w.ui.clear();
        w.f->mnuNavItem[NavItem::NotePad]->trigger();
        QVERIFY(w.g.inNotepadMode());
        QVERIFY(!w.f->Toolbar1->button(QStringLiteral("print"))->isEnabled());
        w.f->mnuFileItem[FileItem::Print]->trigger();
        for (const RecordedCall& c : w.ui.calls())
            QVERIFY(c.text != QLatin1String("frmPrint"));
    }
};

// QTEST_MAIN creates the application and runs the private slots in the order they are declared.
// The moc include supplies Q_OBJECT's meta code for this single-file test.
QTEST_MAIN(tst_frmprint)
#include "tst_frmprint.moc"
