// "On this day": the entries of today's day and month in earlier years, newest first.
#include "TestEnv.h"
#include "navigation/OnThisDay.h"

#include <QTest>

using namespace velk;

class tst_onthisday : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A key matches today's month and day in a strictly earlier year, and the list comes newest
    // first. 29 February matches only 29 February, and in other years neither 28 February nor 1
    // March stands in for it.
    void keys_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("across years, newest first")
            << QDate(2026, 3, 14) << QStringList{"2025/03/14", "2019/03/14", "2004/03/14"};
        QTest::newRow("29 February looks back to 29 February only")
            << QDate(2028, 2, 29) << QStringList{"2024/02/29", "2020/02/29"};
        QTest::newRow("28 February does not look back to the 29th") << QDate(2026, 2, 28) << QStringList{"2025/02/28"};
        QTest::newRow("1 March neither") << QDate(2025, 3, 1) << QStringList{"2024/03/01"};
        QTest::newRow("nothing written on the day") << QDate(2026, 7, 1) << QStringList{};
        QTest::newRow("the first year has no earlier one") << QDate(2004, 3, 14) << QStringList{};
    }
    void keys()
    {
        QFETCH(QDate, today);
        QFETCH(QStringList, expected);
        // Alongside real matches, the diary holds today's own key, later keys and malformed ones
        // ("hello", month 13, a trailing "x"). None of them may appear in the result.
        const QStringList diary{"2004/03/14", "2019/03/14", "2020/02/29", "2024/02/29", "2024/03/01",
                                "2025/02/28", "2025/03/14", "2026/03/14", "2026/03/15", "2027/03/14",
                                "hello",      "2023/13/14", "2023/03/14x"};
        QCOMPARE(OnThisDayKeys(diary, today), expected);
    }
};

QTEST_GUILESS_MAIN(tst_onthisday)
#include "tst_onthisday.moc"
