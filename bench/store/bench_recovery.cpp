// The recovery record while the user types, on a 20-year diary (7,300 entries) encrypted
// with the FileKey and on one protected by a password: each write as the interface
// thread does it (the page's RTF written from the document, then one durable
// transaction), median and worst, wall clock and CPU; and how many writes five minutes
// of steady typing cause, from the pacing on a simulated clock (a key every 150 ms,
// some 80 words a minute). One line per figure: "name value unit".
#include "BenchUi.h"
#include "DiaryGenerator.h"
#include "editor/rtf/Rtf.h"
#include "store/diary/DiaryFile.h"
#include "store/diary/Recovery.h"
#include "store/diary/RecoveryPacing.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

using namespace velk;
using namespace velk::bench;

namespace {

constexpr int Entries = 7300;
constexpr int Writes = 200;

void run(const QString& dir, const QString& kind, const QString& password)
{
    const QString path = dir + QLatin1Char('/') + kind + QStringLiteral(".mdb");
    writeSyntheticDiary(path, Entries, QDate(2000, 1, 1), password, true);
    store::OpenedDiary d = store::OpenDiaryFile(path, password);

    // The page on show: a long entry that grows by a word between writes.
    QTextDocument page;
    rtf::read(page, syntheticEntryRtf(17) + QString());
    QTextCursor cursor(&page);
    cursor.movePosition(QTextCursor::End);

    std::vector<double> wall, cpu;
    for (int i = 0; i < Writes; ++i) {
        cursor.insertText(QStringLiteral(" word%1").arg(i));
        QElapsedTimer t;
        t.start();
        const double c = cpuMs();
        store::WriteRecovery(*d.database, {QStringLiteral("2026/12/13"), rtf::write(page),
                                           QDateTime(QDate(2026, 12, 13), QTime(9, 30))});
        cpu.push_back(cpuMs() - c);
        wall.push_back(msSince(t));
    }
    const QByteArray prefix = "recovery_write_" + kind.toLatin1();
    report((prefix + "_median").constData(), median(wall), "ms");
    report((prefix + "_worst").constData(), *std::max_element(wall.begin(), wall.end()), "ms");
    report((prefix + "_cpu_median").constData(), median(cpu), "ms");
    report((prefix + "_cpu_worst").constData(), *std::max_element(cpu.begin(), cpu.end()), "ms");

    QElapsedTimer t;
    t.start();
    store::RemoveRecovery(*d.database);
    report(("recovery_remove_" + kind.toLatin1()).constData(), msSince(t), "ms");
}

// Writes in five minutes of typing a key every 150 ms, counted on a simulated clock.
int writesInFiveMinutes()
{
    store::RecoveryPacing pacing;
    int writes = 0;
    constexpr qint64 FiveMinutes = 5 * 60 * 1000;
    for (qint64 now = 0; now <= FiveMinutes + pacing.waitMs(); now += 10) {
        if (pacing.due() && now >= *pacing.due()) {
            pacing.settled();
            ++writes;
        }
        if (now < FiveMinutes && now % 150 == 0)
            pacing.changed(now);
    }
    return writes;
}

}  // namespace

int main(int argc, char** argv)
{
    // The page's document needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    run(dir.path(), QStringLiteral("filekey"), QString());
    run(dir.path(), QStringLiteral("password"), QStringLiteral("bench pass"));
    report("recovery_writes_5min_typing", writesInFiveMinutes(), "writes");
    return 0;
}
