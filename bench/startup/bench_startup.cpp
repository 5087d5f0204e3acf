// Start-up of the real program (offscreen) on a 20-year diary (7,300 entries), plain and
// encrypted with the file key, as a user starting it finds it: the settings reopen the
// diary, no splash, no release notes. Each start is a fresh process with fresh settings.
// Figures, the median of Runs starts, one line each ("name value unit"):
//   startup_<kind>_window_ms   from starting the process to its first paint of the window
//                              showing the diary (wall clock, includes waiting for a core)
//   startup_<kind>_cpu_ms      CPU time the process used up to then (trust this one on a
//                              machine shared with other work)
//   startup_<kind>_rss_mib     resident memory 3 s after the window showed
//   startup_<kind>_pss_mib     its proportional share (shared libraries split between users)
#include "DiaryGenerator.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Entries = 7300;
constexpr int Runs = 5;
const QDate LastDay(2026, 12, 12);

struct Start {
    double windowMs = 0;
    double cpuMs = 0;
    double rssMiB = 0;
    double pssMiB = 0;
};

// A field of /proc/PID/status or smaps_rollup in kB ("VmRSS:   70000 kB"), as MiB.
double procField(qint64 pid, const char* file, const QByteArray& field)
{
    QFile f(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(file)));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

// User and system CPU time of the process so far (fields 14 and 15 of /proc/PID/stat).
double cpuMsOf(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray stat = f.readAll();
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    const double ticks = fields.value(11).toDouble() + fields.value(12).toDouble();
    return ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

void writeSettings(const QString& configDir, const QString& diary)
{
    QDir().mkpath(configDir + QStringLiteral("/Velk Diary"));
    QFile ini(configDir + QStringLiteral("/Velk Diary/Velk Diary.ini"));
    if (!ini.open(QIODevice::WriteOnly))
        qFatal("cannot write the settings");
    ini.write(QStringLiteral("[Options]\nPassword=14\nNoSplashScreen=1\nLoadAuto=1\nBackup=0\n"
                             "[Windows]\nTop=0\nLeft=0\nWidth=15360\nHeight=10500\n"
                             "[Recent]\nRecentFile1=%1\n")
                  .arg(diary)
                  .toUtf8());
}

Start startOnce(const QString& diary, const QString& runDir)
{
    const QString home = runDir + QStringLiteral("/home");
    const QString runtime = runDir + QStringLiteral("/runtime");
    QDir().mkpath(home);
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString copy = home + QStringLiteral("/bench.mdb");
    QFile::copy(diary, copy);
    writeSettings(home + QStringLiteral("/.config"), copy);

    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("VELK_STARTUP_REPORT"), QStringLiteral("1"));

    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::SeparateChannels);
    program.setReadChannel(QProcess::StandardError);  // where the program reports
    QElapsedTimer clock;
    clock.start();
    program.start(QStringLiteral(VELK_PROGRAM), {});
    if (!program.waitForStarted(30000))
        qFatal("cannot start %s", VELK_PROGRAM);
    Start s;
    QByteArray err;
    while (!err.contains("velk-shown\n")) {
        if (!program.waitForReadyRead(60000))
            qFatal("the program did not show its window: %s", err.constData());
        err += program.readAllStandardError();
    }
    s.windowMs = double(clock.nsecsElapsed()) / 1e6;
    const qint64 pid = program.processId();
    s.cpuMs = cpuMsOf(pid);
    QThread::msleep(3000);
    s.rssMiB = procField(pid, "status", "VmRSS");
    s.pssMiB = procField(pid, "smaps_rollup", "Pss");
    program.terminate();
    if (!program.waitForFinished(10000)) {
        program.kill();
        program.waitForFinished(10000);
    }
    return s;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void run(const QString& dir, const QString& kind, const QString& diary)
{
    std::vector<double> window, cpu, rss, pss;
    // One start before the measured ones fills the page cache, as on a desktop in use.
    for (int i = 0; i <= Runs; ++i) {
        const Start s = startOnce(diary, dir + QStringLiteral("/%1-%2").arg(kind).arg(i));
        if (i == 0)
            continue;
        window.push_back(s.windowMs);
        cpu.push_back(s.cpuMs);
        rss.push_back(s.rssMiB);
        pss.push_back(s.pssMiB);
    }
    const QByteArray k = kind.toUtf8();
    std::printf("startup_%s_window_ms %.1f ms\n", k.constData(), median(window));
    std::printf("startup_%s_cpu_ms %.1f ms\n", k.constData(), median(cpu));
    std::printf("startup_%s_rss_mib %.1f MiB\n", k.constData(), median(rss));
    std::printf("startup_%s_pss_mib %.1f MiB\n", k.constData(), median(pss));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        qFatal("no temporary folder");
    const QDate first = LastDay.addDays(-(Entries - 1));
    const QString plain = dir.filePath(QStringLiteral("plain.mdb"));
    const QString keyed = dir.filePath(QStringLiteral("filekey.mdb"));
    velk::bench::writeSyntheticDiary(plain, Entries, first);
    velk::bench::writeSyntheticDiary(keyed, Entries, first, QString(), true);
    run(dir.path(), QStringLiteral("plain"), plain);
    run(dir.path(), QStringLiteral("filekey"), keyed);
    return 0;
}
