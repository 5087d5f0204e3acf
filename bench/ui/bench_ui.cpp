// One change of date on a 20-year encrypted diary (7,300 entries): RefreshCalendar with
// the save of a changed entry, the load of the next one, the 31 look-ups of the month
// grid and the navigation lists, on the real main and calendar windows (offscreen).
// Median of 200 refreshes stepping day by day. One line per figure: "name value unit";
// the CPU figure is the one to trust on a machine shared with other work.
#include "BenchUi.h"
#include "DiaryGenerator.h"
#include "navigation/ui/frmCal.h"
#include "platform/Platform.h"
#include "shell/MainAssembly.h"
#include "store/diary/DiaryFile.h"
#include "window/DiaryGlobals.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace velk;
using namespace velk::bench;

namespace {

constexpr int Entries = 7300;
constexpr int Refreshes = 200;
const QDate Start(2000, 1, 1);

struct Timing {
    std::vector<double> wall;
    std::vector<double> cpu;
};

// Steps day by day from `from`, `count` refreshes; `edit` runs before each (untimed).
template <typename Edit>
Timing stepDays(DiaryGlobals& g, QDate from, int count, Edit edit)
{
    Timing t;
    QDate d = from;
    QElapsedTimer clock;
    for (int i = 0; i < count; ++i) {
        edit();
        d = d.addDays(1);
        g.CurrentYear = qint16(d.year());
        g.CurrentMonth = qint16(d.month());
        g.CurrentDay = qint16(d.day());
        QCoreApplication::processEvents();
        const double cpu = cpuMs();
        clock.start();
        g.RefreshCalendar();
        t.wall.push_back(double(clock.nsecsElapsed()) / 1e6);
        t.cpu.push_back(cpuMs() - cpu);
    }
    return t;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.mdb"));
    bench::writeSyntheticDiary(path, Entries, Start, QString(), true);

    SilentInteraction ui;
    SystemClock clock;
    SystemRandom random;
    NoDesktop desktop;
    PdfOnlyPrinters printers;
    const Platform platform{ui, clock, random, desktop, printers};
    DiaryGlobals g(platform);
    {
        MainAssembly window(g);
        frmMain& f = window.form;
        g.InitTables();
        g.AutoSave = 1;

        store::OpenedDiary opened = store::OpenDiaryFile(path, QString());
        g.DiaryDatabase = std::move(opened.database);
        g.DiaryRecordset = std::move(opened.recordset);
        g.DiaryPath = path;
        g.DiaryFileName = QFileInfo(path).fileName();
        g.BuildEntryTree();
        g.SetCommandState(1);
        f.show();
        CalendarWindow(g).show();

        // Warm up on the first days of the diary, then step through the middle of it.
        const QDate from = Start.addDays(Entries / 2);
        stepDays(g, Start, 10, [] {});

        RichTextBox& editor = *f.MainText1;
        const Timing withSave = stepDays(g, from, Refreshes, [&] {
            editor.setSelStart(int(editor.Text().size()));
            editor.setSelText(QStringLiteral(" One more line."));
        });
        const Timing visitOnly = stepDays(g, from.addDays(Refreshes), Refreshes, [] {});

        report("ui_refresh_calendar_save_load_median", median(withSave.wall), "ms");
        report("ui_refresh_calendar_save_load_median_cpu", median(withSave.cpu), "ms");
        report("ui_refresh_calendar_visit_median", median(visitOnly.wall), "ms");
        report("ui_refresh_calendar_visit_median_cpu", median(visitOnly.cpu), "ms");

        CalendarWindow(g).hide();
        g.DiaryRecordset.reset();
        g.DiaryDatabase.reset();
    }
    return 0;
}
