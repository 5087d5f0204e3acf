// Exporting the generator's twenty-year diary (7,300 entries, the one bench_search walks)
// to HTML and to Markdown, without a window as the command line does: the wall and CPU
// time of each export, the entries written per second, the file's size, and the
// process's peak memory after each, which shows that an export streams entry by entry
// rather than holding the diary.
#include "BenchUi.h"
#include "DiaryGenerator.h"
#include "export/DiaryExport.h"
#include "store/diary/DiaryFile.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

using namespace velk;
using namespace velk::bench;

namespace {

constexpr int Entries = 7300;
const QDate Start(2000, 1, 1);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.mdb"));
    writeSyntheticDiary(path, Entries, Start);
    store::OpenedDiary diary = store::OpenDiaryFile(path, QString());
    report("export_peak_rss_before", peakRssMb(), "MB");

    const struct {
        exporting::ExportFormat format;
        const char* name;
    } runs[] = {{exporting::ExportFormat::Html, "html"}, {exporting::ExportFormat::Markdown, "markdown"}};
    for (const auto& run : runs) {
        exporting::ExportRequest request;
        request.format = run.format;
        request.target = dir.filePath(QStringLiteral("out.") + exporting::formatExtension(run.format));
        request.monthNames = exporting::englishMonthNames();
        request.title = QStringLiteral("bench");
        const double cpu = cpuMs();
        QElapsedTimer timer;
        timer.start();
        const exporting::ExportResult result = exporting::exportDiary(*diary.database, request);
        const double wall = msSince(timer);
        const double cpuUsed = cpuMs() - cpu;
        if (result.outcome != exporting::ExportOutcome::Written || result.entries != Entries) {
            std::fprintf(stderr, "export to %s failed: %s\n", run.name, qPrintable(result.error));
            return 1;
        }
        const QByteArray prefix = QByteArray("export_") + run.name;
        report((prefix + "_wall").constData(), wall, "ms");
        report((prefix + "_cpu").constData(), cpuUsed, "ms");
        report((prefix + "_entries_per_s").constData(), Entries / (cpuUsed / 1000.0), "entries/s");
        report((prefix + "_file").constData(), double(QFileInfo(request.target).size()) / (1024 * 1024), "MB");
        report((prefix + "_peak_rss").constData(), peakRssMb(), "MB");
    }
    return 0;
}
