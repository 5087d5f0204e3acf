// Print jobs on a printer of the print system, through a print system the test controls:
// the printer's paper, the choices of its properties dialog, a queue that refuses the
// job, Cancel during a long job, and the printer list following the system.
#include "FakePrintSystem.h"
#include "PrintWorld.h"
#include "printing/ui/frmPageSetup.h"

#include <QComboBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>

using namespace velk;
using namespace velk::test;

namespace {

struct PrinterWorld : PrintWorld {
    FakePrintSystem system;
    PrinterWorld() { printers.use(system); }
};

// Cancel is pressed while entry `n` (1-based) of the job is being prepared.
void cancelAtEntry(frmPrint& p, int n)
{
    auto seen = std::make_shared<int>(0);
    QObject::connect(&p, &QWidget::windowTitleChanged, &p, [&p, seen, n] {
        if (++*seen == n)
            QMetaObject::invokeMethod(p.Command2, &QPushButton::click, Qt::QueuedConnection);
    });
}

}  // namespace

class tst_printerjobs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        enterTestMode();
        if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            QSKIP("poppler-utils is not installed (scripts/install-deps installs it)");
    }

    // The job goes out on the printer's own default paper, which Page Setup shows.
    void job_takesThePrintersDefaultPaper_data()
    {
        QTest::addColumn<QPageSize::PageSizeId>("paper");
        QTest::addColumn<QString>("points");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Letter") << QPageSize::Letter << QStringLiteral("612 x 792")
                                << QStringLiteral("Letter / ANSI A (8.5 x 11 in), Portrait");
        QTest::newRow("A5") << QPageSize::A5 << QStringLiteral("420 x 595")
                            << QStringLiteral("A5 (148 x 210 mm), Portrait");
    }
    void job_takesThePrintersDefaultPaper()
    {
        QFETCH(QPageSize::PageSizeId, paper);
        QFETCH(QString, points);
        QFETCH(QString, shown);
        PrinterWorld w;
        w.system.papers.insert(QStringLiteral("Inkjet"), QPageSize(paper));
        QString setupShowed;
        w.print(
            [&](frmPrint& p) {
                w.ui.dialogStep([&setupShowed](QDialog& d) {
                    setupShowed = dynamic_cast<frmPageSetup&>(d).Paper->text();
                    return int(QDialog::Rejected);
                });
                p.Command4->click();
                p.Command1->click();
            },
            false);
        QCOMPARE(setupShowed, shown);
        QCOMPARE(w.system.jobs.size(), 1);
        QCOMPARE(w.system.jobs[0].printer, QStringLiteral("Inkjet"));
        QCOMPARE(w.system.jobs[0].settings.paper.id(), paper);
        QCOMPARE(w.system.jobs[0].pageSize(), points);
        QVERIFY(pdfText(w.system.jobs[0].pdf).contains(QStringLiteral("Velk Diary: December 13, 2026")));
        // No file was asked for: the job went to the printer.
        for (const RecordedCall& c : w.ui.calls())
            QVERIFY(c.kind != QLatin1String("save"));
    }

    // Copies, orientation and paper chosen in the printer's properties dialog reach the
    // job (two-sided printing, which this printer does not offer, in tst_cupsprint); the page is laid out on the paper
    // as turned; the dialog shows the choices again the next time.
    void properties_choicesReachTheJob()
    {
        PrinterWorld w;
        int copiesShownAgain = 0;
        w.print(
            [&](frmPrint& p) {
                w.ui.dialogStep([](QDialog& d) {
                    auto& dialog = dynamic_cast<QPrintDialog&>(d);
                    dialog.findChild<QSpinBox*>(QStringLiteral("copies"))->setValue(3);
                    // Orientation and paper are on the dialog's own page setup, made when
                    // its properties are opened; what it leaves on the printer is read back.
                    dialog.printer()->setPageOrientation(QPageLayout::Landscape);
                    dialog.printer()->setPageSize(QPageSize(QPageSize::A5));
                    dialog.accept();
                    return dialog.result();
                });
                p.Command3->click();
                w.ui.dialogStep([&copiesShownAgain](QDialog& d) {
                    copiesShownAgain = d.findChild<QSpinBox*>(QStringLiteral("copies"))->value();
                    return int(QDialog::Rejected);
                });
                p.Command3->click();
                p.Command1->click();
            },
            false);
        QCOMPARE(copiesShownAgain, 3);
        QCOMPARE(w.system.jobs.size(), 1);
        const FakePrintSystem::Job& job = w.system.jobs[0];
        QCOMPARE(job.settings.copies, 3);
        QCOMPARE(job.settings.orientation, QPageLayout::Landscape);
        QCOMPARE(job.settings.sides, PrintSides::OneSided);
        QCOMPARE(job.settings.paper.id(), QPageSize::A5);
        // A5 turned: wider than high.
        QCOMPARE(job.pageSize(), QStringLiteral("595 x 420"));
        // The other printer keeps its own settings.
        QCOMPARE(w.g.printers.settings(QStringLiteral("Laser")).copies, 1);
    }

    // The box keeps its text and adds the print system's reason; nothing was taken.
    void refusingQueue_saysSoAndWhy()
    {
        PrinterWorld w;
        w.system.refusal = QStringLiteral("The printer or class is not accepting jobs.");
        QCOMPARE(w.printOk(PrintRange::CurrentEntry), int(QDialog::Accepted));
        QCOMPARE(w.ui.lastMessage(),
                 QStringLiteral("Error Printing Diary\nThe printer or class is not accepting jobs."));
        QCOMPARE(w.ui.messages().last().title, QStringLiteral("Velk Diary"));
        QVERIFY(w.system.jobs.isEmpty());
    }

    // Cancel during "&All" asks whether the pages made so far are to be printed, No
    // being the default: No sends nothing, Yes a job of those pages.
    void cancelDuringAll_asksBeforePrintingThePagesMade_data()
    {
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<MsgAnswer>("answer");
        QTest::addColumn<int>("pages");
        QTest::newRow("printer, No") << false << MsgAnswer::No << 0;
        QTest::newRow("printer, Yes") << false << MsgAnswer::Yes << 2;
        QTest::newRow("PDF file, No") << true << MsgAnswer::No << 0;
        QTest::newRow("PDF file, Yes") << true << MsgAnswer::Yes << 2;
    }
    void cancelDuringAll_asksBeforePrintingThePagesMade()
    {
        QFETCH(bool, pdf);
        QFETCH(MsgAnswer, answer);
        QFETCH(int, pages);
        PrinterWorld w;
        if (pdf)
            w.system.setCurrent(PdfTargetName);
        w.ui.answer(answer);
        const int result = w.print([&](frmPrint& p) {
            p.Option1[PrintRange::All]->click();
            p.Check1->setChecked(true);
            cancelAtEntry(p, 2);
            p.Command1->click();
        });
        QCOMPARE(result, int(QDialog::Rejected));
        const RecordedCall question = w.ui.messages().last();
        QCOMPARE(question.text, QStringLiteral("Print the 2 pages made so far?"));
        QCOMPARE(question.buttons, MsgButtons::YesNoDefaultNo);
        QCOMPARE(question.icon, MsgIcon::Question);
        if (pdf) {
            QVERIFY(w.system.jobs.isEmpty());
            QCOMPARE(QFile::exists(w.pdf), pages > 0);
            if (pages > 0)
                QCOMPARE(pageCount(w.pdf), pages);
        } else {
            QCOMPARE(w.system.jobs.size(), pages > 0 ? 1 : 0);
            if (pages > 0) {
                QCOMPARE(w.system.jobs[0].pages(), pages);
                QVERIFY(!pdfText(w.system.jobs[0].pdf).contains(QStringLiteral("gamma")));
            }
        }
    }

    // Cancel before any page was made asks nothing and prints nothing.
    void cancelBeforeTheFirstPage_asksNothing()
    {
        PrinterWorld w;
        w.print([&](frmPrint& p) {
            p.Option1[PrintRange::All]->click();
            cancelAtEntry(p, 1);
            p.Command1->click();
        });
        QVERIFY(w.ui.messages().isEmpty());
        QVERIFY(w.system.jobs.isEmpty());
    }

    // A printer removed while the dialog is open gives way to the system's default one;
    // one added is offered; the name is never blank.
    void printerList_followsThePrintSystem()
    {
        PrinterWorld w;
        w.system.setCurrent(QStringLiteral("Laser"));
        frmPrint p(w.g, w.text());
        QCOMPARE(p.Combo1->currentText(), QStringLiteral("Laser"));

        w.system.remove(QStringLiteral("Laser"));
        w.system.installed.append({QStringLiteral("Colour"), QStringLiteral("Brother"), QStringLiteral("Hall")});
        w.system.pendingChange = true;
        QTRY_VERIFY(p.Combo1->findText(QStringLiteral("Laser")) < 0);
        QCOMPARE(p.Combo1->count(), 3);
        QCOMPARE(p.Combo1->itemText(1), QStringLiteral("Colour"));
        QCOMPARE(p.Combo1->currentText(), QStringLiteral("Inkjet"));
        QCOMPARE(p.Label9->text(), QStringLiteral("Canon Pixma"));
        QCOMPARE(w.g.printers.current(), QStringLiteral("Inkjet"));

        // With no printer left, the PDF target stands in.
        w.system.installed.clear();
        w.system.pendingChange = true;
        QTRY_COMPARE(p.Combo1->count(), 1);
        QCOMPARE(p.Combo1->currentText(), PdfTargetName);
    }

    // OK on a printer that has gone since the list was read prints nothing, says why
    // and shows what there is now.
    void ok_onARemovedPrinter_saysSo()
    {
        PrinterWorld w;
        bool stayedOpen = false;
        w.print(
            [&](frmPrint& p) {
                w.system.remove(QStringLiteral("Inkjet"));
                p.Command1->click();
                stayedOpen = p.result() == 0 && !p.Combo1->currentText().isEmpty();
                p.Command2->click();
            },
            false);
        QVERIFY(stayedOpen);
        QCOMPARE(w.ui.lastMessage(),
                 QStringLiteral("Error Printing Diary\nThe printer Inkjet is no longer installed."));
        QVERIFY(w.system.jobs.isEmpty());
    }
};

QTEST_MAIN(tst_printerjobs)
#include "tst_printerjobs.moc"
