// Merging the laptop's copy of a 20-year diary into the desktop's: 7,300 entries each,
// 300 of them different (140 changed on each side alone, 20 changed on both), both
// encrypted with the file key as the program makes them. Timed from both copies being
// opened to the merged file in place (work copy, merge, kept copy of the replaced file,
// rename), and the merge step alone; the peak memory of the process beside the size of
// one diary shows that the merge streams rather than loading the diaries.
// One line per figure: "name value unit"; medians of several runs.
#include "BenchUi.h"
#include "DiaryGenerator.h"
#include "store/diary/AgreedState.h"
#include "store/diary/DiaryFile.h"
#include "store/files/FileOps.h"
#include "sync/MergeFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <vector>

using namespace velk;
using namespace velk::bench;

namespace {

constexpr int Entries = 7300;
constexpr int OneSided = 140;
constexpr int BothSides = 20;
constexpr int Runs = 5;
const QDate Start(2006, 1, 1);

QString key(int index)
{
    return store::DateKey(Start.addDays(index));
}

// Saves of the program on a copy: what the page held joins the agreed state, then the
// new text is written.
void change(const QString& path, const std::vector<int>& entries, const QString& side)
{
    store::OpenedDiary d = store::OpenDiaryFile(path, QString());
    for (int index : entries) {
        store::RecordPageBeforeWrite(*d.database, key(index));
        QString rtf = syntheticEntryRtf(index);
        rtf.insert(rtf.lastIndexOf(QStringLiteral("\\par")), QStringLiteral(" Written on the %1.").arg(side));
        store::WriteEntry(*d.recordset, key(index), rtf, syntheticEntryColor(index), QStringLiteral("12/13/2026"));
    }
    d.recordset->Close();
    d.database->Close();
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);  // joining two texts lays out rich text
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("base.mdb"));
    const QString oursTemplate = dir.filePath(QStringLiteral("ours.template"));
    const QString ours = dir.filePath(QStringLiteral("diary.mdb"));
    const QString theirs = dir.filePath(QStringLiteral("diary (conflicted copy 2026-12-14).mdb"));
    writeSyntheticDiary(base, Entries, Start, QString(), true);
    QFile::copy(base, oursTemplate);
    QFile::copy(base, theirs);
    std::vector<int> oursChanged, theirsChanged;
    for (int i = 0; i < OneSided; ++i) {
        oursChanged.push_back(i * 50);
        theirsChanged.push_back(i * 50 + 25);
    }
    for (int i = 0; i < BothSides; ++i) {
        oursChanged.push_back(i * 50 + 10);
        theirsChanged.push_back(i * 50 + 10);
    }
    change(oursTemplate, oursChanged, QStringLiteral("desktop"));
    change(theirs, theirsChanged, QStringLiteral("laptop"));

    // The peak so far is the generator's; the merge's own starts from here (clear_refs 5
    // resets the high-water mark).
    if (std::FILE* refs = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", refs);
        std::fclose(refs);
    }
    const double rssBefore = peakRssMb();
    std::vector<double> total, mergeOnly, cpu;
    sync::MergeSummary summary;
    for (int run = 0; run < Runs; ++run) {
        QFile::remove(ours);
        QFile::remove(sync::ReplacedCopyName(ours));
        QFile::copy(oursTemplate, ours);
        QElapsedTimer t;
        t.start();
        const double cpuStart = cpuMs();
        auto o = store::OpenDiaryDatabase(ours, QString());
        auto other = store::OpenDiaryDatabase(theirs, QString());
        QElapsedTimer m;
        m.start();
        sync::FileMerge merge;
        merge.ours = o.get();
        merge.theirs = other.get();
        merge.atPath = o.get();
        merge.diaryPath = ours;
        merge.expected = store::FileIdentity::Of(ours);
        merge.settings = {QFileInfo(theirs).fileName(), QFileInfo(theirs).lastModified(), QStringLiteral("12/14/2026")};
        summary = sync::MergeFiles(merge).summary;
        mergeOnly.push_back(msSince(m));
        o->Close();
        other->Close();
        total.push_back(msSince(t));
        cpu.push_back(cpuMs() - cpuStart);
    }
    if (summary.updated != OneSided || summary.keptBoth.size() != BothSides) {
        std::fprintf(stderr, "unexpected merge: %d updated, %d kept both\n", summary.updated,
                     int(summary.keptBoth.size()));
        return 1;
    }
    report("merge_20y_total", median(total), "ms");
    report("merge_20y_total_cpu", median(cpu), "ms");
    report("merge_20y_files", median(mergeOnly), "ms");
    report("merge_20y_diary_size", double(QFileInfo(base).size()) / (1024 * 1024), "MB");
    report("merge_20y_peak_rss", peakRssMb(), "MB");
    report("merge_20y_peak_rss_growth", peakRssMb() - rssBefore, "MB");
    return 0;
}
