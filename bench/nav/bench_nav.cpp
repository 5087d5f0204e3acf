// Navigation on a 20-year diary (7,300 entries) in the real main window, headless:
// building the entry tree when the diary opens, and one "Next Entry" step (the seek, the
// save and load of the entries, the month grid and the lists). One line per figure:
// "name value unit"; each figure is the median of several runs.
#include "BenchUi.h"
#include "DiaryGenerator.h"
#include "platform/Platform.h"
#include "shell/MainAssembly.h"
#include "store/diary/DiaryFile.h"
#include "window/DiaryGlobals.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace velk;
using namespace velk::bench;

namespace {

constexpr int Entries = 7300;
constexpr int Runs = 15;
const QDate Start(2000, 1, 1);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.mdb"));
    bench::writeSyntheticDiary(path, Entries, Start);

    PinnedSeams seams;
    DiaryGlobals g(seams.platform);
    g.SetToday();
    g.InitTables();
    g.AutoSave = 1;
    g.Calendar = 0;
    g.Backup = 0;
    {
        MainAssembly window(g);
        frmMain& f = window.form;
        g.DiaryPath = path;
        g.OpenDiary();
        if (!g.DiaryRecordset) {
            std::fprintf(stderr, "the diary did not open\n");
            return 1;
        }
        if (f.TreeView1->nodeCount() < Entries) {
            std::fprintf(stderr, "the tree holds %d nodes\n", f.TreeView1->nodeCount());
            return 1;
        }

        std::vector<double> build, buildCpu;
        for (int i = 0; i < Runs; ++i) {
            QElapsedTimer t;
            t.start();
            const double cpu = cpuMs();
            g.BuildEntryTree();
            buildCpu.push_back(cpuMs() - cpu);
            build.push_back(msSince(t));
        }
        report("nav_build_entry_tree_7300", median(build), "ms");
        report("nav_build_entry_tree_7300_cpu", median(buildCpu), "ms");

        // From the first entry forward, one step at a time, each to a day with an entry.
        g.CurrentYear = qint16(Start.year());
        g.CurrentMonth = qint16(Start.month());
        g.CurrentDay = qint16(Start.day());
        g.RefreshCalendar();
        std::vector<double> next, nextCpu;
        for (int i = 0; i < Runs * 4; ++i) {
            QElapsedTimer t;
            t.start();
            const double cpu = cpuMs();
            f.mnuNavTreeItem[NavTreeItem::Next]->trigger();
            nextCpu.push_back(cpuMs() - cpu);
            next.push_back(msSince(t));
        }
        report("nav_next_entry_step", median(next), "ms");
        report("nav_next_entry_step_cpu", median(nextCpu), "ms");

        g.DiaryRecordset.reset();
        g.DiaryDatabase.reset();
    }
    g.cal = nullptr;
    return 0;
}
