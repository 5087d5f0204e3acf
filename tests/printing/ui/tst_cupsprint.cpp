// Printing to a real print system: a private CUPS scheduler with paused queues, so every
// job the program sends stays there with its attributes and its document. The program
// reaches it as it reaches the user's CUPS: through Qt's print support and the CUPS
// client library, told the scheduler's socket by CUPS_SERVER.
#include "PrintWorld.h"
#include "PrivateScheduler.h"
#include "platform/ui/QtPrinters.h"
#include "printing/ui/frmPageSetup.h"

#include <QComboBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>

using namespace velk;
using namespace velk::test;

namespace {

struct CupsWorld : PrintWorld {
    QtPrinters cups;
    explicit CupsWorld(const QString& queue)
    {
        printers.use(cups);
        cups.setCurrent(queue);
    }
};

}  // namespace

class tst_cupsprint : public QObject {
    Q_OBJECT
    std::unique_ptr<PrivateScheduler> scheduler;
    int queues = 0;

    // A fresh paused queue for each test, so each sees only its own jobs.
    QString newQueue(const QString& paper = QStringLiteral("Letter"))
    {
        const QString name = QStringLiteral("velktest%1").arg(++queues);
        return scheduler->addQueue(name, paper) ? name : QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        enterTestMode();
        if (const QString why = PrivateScheduler::unavailable(); !why.isEmpty())
            QSKIP(qPrintable(why));
        if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            QSKIP("poppler-utils is not installed (scripts/install-deps installs it)");
        scheduler = std::make_unique<PrivateScheduler>();
        QVERIFY2(scheduler->start(), "the private CUPS scheduler did not start");
    }
    void cleanupTestCase() { scheduler.reset(); }

    // The job arrives with the queue's own default paper, which Page Setup shows.
    void job_arrivesOnTheQueuesDefaultPaper_data()
    {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<QString>("points");
        QTest::newRow("Letter") << QStringLiteral("Letter") << QStringLiteral("612 x 792");
        QTest::newRow("A5") << QStringLiteral("A5") << QStringLiteral("420 x 595");
    }
    void job_arrivesOnTheQueuesDefaultPaper()
    {
        QFETCH(QString, paper);
        QFETCH(QString, points);
        const QString queue = newQueue(paper);
        QVERIFY(!queue.isEmpty());
        CupsWorld w(queue);
        QString shown;
        w.print(
            [&](frmPrint& p) {
                QCOMPARE(p.Combo1->currentText(), queue);
                w.ui.dialogStep([&shown](QDialog& d) {
                    shown = dynamic_cast<frmPageSetup&>(d).Paper->text();
                    return int(QDialog::Rejected);
                });
                p.Command4->click();
                p.Command1->click();
            },
            false);
        QVERIFY2(w.ui.messages().isEmpty(), qPrintable(w.ui.lastMessage()));
        QVERIFY2(shown.contains(paper), qPrintable(shown));
        const QList<PrivateScheduler::Job> jobs = scheduler->jobs(queue);
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(jobs[0].media.toLower(), paper.toLower());
        QVERIFY(run(QStringLiteral("pdfinfo"), {jobs[0].document}).contains(points));
        QVERIFY(pdfText(jobs[0].document).contains(QStringLiteral("Velk Diary: December 13, 2026")));
    }

    // Copies, orientation and two-sided printing chosen in the printer's properties
    // dialog arrive in the job's attributes.
    void properties_arriveInTheJobsAttributes()
    {
        const QString queue = newQueue();
        CupsWorld w(queue);
        w.print(
            [&](frmPrint& p) {
                w.ui.dialogStep([](QDialog& d) {
                    auto& dialog = dynamic_cast<QPrintDialog&>(d);
                    dialog.findChild<QSpinBox*>(QStringLiteral("copies"))->setValue(2);
                    dialog.findChild<QRadioButton*>(QStringLiteral("duplexLong"))->click();
                    // Orientation and paper are on the dialog's own page setup, made when
                    // its properties are opened; what it leaves on the printer is read back.
                    dialog.printer()->setPageOrientation(QPageLayout::Landscape);
                    dialog.accept();
                    return dialog.result();
                });
                p.Command3->click();
                p.Command1->click();
            },
            false);
        QVERIFY2(w.ui.messages().isEmpty(), qPrintable(w.ui.lastMessage()));
        const QList<PrivateScheduler::Job> jobs = scheduler->jobs(queue);
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(jobs[0].copies, 2);
        QCOMPARE(jobs[0].orientation, 4);
        QCOMPARE(jobs[0].sides, QStringLiteral("two-sided-long-edge"));
        QVERIFY(run(QStringLiteral("pdfinfo"), {jobs[0].document}).contains(QStringLiteral("792 x 612")));
    }

    void refusingQueue_givesTheErrorBox()
    {
        const QString queue = newQueue();
        QVERIFY(scheduler->tool(QStringLiteral("cupsreject"), {queue}));
        CupsWorld w(queue);
        w.printOk(PrintRange::CurrentEntry);
        const QStringList lines = w.ui.lastMessage().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QStringLiteral("Error Printing Diary"));
        QVERIFY2(lines[1].contains(QStringLiteral("not accepting jobs")), qPrintable(lines[1]));
        QVERIFY(scheduler->jobs(queue).isEmpty());
    }

    // Cancel during "&All": No leaves no job at all, Yes a job of the pages made.
    void cancelDuringAll_data()
    {
        QTest::addColumn<MsgAnswer>("answer");
        QTest::newRow("No") << MsgAnswer::No;
        QTest::newRow("Yes") << MsgAnswer::Yes;
    }
    void cancelDuringAll()
    {
        QFETCH(MsgAnswer, answer);
        const QString queue = newQueue();
        CupsWorld w(queue);
        w.ui.answer(answer);
        w.print(
            [&](frmPrint& p) {
                p.Option1[PrintRange::All]->click();
                p.Check1->setChecked(true);
                auto seen = std::make_shared<int>(0);
                QObject::connect(&p, &QWidget::windowTitleChanged, &p, [&p, seen] {
                    if (++*seen == 2)
                        QMetaObject::invokeMethod(p.Command2, &QPushButton::click, Qt::QueuedConnection);
                });
                p.Command1->click();
            },
            false);
        QCOMPARE(w.ui.lastMessage(), QStringLiteral("Print the 2 pages made so far?"));
        const QList<PrivateScheduler::Job> jobs = scheduler->jobs(queue);
        if (answer == MsgAnswer::No) {
            QVERIFY(jobs.isEmpty());
        } else {
            QCOMPARE(jobs.size(), 1);
            QCOMPARE(pageCount(jobs[0].document), 2);
        }
    }

    // The scheduler's own notices keep the open dialog's list current.
    void printerList_followsTheScheduler()
    {
        const QString queue = newQueue();
        CupsWorld w(queue);
        frmPrint p(w.g, w.text());
        QCOMPARE(p.Combo1->currentText(), queue);
        const QString added = newQueue();
        QTRY_VERIFY_WITH_TIMEOUT(p.Combo1->findText(added) >= 0, 10000);
        QVERIFY(scheduler->tool(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queue}));
        QTRY_VERIFY_WITH_TIMEOUT(p.Combo1->findText(queue) < 0, 10000);
        QVERIFY(!p.Combo1->currentText().isEmpty());
    }
};

QTEST_MAIN(tst_cupsprint)
#include "tst_cupsprint.moc"
