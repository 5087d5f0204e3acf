// The diary engine on a 20-year diary (7,300 entries): creating, opening, walking every
// record and seeking each day of a month, for a plain, a FileKey-encrypted and a
// password-protected file. One line per figure: "name value unit". The open figure
// includes the check that reads every page, and the key derivation of a password.
#include "DiaryGenerator.h"
#include "store/diary/DiaryFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>

using namespace velk::store;

namespace {

constexpr int Entries = 7300;
const QDate Start(2000, 1, 1);

void report(const char* name, const QString& kind, double value, const char* unit)
{
    std::printf("store_%s_%s %.3f %s\n", name, qPrintable(kind), value, unit);
    std::fflush(stdout);
}

double msSince(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// CPU time of this process: the figure to trust on a machine shared with other work,
// where the wall clock also counts time spent waiting for a core.
double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

void run(const QString& dir, const QString& kind, bool encrypt, const QString& password)
{
    const QString path = dir + QStringLiteral("/") + kind + QStringLiteral(".mdb");
    QElapsedTimer t;
    t.start();
    velk::bench::writeSyntheticDiary(path, Entries, Start, password, encrypt);
    report("create_7300", kind, msSince(t), "ms");

    t.restart();
    double cpu = cpuMs();
    OpenedDiary d = OpenDiaryFile(path, password);
    report("open", kind, msSince(t), "ms");
    report("open_cpu", kind, cpuMs() - cpu, "ms");

    Recordset& rs = *d.recordset;
    t.restart();
    cpu = cpuMs();
    qint64 chars = 0;
    int records = 0;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        chars += rs.FieldText(QStringLiteral("Text")).size();
        ++records;
    }
    report("walk_7300", kind, msSince(t), "ms");
    report("walk_7300_cpu", kind, cpuMs() - cpu, "ms");
    if (records != Entries)
        std::fprintf(stderr, "walked %d records, expected %d\n", records, Entries);

    // A month's calendar: one Seek per day, 31 days, many months spread over the diary.
    rs.SetIndex(QStringLiteral("DateIndex"));
    constexpr int Months = 200;
    int found = 0;
    t.restart();
    cpu = cpuMs();
    for (int m = 0; m < Months; ++m) {
        const QDate first = Start.addMonths(m);
        for (int day = 1; day <= 31; ++day) {
            rs.Seek(QStringLiteral("="), DateKey(first.year(), first.month(), day));
            found += rs.NoMatch() ? 0 : 1;
        }
    }
    report("seek", kind, double(t.nsecsElapsed()) / 1e3 / (Months * 31), "us");
    report("seek_cpu", kind, (cpuMs() - cpu) * 1e3 / (Months * 31), "us");

    t.restart();
    int percent = 0;
    for (int v = 0; v < 100; ++v) {
        rs.SetPercentPosition(double(v * 100 + 100) / 101.0);
        percent += rs.PercentPosition() >= 0 ? 1 : 0;
    }
    report("percent_position", kind, double(t.nsecsElapsed()) / 1e3 / 100, "us");

    t.restart();
    rs.Seek(QStringLiteral("="), DateKey(Start.addDays(100)));
    rs.Edit();
    rs.SetField(QStringLiteral("Text"), QVariant(velk::bench::syntheticEntryRtf(Entries + 1)));
    rs.Update();
    report("update_one", kind, msSince(t), "ms");

    std::fprintf(stderr, "%s: %lld chars, %d seeks found, %d positions\n", qPrintable(kind), chars, found, percent);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    try {
        run(dir.path(), QStringLiteral("plain"), false, QString());
        run(dir.path(), QStringLiteral("filekey"), true, QString());
        run(dir.path(), QStringLiteral("password"), true, QStringLiteral("correct horse"));
    } catch (const DbError& e) {
        std::fprintf(stderr, "DbError %d: %s\n", e.number(), qPrintable(e.description()));
        return 1;
    }
    return 0;
}
