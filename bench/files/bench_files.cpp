// Compacting a twenty-year encrypted diary in place, against a plain copy of the same
// file made in the same run.
#include "DiaryGenerator.h"
#include "store/compact/CompactFile.h"
#include "store/files/FileOps.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double medianMs(int runs, const std::function<void()>& prepare, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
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
    velk::bench::writeSyntheticDiary(diary, Entries, QDate(2000, 1, 1), QString(), true);
    line("files_diary_size", double(QFileInfo(diary).size()) / (1024.0 * 1024.0), "MiB");

    constexpr int Runs = 5;
    const double plainCopy = medianMs(Runs, [&] { QFile::remove(copy); }, [&] { QFile::copy(diary, copy); });
    const double safeCopy = medianMs(Runs, [] {}, [&] { velk::store::CopyFileSafely(diary, copy); });

    velk::store::CompactRequest request;
    request.encrypt = true;
    request.backup = true;
    const double compact = medianMs(Runs, [] {}, [&] { velk::store::CompactDiaryFile(diary, request); });

    line("files_copy_7300_entries", plainCopy, "ms");
    line("files_safe_copy_7300_entries", safeCopy, "ms");
    line("files_compact_encrypted_7300_entries", compact, "ms");
    line("files_compact_over_copy", plainCopy > 0 ? compact / plainCopy : 0.0, "x");
    return 0;
}
