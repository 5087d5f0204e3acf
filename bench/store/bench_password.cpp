// What a password costs: the Argon2id derivation (64 MiB, 3 passes, 1 lane) the first
// time (with loading libargon2) and after, the PBKDF2 derivation of the older form, the
// opening of a password diary with the right password, with a wrong one (both forms are
// tried), of a diary still in the older form (which also makes its Argon2id key for the
// next rewrite), and the check of a password typed at the lock. Medians of a few runs,
// wall clock and CPU. One line per figure: "name value unit".
#include "DiaryGenerator.h"
#include "platform/SecretBytes.h"
#include "store/diary/DiaryFile.h"
#include "store/engine/PasswordKdf.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

using namespace velk;
using namespace velk::store;

namespace {

constexpr int Runs = 5;
const QString Password = QStringLiteral("correct horse battery staple");

double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

void report(const char* name, double value, const char* unit)
{
    std::printf("%s %.1f %s\n", name, value, unit);
    std::fflush(stdout);
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Median wall and CPU milliseconds of job over Runs runs.
void measure(const char* name, const std::function<void()>& job)
{
    std::vector<double> wall, cpu;
    for (int i = 0; i < Runs; ++i) {
        QElapsedTimer t;
        t.start();
        const double c = cpuMs();
        job();
        cpu.push_back(cpuMs() - c);
        wall.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    report(name, median(wall), "ms");
    report((QByteArray(name) + "_cpu").constData(), median(cpu), "ms");
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    try {
        const SecretBytes secret = SecretBytes::fromUtf8(Password);
        const QByteArray salt = detail::newFileSalt();
        QElapsedTimer first;
        first.start();
        detail::derivePasswordKey(detail::PasswordKdf::Argon2id, secret, salt);
        report("password_argon2id_first_use", double(first.nsecsElapsed()) / 1e6, "ms");
        measure("password_argon2id_derive",
                [&] { detail::derivePasswordKey(detail::PasswordKdf::Argon2id, secret, salt); });
        measure("password_pbkdf2_derive",
                [&] { detail::derivePasswordKey(detail::PasswordKdf::Pbkdf2, secret, salt); });

        const QString path = dir.filePath(QStringLiteral("password.mdb"));
        bench::writeSyntheticDiary(path, 365, QDate(2024, 1, 1), Password, true);
        measure("password_open_right", [&] { OpenDiaryFile(path, Password); });
        measure("password_open_wrong", [&] {
            try {
                OpenDiaryFile(path, QStringLiteral("not it"));
            } catch (const DbError&) {
            }
        });
        const PasswordKey key = OpenDiaryFile(path, Password).database->Key();
        measure("password_lock_check", [&] { key.matches(Password); });
        measure("password_reopen_with_key", [&] { Database::OpenDatabase(path, true, false, key); });
    } catch (const DbError& e) {
        std::fprintf(stderr, "DbError %d: %s\n", e.number(), qPrintable(e.description()));
        return 1;
    }
    return 0;
}
