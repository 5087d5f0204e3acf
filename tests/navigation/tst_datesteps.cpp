// The navigation bar's date steps, the year list's choice and the tree's day nodes, as
// rules without widgets.
#include "TestEnv.h"
#include "navigation/DayNodeDate.h"
#include "navigation/DateSteps.h"

#include <QTest>

using namespace velk;

// Registered so std::optional<CalendarDate> can serve as a QTest data column.
Q_DECLARE_METATYPE(std::optional<velk::CalendarDate>)

namespace {
// Fixed "today" handed to SteppedDate. Step 2 returns it whatever the current date.
const CalendarDate today{2026, 12, 13};
std::optional<CalendarDate> none()
{
    return std::nullopt;
}
std::optional<CalendarDate> date(int y, int m, int d)
{
    return CalendarDate{y, m, d};
}
}  // namespace

class tst_datesteps : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { test::enterTestMode(); }

    // Step indices: 0 previous month, 1 previous day, 2 today, 3 next day, 4 next month. Any other
    // index gives nothing.
    void steppedDate_followsTheMenuRules_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<std::optional<CalendarDate>>("expected");

        // Month steps keep the day; the refresh clamps it to the new month afterwards.
        QTest::newRow("31 Jan, next month keeps 31") << 4 << 1998 << 1 << 31 << date(1998, 2, 31);
        QTest::newRow("31 May, previous month keeps 31") << 0 << 1998 << 5 << 31 << date(1998, 4, 31);
        QTest::newRow("January, previous month") << 0 << 1998 << 1 << 10 << date(1997, 12, 10);
        QTest::newRow("December, next month") << 4 << 1998 << 12 << 10 << date(1999, 1, 10);
        // At the year limits a month step wraps the month and holds the year, as the calendar's
        // buttons do.
        QTest::newRow("January 1000, previous month wraps, year held") << 0 << 1000 << 1 << 5 << date(1000, 12, 5);
        QTest::newRow("December 9999, next month wraps, year held") << 4 << 9999 << 12 << 5 << date(9999, 1, 5);

        QTest::newRow("mid-month previous day") << 1 << 1998 << 6 << 15 << date(1998, 6, 14);
        // Day steps follow the same leap rule as the grid, so 1900 has a 29 February.
        QTest::newRow("1 Mar 2000 back to 29 Feb") << 1 << 2000 << 3 << 1 << date(2000, 2, 29);
        QTest::newRow("1 Mar 1900 back to 29 Feb") << 1 << 1900 << 3 << 1 << date(1900, 2, 29);
        QTest::newRow("1 Mar 1999 back to 28 Feb") << 1 << 1999 << 3 << 1 << date(1999, 2, 28);
        QTest::newRow("1 May back to 30 Apr") << 1 << 1999 << 5 << 1 << date(1999, 4, 30);
        QTest::newRow("1 Jan 2000 back to 31 Dec 1999") << 1 << 2000 << 1 << 1 << date(1999, 12, 31);
        // Day steps stop at the ends of the range: before 1 January 1000 and after 31 December
        // 9999 the result is empty rather than held.
        QTest::newRow("1 Jan 1000 back: nothing") << 1 << 1000 << 1 << 1 << none();
        QTest::newRow("2 Jan 1000 back to 1 Jan") << 1 << 1000 << 1 << 2 << date(1000, 1, 1);

        QTest::newRow("31 Dec 1999 forward to 1 Jan 2000") << 3 << 1999 << 12 << 31 << date(2000, 1, 1);
        QTest::newRow("28 Feb 1900 forward to 29 Feb") << 3 << 1900 << 2 << 28 << date(1900, 2, 29);
        QTest::newRow("29 Feb 2000 forward to 1 Mar") << 3 << 2000 << 2 << 29 << date(2000, 3, 1);
        QTest::newRow("28 Feb 1999 forward to 1 Mar") << 3 << 1999 << 2 << 28 << date(1999, 3, 1);
        QTest::newRow("30 Apr forward to 1 May") << 3 << 1999 << 4 << 30 << date(1999, 5, 1);
        QTest::newRow("31 Dec 9999 forward: nothing") << 3 << 9999 << 12 << 31 << none();
        QTest::newRow("30 Dec 9999 forward to 31 Dec") << 3 << 9999 << 12 << 30 << date(9999, 12, 31);

        // Today ignores the given date entirely, so 4 July 1500 steps to the fixed today.
        QTest::newRow("today") << 2 << 1500 << 7 << 4 << date(2026, 12, 13);
        QTest::newRow("no such step") << 5 << 1998 << 3 << 3 << none();
        // Negative indices fall outside 0–4 like any other and give no step.
        QTest::newRow("negative index") << -1 << 1998 << 3 << 3 << none();
    }

    void steppedDate_followsTheMenuRules()
    {
        QFETCH(int, index);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(std::optional<CalendarDate>, expected);
        QCOMPARE(SteppedDate(index, CalendarDate{year, month, day}, today), expected);
    }

    // ChosenYear clamps the listed number into 1000..9999. The 0 that LeadingNumber gives for
    // unreadable text becomes 1000.
    void chosenYear_isHeldWithinTheKeyRange_data()
    {
        QTest::addColumn<int>("listed");
        QTest::addColumn<int>("chosen");
        QTest::newRow("ordinary") << 2010 << 2010;
        QTest::newRow("first key year") << 1000 << 1000;
        QTest::newRow("below 1000, listed around 1005") << 985 << 1000;
        QTest::newRow("last key year") << 9999 << 9999;
        QTest::newRow("above 9999, listed around 9990") << 10010 << 9999;
        QTest::newRow("unreadable text") << 0 << 1000;
    }

    void chosenYear_isHeldWithinTheKeyRange()
    {
        QFETCH(int, listed);
        QFETCH(int, chosen);
        QCOMPARE(ChosenYear(listed), chosen);
    }

    // Only a "YYYY/MM/DD" key with year, month and day in range leads to a date. The root, the
    // notes page, year nodes and month nodes give nothing, whatever their text.
    void dayNodeDate_onlyDayNodesLeadToADate_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<CalendarDate>>("expected");
        QTest::newRow("day") << "1998/03/05"
                             << "5" << date(1998, 3, 5);
        QTest::newRow("two-digit day") << "1999/01/20"
                                       << "20" << date(1999, 1, 20);
        QTest::newRow("root with a long name") << "root"
                                               << "my.mdb" << none();
        QTest::newRow("root with a two-letter name") << "root"
                                                     << "ab" << none();
        QTest::newRow("root with a numeric name") << "root"
                                                  << "12" << none();
        QTest::newRow("notes page") << "NotePad"
                                    << "NotePad" << none();
        QTest::newRow("year") << "y1998"
                              << "1998" << none();
        QTest::newRow("month") << "y1998-May"
                               << "May" << none();
        // Keys outside the range give nothing even though they have the day-key shape: year 0998,
        // month 13 or day 00.
        QTest::newRow("key of a year below 1000") << "0998/03/05"
                                                  << "5" << none();
        QTest::newRow("key of month 13") << "1998/13/05"
                                         << "5" << none();
        QTest::newRow("key of day 0") << "1998/03/00"
                                      << "0" << none();
        QTest::newRow("key that is no date") << "abcd/ef/gh"
                                             << "0" << none();
    }

    void dayNodeDate_onlyDayNodesLeadToADate()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(std::optional<CalendarDate>, expected);
        QCOMPARE(DayNodeDate(key, text), expected);
    }

    // EntryKeyDate accepts only a real date written exactly as "YYYY/MM/DD". A day past the
    // month's end, month 00 or 13, a year below 1000, other separators, or words all give nothing.
    void entryKeyDate_namesOnlyRealDates_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<std::optional<CalendarDate>>("expected");
        QTest::newRow("a date") << "2026/12/13" << date(2026, 12, 13);
        // 1900 has a 29 February here, matching the leap rule of the grid and the day steps.
        QTest::newRow("29 February of a year divisible by 4") << "1900/02/29" << date(1900, 2, 29);
        QTest::newRow("30 February") << "2027/02/30" << none();
        QTest::newRow("31 April") << "2026/04/31" << none();
        QTest::newRow("month 00") << "2026/00/10" << none();
        QTest::newRow("month 13") << "2026/13/05" << none();
        QTest::newRow("year 0999") << "0999/01/01" << none();
        QTest::newRow("other separators") << "2026-12-13" << none();
        // "+1" has a month's two characters but carries a sign, and it must be rejected.
        QTest::newRow("signs in the numbers") << "2026/+1/05" << none();
        QTest::newRow("words") << "hello" << none();
        QTest::newRow("empty") << "" << none();
    }

    void entryKeyDate_namesOnlyRealDates()
    {
        QFETCH(QString, key);
        QFETCH(std::optional<CalendarDate>, expected);
        QCOMPARE(EntryKeyDate(key), expected);
    }
};

QTEST_GUILESS_MAIN(tst_datesteps)
#include "tst_datesteps.moc"
