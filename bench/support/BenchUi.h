#pragma once
// What the window benchmarks share: seams that show nothing, and the figures' arithmetic.
// One line per figure: "name value unit"; the CPU figure is the one to trust on a machine
// shared with other work, where the wall clock also counts time spent waiting for a core.
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/Interaction.h"
#include "platform/Platform.h"
#include "platform/Printers.h"
#include "platform/Random.h"

#include <QDialog>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace velk::bench {

// Every question gets Yes, every other box Ok; no dialog or chooser is ever shown. A save
// dialog answers saveAnswer (a benchmark's output file), nothing by default.
class SilentInteraction final : public Interaction {
public:
    std::optional<QString> saveAnswer;

    MsgAnswer messageBox(const QString&, const QString&, MsgButtons buttons, MsgIcon) override
    {
        return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgAnswer::Yes : MsgAnswer::Ok;
    }
    std::optional<QString> openFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> saveFile(const FileDialogRequest&) override { return saveAnswer; }
    std::optional<QString> chooseFolder(const QString&, const QString&) override { return std::nullopt; }
    std::optional<FontChoice> chooseFont(const FontChoice&) override { return std::nullopt; }
    std::optional<QColor> chooseColor(const QColor&) override { return std::nullopt; }
    bool pageSetup(QPageLayout&) override { return false; }
    int exec(QDialog&) override { return QDialog::Rejected; }
};

class NoDesktop final : public Desktop {
public:
    bool openUrl(const QString&) override { return true; }
    bool openMail(const QString&) override { return true; }
    bool showHelp(const QString&) override { return true; }
};

// The benchmarks' day and time, so every run sees the same calendar.
class PinnedClock final : public Clock {
public:
    QDate today() const override { return QDate(2026, 12, 13); }
    QTime timeOfDay() const override { return QTime(9, 30); }
    QString shortDateFormat() const override { return QStringLiteral("M/d/yyyy"); }
    QString timeFormat() const override { return QStringLiteral("h:mm:ss AP"); }
};

class NoRandom final : public Random {
public:
    int below(int) override { return 0; }
};

// The seams of a window benchmark that must see the same day on every run: nothing is
// shown, the clock is pinned, printing goes to PDF only.
struct PinnedSeams {
    SilentInteraction ui;
    PinnedClock clock;
    NoRandom random;
    NoDesktop desktop;
    PdfOnlyPrinters printers;
    Platform platform{ui, clock, random, desktop, printers};
};

inline double msSince(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

inline void report(const char* name, double value, const char* unit)
{
    std::printf("%s %.3f %s\n", name, value, unit);
    std::fflush(stdout);
}

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// CPU time of this process, in milliseconds.
inline double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// The peak resident memory of this process so far (VmHWM), in megabytes.
inline double peakRssMb()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return 0;
    char line[256];
    double kb = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmHWM: %lf kB", &kb) == 1)
            break;
    std::fclose(status);
    return kb / 1024;
}

}  // namespace velk::bench
