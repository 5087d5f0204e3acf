// Printing "&All" of a ten-year diary (3,650 entries) to a PDF file through the print
// dialog on the real main window (offscreen): the time of the whole job, the pages it
// made per second, and the process's peak memory before and after, which shows that the
// job holds one document of entries at a time, not the diary's pages.
#include "BenchUi.h"
#include "DiaryGenerator.h"
#include "platform/Platform.h"
#include "printing/ui/frmPrint.h"
#include "shell/MainAssembly.h"
#include "store/diary/DiaryFile.h"
#include "window/DiaryGlobals.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace velk;
using namespace velk::bench;

namespace {

// Ten years of daily entries starting 2000-01-01.
constexpr int Entries = 3650;
const QDate Start(2000, 1, 1);

// Counts the PDF's pages from the "Pages:" line printed by the external pdfinfo tool. The result
// is -1 if the tool does not finish within 60 seconds (including when it cannot start) or prints
// no such line.
int pdfPages(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    if (!p.waitForFinished(60000))
        return -1;
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.mdb"));
    const QString pdf = dir.filePath(QStringLiteral("all.pdf"));
    bench::writeSyntheticDiary(path, Entries, Start);

    SilentInteraction ui;
    // The path given to the print job when it asks where to save, so the PDF lands in the
    // temporary folder.
    ui.saveAnswer = pdf;
    SystemClock clock;
    SystemRandom random;
    NoDesktop desktop;
    PdfOnlyPrinters printers;
    const Platform platform{ui, clock, random, desktop, printers};
    DiaryGlobals g(platform);
    {
        MainAssembly window(g);
        g.InitTables();
        g.SetToday();
        store::OpenedDiary opened = store::OpenDiaryFile(path, QString());
        // The opened diary is moved into the globals, which then own it, with the path and name
        // set beside it.
        g.DiaryDatabase = std::move(opened.database);
        g.DiaryRecordset = std::move(opened.recordset);
        g.DiaryPath = path;
        g.DiaryFileName = QFileInfo(path).fileName();
        // Loads an entry so the main text, which the dialog is built on, holds one before printing
        // starts.
        g.LoadEntry();

        // Taken once the diary is open and loaded, so the difference from after is what the print
        // job adds to the peak.
        const double before = peakRssMb();
        frmPrint dialog(g, *window.form.MainText1);
        // The All range is chosen before Command1 is clicked, since that click runs the whole job.
        // The timers cover only that click.
        dialog.Option1[PrintRange::All]->click();
        const double cpu = cpuMs();
        QElapsedTimer timer;
        timer.start();
        dialog.Command1->click();
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        const double cpuSeconds = (cpuMs() - cpu) / 1e3;
        const double after = peakRssMb();
        // Counted after timing stops. When it is -1, the pages-per-second figure below is negative
        // too.
        const int pages = pdfPages(pdf);

        report("print_all_entries", Entries, "entries");
        report("print_all_pages", pages, "pages");
        report("print_all_time", seconds, "s");
        report("print_all_time_cpu", cpuSeconds, "s");
        report("print_all_pages_per_second", seconds > 0 ? pages / seconds : 0, "pages/s");
        report("print_all_pdf_size", double(QFileInfo(pdf).size()) / (1024 * 1024), "MB");
        report("print_all_peak_rss_before", before, "MB");
        report("print_all_peak_rss", after, "MB");

        // The recordset is released before the database it reads from, inside the block, so both
        // go before the window and the globals.
        g.DiaryRecordset.reset();
        g.DiaryDatabase.reset();
    }
    return 0;
}
