// The calendar's arithmetic without any window: the month grid, the colours of its
// days, the steps of its buttons and cells, the navigation lists and the tree keys.
#include "TestEnv.h"
#include "navigation/CalendarSteps.h"
#include "navigation/MonthGrid.h"
#include "navigation/NavigationListContents.h"
#include "navigation/EntryNodeKeys.h"

#include <QTest>
#include <map>

using namespace velk;

// Registered so std::optional<CalendarDate> can serve as a QTest data column in the cell-click
// rows.
Q_DECLARE_METATYPE(std::optional<velk::CalendarDate>)

namespace {
// No grid under test contains this day, so no cell turns red as today and only grey, black or
// entry colours appear.
const QDate farToday(2026, 12, 13);  // outside every month under test

// Index 0 is left empty so that month m sits at index m. The day-node test expects month 3 to give
// "March" and month 13 to give no month.
std::array<QString, 13> englishMonths()
{
    return {QString(), "January", "February",  "March",   "April",    "May",     "June",
            "July",    "August",  "September", "October", "November", "December"};
}
}  // namespace

class tst_calendarlogic : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { test::enterTestMode(); }

    // Each row gives the offset (grey cells before day 1), the month's length and the captions of
    // cells 1 and 42. Cells run 1 to 42, six rows of seven.
    void monthGrid_layOutMonthAndNeighbours_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("firstCaption");  // cell 1
        QTest::addColumn<int>("lastCaption");   // cell 42

        // A month starting on Sunday gets offset 7, not 0: cells 1–7 show 25–31 January, cell 8
        // the 1st, and cells 36–42 show 1–7 March.
        QTest::newRow("February 1998 starts on a Sunday") << 1998 << 2 << 7 << 28 << 25 << 7;
        // Every year divisible by 4 counts as leap here, 1900 and 2100 included, so both
        // Februaries have 29 days.
        QTest::newRow("February 1900 has 29 days") << 1900 << 2 << 4 << 29 << 28 << 9;
        QTest::newRow("February 2100 has 29 days") << 2100 << 2 << 1 << 29 << 31 << 12;
        QTest::newRow("March 1900 follows a 29 February") << 1900 << 3 << 4 << 31 << 26 << 7;
        QTest::newRow("August 1998 starts on a Saturday") << 1998 << 8 << 6 << 31 << 26 << 5;
        // Offset 3 puts December's 29, 30 and 31 in cells 1–3, so January 1000 still has a leading
        // month to borrow captions from.
        QTest::newRow("January 1000 follows December") << 1000 << 1 << 3 << 31 << 29 << 8;
        // Trailing captions run to 42 − 3 − 31 = 8.
        QTest::newRow("December 9999") << 9999 << 12 << 3 << 31 << 28 << 8;
    }

    void monthGrid_layOutMonthAndNeighbours()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, offset);
        QFETCH(int, length);
        QFETCH(int, firstCaption);
        QFETCH(int, lastCaption);

        // The free functions and the built grid must agree on offset and length.
        QCOMPARE(MonthGridOffset(year, month), offset);
        QCOMPARE(MonthLength(year, month), length);
        // With an empty look-up, no day has an entry, so every day of the month is expected black.
        const MonthGridCells grid = BuildMonthGrid(year, month, farToday, {});
        QCOMPARE(grid.offset, offset);
        QCOMPARE(grid.cells[1].day, firstCaption);
        QCOMPARE(grid.cells[42].day, lastCaption);

        // Leading grey run, the month in black, trailing grey run from 1.
        for (int n = 1; n <= offset; ++n) {
            QCOMPARE(grid.cells[n].day, firstCaption + n - 1);
            QCOMPARE(grid.cells[n].color, DayColor::Grey);
        }
        for (int d = 1; d <= length; ++d) {
            QCOMPARE(grid.cells[grid.cellOfDay(d)].day, d);
            QCOMPARE(grid.cells[grid.cellOfDay(d)].color, DayColor::Black);
        }
        // The trailing run restarts at 1 in cell offset + length + 1, which is cell 36 for
        // February 1998 (7 + 28 + 1).
        for (int n = offset + length + 1; n <= 42; ++n) {
            QCOMPARE(grid.cells[n].day, n - offset - length);
            QCOMPARE(grid.cells[n].color, DayColor::Grey);
        }
    }

    void monthGrid_february1998_matchesTheCalendar()
    {
        const MonthGridCells grid = BuildMonthGrid(1998, 2, farToday, {});
        QCOMPARE(grid.cells[1].day, 25);
        QCOMPARE(grid.cells[7].day, 31);
        // cellOfDay(d) is d + offset: 1 + 7 = 8.
        QCOMPARE(grid.cellOfDay(1), 8);
        QCOMPARE(grid.cells[8].color, DayColor::Black);
        QCOMPARE(grid.cells[36].day, 1);
        QCOMPARE(grid.cells[36].color, DayColor::Grey);
        QCOMPARE(grid.cells[42].day, 7);
    }

    // storedColor -1 becomes an empty inner optional, standing for a Null colour. Codes 0–3 give
    // blue, green, yellow and red. A Null or out-of-range code falls back to blue, and today is
    // red whatever its entry holds.
    void monthGrid_coloursFollowTodayThenEntry_data()
    {
        QTest::addColumn<bool>("hasEntry");
        QTest::addColumn<int>("storedColor");  // -1: Null
        QTest::addColumn<bool>("isToday");
        QTest::addColumn<quint32>("rgb");

        QTest::newRow("no entry: black") << false << 0 << false << quint32(0x000000);
        QTest::newRow("colour 0: blue") << true << 0 << false << quint32(0x0000FF);
        QTest::newRow("colour 1: green") << true << 1 << false << quint32(0x00FF00);
        QTest::newRow("colour 2: yellow") << true << 2 << false << quint32(0xFFFF00);
        QTest::newRow("colour 3: red") << true << 3 << false << quint32(0xFF0000);
        QTest::newRow("Null colour: blue") << true << -1 << false << quint32(0x0000FF);
        QTest::newRow("out-of-range colour: blue") << true << 9 << false << quint32(0x0000FF);
        QTest::newRow("today over colour 0: red") << true << 0 << true << quint32(0xFF0000);
        QTest::newRow("today over colour 2: red") << true << 2 << true << quint32(0xFF0000);
        QTest::newRow("today without entry: red") << false << 0 << true << quint32(0xFF0000);
    }

    void monthGrid_coloursFollowTodayThenEntry()
    {
        QFETCH(bool, hasEntry);
        QFETCH(int, storedColor);
        QFETCH(bool, isToday);
        QFETCH(quint32, rgb);

        const int day = 12;
        const QDate today = isToday ? QDate(1998, 3, day) : farToday;
        // The look-up returns an empty outer optional for "no entry". For an entry it returns an
        // inner optional holding the colour, which is itself empty for Null.
        const MonthGridCells grid = BuildMonthGrid(1998, 3, today, [&](int d) {
            std::optional<std::optional<int>> found;
            if (d == day && hasEntry)
                found = storedColor < 0 ? std::optional<int>() : std::optional<int>(storedColor);
            return found;
        });
        // DayColorRgb turns the cell's DayColor into a 0xRRGGBB value.
        QCOMPARE(DayColorRgb(grid.cells[grid.cellOfDay(day)].color), rgb);
    }

    void monthGrid_looksUpEachDayOnceButNotTodayNorNeighbours()
    {
        std::map<int, int> asked;
        auto everyDayHasColour2 = [&](int d) {
            ++asked[d];
            return std::optional<std::optional<int>>(std::optional<int>(2));
        };
        const MonthGridCells grid = BuildMonthGrid(1998, 2, QDate(1998, 2, 10), everyDayHasColour2);
        // February 1998 has 28 days. Exactly 27 look-ups means every day except today, the 10th,
        // is asked once, and the grey neighbour days are never asked.
        QCOMPARE(int(asked.size()), 27);
        QVERIFY(!asked.count(10));
        for (const auto& [day, count] : asked) {
            QVERIFY(day >= 1 && day <= 28);
            QCOMPARE(count, 1);
        }
        // The neighbours stay grey whatever the look-up says.
        QCOMPARE(grid.cells[1].color, DayColor::Grey);
        QCOMPARE(grid.cells[42].color, DayColor::Grey);
        // Today is red even though the look-up gives colour 2, which the 11th shows as yellow.
        QCOMPARE(grid.cells[grid.cellOfDay(10)].color, DayColor::Red);
        QCOMPARE(grid.cells[grid.cellOfDay(11)].color, DayColor::Yellow);
    }

    // Button indices 0–4 are <<, <, Today, > and >>. Years stay within 1000..9999: a year step at
    // a limit leaves the month where it is, while a month step across a limit wraps the month and
    // keeps the year.
    void calendarButtons_stepWithinTheYearLimits_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("newYear");
        QTest::addColumn<int>("newMonth");

        QTest::newRow("<< back a year") << 0 << 1998 << 3 << 1997 << 3;
        QTest::newRow("<< held at 1000") << 0 << 1000 << 6 << 1000 << 6;
        QTest::newRow("< back a month") << 1 << 1998 << 3 << 1998 << 2;
        QTest::newRow("< from January") << 1 << 1998 << 1 << 1997 << 12;
        QTest::newRow("< from January 1000 wraps, year held") << 1 << 1000 << 1 << 1000 << 12;
        QTest::newRow("> on a month") << 3 << 1998 << 3 << 1998 << 4;
        QTest::newRow("> from December") << 3 << 1999 << 12 << 2000 << 1;
        QTest::newRow("> from December 9999 wraps, year held") << 3 << 9999 << 12 << 9999 << 1;
        QTest::newRow(">> on a year") << 4 << 9998 << 5 << 9999 << 5;
        QTest::newRow(">> held at 9999") << 4 << 9999 << 5 << 9999 << 5;
    }

    void calendarButtons_stepWithinTheYearLimits()
    {
        QFETCH(int, button);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, newYear);
        QFETCH(int, newMonth);
        const auto step = StepForCalendarButton(button, {year, month});
        QVERIFY(step.has_value());
        QCOMPARE(step->year, newYear);
        QCOMPARE(step->month, newMonth);
    }

    // Button 2 yields an empty optional, so a caller must produce Today's date itself.
    void calendarButtons_todayIsNoArithmetic() { QVERIFY(!StepForCalendarButton(2, {1998, 3})); }

    // Day cells are 1–42, and cells 66 and 78 are weekday headers that give no date. Grey cells
    // give a day of the neighbour month. At the year limits the neighbour keeps the shown year, so
    // cell 1 under January 1000 is 29 December 1000.
    void cellClick_selectsDayOfShownOrNeighbourMonth_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("cell");
        QTest::addColumn<std::optional<CalendarDate>>("expected");

        using D = CalendarDate;
        // The day is cell minus offset: 8 − 7 = 1.
        QTest::newRow("Feb 1998 cell 8 is the 1st") << 1998 << 2 << 8 << std::optional(D{1998, 2, 1});
        QTest::newRow("Feb 1998 cell 1 is 25 January") << 1998 << 2 << 1 << std::optional(D{1998, 1, 25});
        // The trailing day is 42 − 7 − 28 = 7, in March.
        QTest::newRow("Feb 1998 cell 42 is 7 March") << 1998 << 2 << 42 << std::optional(D{1998, 3, 7});
        QTest::newRow("Mar 1900 cell 1 is 26 February") << 1900 << 3 << 1 << std::optional(D{1900, 2, 26});
        QTest::newRow("Jan 1000 grey cell: December 1000") << 1000 << 1 << 1 << std::optional(D{1000, 12, 29});
        QTest::newRow("Jan 1999 grey cell: December 1998") << 1999 << 1 << 1 << std::optional(D{1998, 12, 27});
        QTest::newRow("Dec 9999 last row: January 9999") << 9999 << 12 << 42 << std::optional(D{9999, 1, 8});
        QTest::newRow("Dec 1999 last row: January 2000") << 1999 << 12 << 42 << std::optional(D{2000, 1, 8});
        QTest::newRow("weekday header") << 1998 << 2 << 66 << std::optional<D>();
        QTest::newRow("weekday header 78") << 1998 << 2 << 78 << std::optional<D>();
    }

    void cellClick_selectsDayOfShownOrNeighbourMonth()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, cell);
        QFETCH(std::optional<CalendarDate>, expected);
        // The offset is passed in separately, taken from MonthGridOffset.
        const auto got = DateOfCalendarCell(cell, {year, month}, MonthGridOffset(year, month));
        QCOMPARE(got.has_value(), expected.has_value());
        if (got) {
            QCOMPARE(got->year, expected->year);
            QCOMPARE(got->month, expected->month);
            QCOMPARE(got->day, expected->day);
        }
    }

    void dayList_paddedToTheMonthsLength()
    {
        // Entries are padded to two digits, so index 8 is "09", and there are as many entries as
        // the month has days.
        const QStringList days = DayListEntries(29);
        QCOMPARE(days.size(), 29);
        QCOMPARE(days.first(), QStringLiteral("01"));
        QCOMPARE(days.at(8), QStringLiteral("09"));
        QCOMPARE(days.at(9), QStringLiteral("10"));
        QCOMPARE(days.last(), QStringLiteral("29"));
    }

    void yearList_spansTwentyYearsEitherSide()
    {
        // YearListSpan is 20 here: 41 entries from 1978 to 2018, with the given year at index
        // YearListSpan.
        const QStringList years = YearListEntries(1998);
        QCOMPARE(years.size(), 41);
        QCOMPARE(years.first(), QStringLiteral("1978"));
        QCOMPARE(years.at(YearListSpan), QStringLiteral("1998"));
        QCOMPARE(years.last(), QStringLiteral("2018"));
    }

    // LeadingNumber skips leading blanks, reads digits until the first non-digit and gives 0 when
    // there are none.
    void leadingNumber_readsLikeTheLists_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("year") << "1998" << 1998;
        QTest::newRow("padded day") << "09" << 9;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("letters") << "ab" << 0;
        QTest::newRow("digits then letters") << "12ab" << 12;
        QTest::newRow("leading blanks") << "  42" << 42;
    }

    void leadingNumber_readsLikeTheLists()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(LeadingNumber(text), value);
    }

    void leadingNumber_hugeTextDoesNotOverflow()
    {
        // Twenty nines must not wrap round to a small or negative value. The result only has to
        // stay above 9999, the top of the year range.
        QVERIFY(LeadingNumber(QStringLiteral("99999999999999999999")) > 9999);
    }

    void dateKey_readsBackIntoNumbers()
    {
        // Keys have the form "YYYY/MM/DD", and leading zeros vanish when the parts are read back
        // as numbers.
        const DateKeyParts parts = ParseDateKey(QStringLiteral("1998/02/02"));
        QCOMPARE(parts.year, 1998);
        QCOMPARE(parts.month, 2);
        QCOMPARE(parts.day, 2);
    }

    void dayNodePath_namesYearMonthAndDay()
    {
        const auto months = englishMonths();
        // The year key is "y" plus the year, and the month key is the year key plus "-" plus the
        // month name. The day text is unpadded, so "05" gives "5".
        const DayNodePath path = DayNodePathOf(QStringLiteral("1998/03/05"), months);
        QCOMPARE(path.yearKey, QStringLiteral("y1998"));
        QCOMPARE(path.yearText, QStringLiteral("1998"));
        QCOMPARE(path.monthKey, QStringLiteral("y1998-March"));
        QCOMPARE(path.monthName, QStringLiteral("March"));
        QCOMPARE(path.dayText, QStringLiteral("5"));

        // Month 13 has no name, so the month key stays empty while the year key is still built.
        const DayNodePath bad = DayNodePathOf(QStringLiteral("1998/13/05"), months);
        QCOMPARE(bad.yearKey, QStringLiteral("y1998"));
        QVERIFY(bad.monthKey.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_calendarlogic)
#include "tst_calendarlogic.moc"
