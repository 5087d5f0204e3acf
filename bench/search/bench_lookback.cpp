// The look-backs through a 20-year diary (7,300 entries) once its plain copies are made:
// building the tag index, "On this day", the statistics; and what the copies cost: the
// file's growth, making them all for an older diary, and a save with its copy against one
// without. Plain and encrypted. One line per figure: "name value unit"; medians.
#include "BenchUi.h"
#include "DiaryGenerator.h"
#include "navigation/DayNodeDate.h"
#include "navigation/OnThisDay.h"
#include "search/DiaryStatistics.h"
#include "search/PlainCopies.h"
#include "search/TagIndex.h"
#include "search/TextExcerpt.h"
#include "store/diary/DiaryFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace velk;
using namespace velk::bench;

namespace {

// Twenty years of daily entries. Every figure made through timed is the median of Runs = 9
// timings.
constexpr int Entries = 7300;
constexpr int Runs = 9;
const QDate Start(2000, 1, 1);
// The walk from Start ends on 2019-12-26, so each of the 19 earlier years from 2000 to 2018 holds
// a 25 December entry. That is the count the check on found expects.
const QDate Today(2019, 12, 25);  // inside the diary's 20 years

// Runs the work Runs times, timing each run on its own, and returns the median of those times.
double timed(const std::function<void()>& work)
{
    std::vector<double> runs;
    for (int i = 0; i < Runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        runs.push_back(msSince(t));
    }
    return median(runs);
}

void lookBacks(const QString& path, const std::string& kind)
{
    // The size is taken before the diary is opened and before any copies exist, in millions of
    // bytes.
    const double before = double(QFileInfo(path).size()) / 1e6;
    store::OpenedDiary d = store::OpenDiaryFile(path, QString());
    store::Database& db = *d.database;

    QElapsedTimer t;
    t.start();
    // Timed once, not through timed, because every later figure in this function runs on the file
    // once its copies are in place.
    search::FillPlainCopies(db, std::chrono::hours(1));
    report(("lookback_make_all_copies_7300_" + kind).c_str(), msSince(t), "ms");

    // Written only inside the lambda so the index's result is used. It is never reported.
    int tags = 0;
    report(("lookback_tag_index_7300_" + kind).c_str(), timed([&] {
               search::TagIndex index;
               search::WalkStoredEntries(db, {}, [&](const search::StoredEntry& e) {
                   index.setEntry(QString::fromUtf8(e.key), e.text());
                   return true;
               });
               tags = int(index.tags().size());
           }),
           "ms");
    int found = 0;
    report(("lookback_on_this_day_7300_" + kind).c_str(), timed([&] {
               // Reads each matching entry's first line of plain text, so the figure covers both
               // finding the keys and reading their texts.
               const QStringList keys = OnThisDayKeys(store::DiaryDateKeys(db), Today);
               found = int(keys.size());
               for (const QString& key : keys)
                   search::firstLine(search::EntryPlainText(db, key));
           }),
           "ms");
    // A wrong count is only noted on stderr; the figure is still reported.
    if (found != 19)
        std::fprintf(stderr, "on this day found %d entries\n", found);
    report(("lookback_statistics_7300_" + kind).c_str(), timed([&] {
               search::StatisticsCounter counter(Today);
               search::WalkStoredEntries(db, {}, [&](const search::StoredEntry& e) {
                   // Keys that EntryKeyDate does not turn into a date are left out of the
                   // statistics.
                   if (const auto date = EntryKeyDate(QString::fromUtf8(e.key)))
                       counter.add(QDate(date->year, date->month, date->day), e.text());
                   return true;
               });
               counter.result();
           }),
           "ms");

    // A save of a typical entry: the entry alone, then the entry and its copy.
    const QString key = store::DateKey(Start.addDays(Entries / 2));
    // The trailing space plus the counter appended at each save makes every write carry new text.
    // Because n is shared by both figures, no text repeats across the 18 saves.
    const QString rtf = syntheticEntryRtf(Entries / 2) + QStringLiteral(" ");
    int n = 0;
    report(("lookback_save_entry_without_copy_" + kind).c_str(),
           timed([&] { store::WriteEntry(*d.recordset, key, rtf + QString::number(++n), 0, QStringLiteral("x")); }),
           "ms");
    // The gap between this figure and the one above is what writing the plain copy adds to a save.
    report(("lookback_save_entry_with_copy_" + kind).c_str(), timed([&] {
               const QString text = rtf + QString::number(++n);
               store::WriteEntry(*d.recordset, key, text, 0, QStringLiteral("x"));
               search::WritePlainCopy(db, key, text);
           }),
           "ms");
    // Both are closed before the size is read again, so the second figure is the file after
    // everything has been written.
    d.recordset->Close();
    d.database->Close();
    const double after = double(QFileInfo(path).size()) / 1e6;
    report(("lookback_file_without_copies_" + kind).c_str(), before, "MB");
    report(("lookback_file_with_copies_" + kind).c_str(), after, "MB");
    (void)tags;
}

}  // namespace

// Each run builds a plain and an encrypted diary in a temporary folder that is removed when dir
// goes out of scope. The plain one is measured first.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain.mdb"));
    const QString encrypted = dir.filePath(QStringLiteral("encrypted.mdb"));
    writeSyntheticDiary(plain, Entries, Start);
    writeSyntheticDiary(encrypted, Entries, Start, QString(), true);
    lookBacks(plain, "plain");
    lookBacks(encrypted, "encrypted");
    return 0;
}
