// Compacting a twenty-year encrypted diary in place, against a plain copy of the same
// file made in the same run. Each figure is the median of five runs, as wall-clock time
// and as processor time (user + system), the latter unmoved by other work on the machine.
#include "DiaryGenerator.h"
#include "store/files/CompactFile.h"
#include "store/files/FileOps.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <vector>

namespace {

struct Timing {
    double wallMs = 0;
    double cpuMs = 0;
};

double cpuNowMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

Timing measure(int runs, const std::function<void()>& prepare, const std::function<void()>& work)
{
    std::vector<double> wall, cpu;
    for (int i = 0; i < runs; ++i) {
        prepare();
        const double cpuStart = cpuNowMs();
        QElapsedTimer timer;
        timer.start();
        work();
        wall.push_back(double(timer.nsecsElapsed()) / 1e6);
        cpu.push_back(cpuNowMs() - cpuStart);
    }
    return {median(wall), median(cpu)};
}

void line(const char* name, double value, const char* unit)
{
    std::printf("%s %.2f %s\n", name, value, unit);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString diary = dir.filePath(QStringLiteral("twenty years.mdb"));
    const QString copy = dir.filePath(QStringLiteral("copy.mdb"));
    constexpr int Entries = 7300;
    // Encrypted with the FileKey: a raw key, so no key stretching is in the figures.
    velk::bench::writeSyntheticDiary(diary, Entries, QDate(2000, 1, 1), QString(), true);
    line("files_diary_size", double(QFileInfo(diary).size()) / (1024.0 * 1024.0), "MiB");

    constexpr int Runs = 5;
    const Timing plainCopy = measure(
        Runs, [&] { QFile::remove(copy); }, [&] { QFile::copy(diary, copy); });
    const Timing safeCopy = measure(
        Runs, [] {}, [&] { velk::store::CopyFileSafely(diary, copy); });
    velk::store::CompactRequest request;
    request.encrypt = true;
    request.backup = true;
    const Timing compact = measure(
        Runs, [] {}, [&] { velk::store::CompactDiaryFile(diary, request); });

    line("files_copy_7300_entries_wall", plainCopy.wallMs, "ms");
    line("files_copy_7300_entries_cpu", plainCopy.cpuMs, "ms");
    line("files_safe_copy_7300_entries_wall", safeCopy.wallMs, "ms");
    line("files_compact_encrypted_7300_entries_wall", compact.wallMs, "ms");
    line("files_compact_encrypted_7300_entries_cpu", compact.cpuMs, "ms");
    line("files_compact_over_copy_wall", plainCopy.wallMs > 0 ? compact.wallMs / plainCopy.wallMs : 0.0, "x");
    line("files_compact_over_copy_cpu", plainCopy.cpuMs > 0 ? compact.cpuMs / plainCopy.cpuMs : 0.0, "x");
    return 0;
}
