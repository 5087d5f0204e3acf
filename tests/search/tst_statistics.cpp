// Statistics on small diaries whose figures are worked out by hand.
#include "TestEnv.h"
#include "search/DiaryStatistics.h"

#include <QTest>

using namespace velk;
using search::DiaryStatistics;
using search::StatisticsCounter;

namespace {

// Entries reach the counter in list order. In the figures test the last entry is the oldest, so
// out-of-order input is exercised.
DiaryStatistics figures(const QDate& today, const QList<QPair<QDate, QString>>& entries)
{
    StatisticsCounter counter(today);
    for (const auto& [date, text] : entries)
        counter.add(date, text);
    return counter.result();
}

}  // namespace

class tst_statistics : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void words_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("words");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("blanks and lines") << "  one\ttwo\nthree  " << 3;
        // Dashes and dots on their own are not counted as words.
        QTest::newRow("punctuation alone is no word") << "a - b -- c ..." << 3;
        // Hyphen, apostrophe and digits stay inside a word, which gives 3.
        QTest::newRow("joined by punctuation") << "well-being, it's 2024!" << 3;
        QTest::newRow("other scripts") << QString::fromUtf8("привет мир 日本語") << 3;
    }
    void words()
    {
        QFETCH(QString, text);
        QFETCH(int, words);
        QCOMPARE(search::wordCount(text), words);
    }

    void figures_acrossMonthAndYearEnds()
    {
        // 2025/12/30 to 2026/01/02 is a run of four across the year's end; 2026/01/31 to
        // 2026/02/02 three across a month's end; today (02/03) is not written yet, so the
        // run reaching yesterday is the current one.
        const DiaryStatistics s = figures(QDate(2026, 2, 3), {
                                                                 {QDate(2025, 12, 30), "one two"},
                                                                 {QDate(2025, 12, 31), "three"},
                                                                 {QDate(2026, 1, 1), "four five six"},
                                                                 {QDate(2026, 1, 2), "x"},
                                                                 {QDate(2026, 1, 31), "a b\nc"},
                                                                 {QDate(2026, 2, 1), "d"},
                                                                 {QDate(2026, 2, 2), "e f"},
                                                                 {QDate(2024, 6, 1), "old"},
                                                             });
        QCOMPARE(s.entries, 8);
        // Five entries fall in 2026: 01/01, 01/02, 01/31, 02/01 and 02/02.
        QCOMPARE(s.entriesThisYear, 5);
        // All entries give 2+1+3+1+3+1+2+1 = 14 words; the 2026 entries give 3+1+3+1+2 = 10.
        QCOMPARE(s.words, qint64(14));
        QCOMPARE(s.wordsThisYear, qint64(10));
        // The spaces count but the line break in "a b\nc" does not, so that entry gives 4.
        QCOMPARE(s.characters, qint64(7 + 5 + 13 + 1 + 4 + 1 + 3 + 3));
        QCOMPARE(s.charactersThisYear, qint64(13 + 1 + 4 + 1 + 3));
        QCOMPARE(s.daysThisYear, 5);
        QCOMPARE(s.longestRun, 4);
        // The run 01/31 to 02/02 ends yesterday, so it is still current even though 02/03 is
        // unwritten.
        QCOMPARE(s.currentRun, 3);
        QCOMPARE(s.averageWords(), 14.0 / 8);
        // Months are keyed as year times 100 plus month. January 2026 is 3+1+3 = 7 words and
        // December 2025 is 2+1 = 3.
        const std::map<int, qint64> months{{202406, 1}, {202512, 3}, {202601, 7}, {202602, 3}};
        QCOMPARE(s.wordsPerMonth, months);
    }

    void currentRun_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("run");
        QTest::newRow("today written") << QDate(2024, 3, 1) << 3;  // 02/28, 02/29 (leap), 03/01
        QTest::newRow("only yesterday written") << QDate(2024, 3, 2) << 3;
        // On 03/03 yesterday (03/02) is unwritten, so no run is current, while the longest run
        // stays 3.
        QTest::newRow("a day missed") << QDate(2024, 3, 3) << 0;
    }
    void currentRun()
    {
        QFETCH(QDate, today);
        QFETCH(int, run);
        const DiaryStatistics s =
            figures(today, {{QDate(2024, 2, 28), "a"}, {QDate(2024, 2, 29), "b"}, {QDate(2024, 3, 1), "c"}});
        QCOMPARE(s.currentRun, run);
        QCOMPARE(s.longestRun, 3);
    }

    void emptyDiary()
    {
        const DiaryStatistics s = figures(QDate(2026, 1, 1), {});
        QCOMPARE(s.entries, 0);
        QCOMPARE(s.currentRun, 0);
        QCOMPARE(s.longestRun, 0);
        QCOMPARE(s.averageWords(), 0.0);
        QVERIFY(s.wordsPerMonth.empty());
        // The text names the year passed in, 2026, beside the total.
        QVERIFY(search::statisticsText(s, 2026).contains(QLatin1String("Entries: 0 in all, 0 in 2026")));
    }
};

QTEST_GUILESS_MAIN(tst_statistics)
#include "tst_statistics.moc"
