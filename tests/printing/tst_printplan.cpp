// The print job's arithmetic without a printer: the layout rectangle, the date heading,
// the batch limit, the range rules and the scroll bars' entry positions.
#include "TestEnv.h"
#include "printing/PageLayout.h"
#include "printing/PrintPlan.h"

#include <QTest>

using namespace velk;
using namespace velk::print;

namespace {

std::array<QString, 13> monthNames()
{
    std::array<QString, 13> names;
    const char* const english[13] = {"",     "January", "February",  "March",   "April",    "May",     "June",
                                     "July", "August",  "September", "October", "November", "December"};
    for (int m = 1; m <= 12; ++m)
        names[size_t(m)] = QLatin1String(english[m]);
    return names;
}

// A Letter page (8.5 by 11 inches) in twips.
constexpr int LetterWidth = 12240;
constexpr int LetterHeight = 15840;

}  // namespace

class tst_printplan : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { test::enterTestMode(); }

    void layoutRectangle_fromMarginsAndOffsets_data()
    {
        QTest::addColumn<Margins>("margins");
        QTest::addColumn<int>("offsetX");
        QTest::addColumn<int>("offsetY");
        QTest::addColumn<QList<int>>("edges");  // left, top, right, bottom
        QTest::newRow("default margins, no offset") << Margins{} << 0 << 0 << QList<int>{1800, 1440, 10800, 14400};
        // A printer that cannot reach the paper's edge draws from its printable corner.
        QTest::newRow("quarter-inch offsets") << Margins{} << 360 << 360 << QList<int>{1440, 1080, 10440, 14040};
        // 333 x 1.44 = 479.52 rounds up, 1001 x 1.44 = 1441.44 down.
        QTest::newRow("rounding") << Margins{333, 1001, 1001, 333} << 0 << 0
                                  << QList<int>{480, 1441, LetterWidth - 1441, LetterHeight - 480};
        QTest::newRow("no margins") << Margins{0, 0, 0, 0} << 0 << 0 << QList<int>{0, 0, LetterWidth, LetterHeight};
    }
    void layoutRectangle_fromMarginsAndOffsets()
    {
        QFETCH(Margins, margins);
        QFETCH(int, offsetX);
        QFETCH(int, offsetY);
        QFETCH(QList<int>, edges);
        const EdgeRect r = layoutRectangle(margins, {LetterWidth, LetterHeight, offsetX, offsetY});
        QCOMPARE((QList<int>{r.left, r.top, r.right, r.bottom}), edges);
        QVERIFY(r.hasRoom());
        QCOMPARE(r.toRect(), QRect(edges[0], edges[1], edges[2] - edges[0], edges[3] - edges[1]));
    }

    // Margins wider than the paper leave nothing to lay text out in; the job must not
    // ask for page after page that takes nothing.
    void layoutRectangle_marginsWiderThanPaper_haveNoRoom()
    {
        QVERIFY(!layoutRectangle({5000, 4000, 1000, 1000}, {LetterWidth, LetterHeight, 0, 0}).hasRoom());
        QVERIFY(!layoutRectangle({1000, 1000, 6000, 5000}, {LetterWidth, LetterHeight, 0, 0}).hasRoom());
    }

    void units_convertToTwips()
    {
        QCOMPARE(twipsFromThousandths(1250), 1800);
        QCOMPARE(twipsFromPixels(1200, 1200), 1440);
        QCOMPARE(twipsFromPixels(75, 300), 360);
        QCOMPARE(twipsFromPixels(10, 0), 0);
    }

    void dateHeading_readsAsTheDiary_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("line");
        QTest::newRow("end of year") << "2001/12/31"
                                     << "Velk Diary: December 31, 2001";
        QTest::newRow("day keeps its zero") << "1997/01/05"
                                            << "Velk Diary: January 05, 1997";
        QTest::newRow("leap day") << "2024/02/29"
                                  << "Velk Diary: February 29, 2024";
    }
    void dateHeading_readsAsTheDiary()
    {
        QFETCH(QString, key);
        QFETCH(QString, line);
        QCOMPARE(dateHeadingLine(key, monthNames()), line);
        QCOMPARE(dateHeading(key, monthNames()), line + QChar(10) + QString(38, QLatin1Char('-')) + QChar(10));
    }

    void joinsDocument_belowTheBatchLimit()
    {
        QVERIFY(joinsDocument(0, 0));
        QVERIFY(joinsDocument(60000, 39999));
        QVERIFY(!joinsDocument(60000, 40000));
        // An entry that alone reaches the limit never joins, even an empty document.
        QVERIFY(!joinsDocument(100000, 0));
    }

    void rangeKind_comparesDateKeys_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("kind");
        QTest::newRow("same day") << "2001/05/05"
                                  << "2001/05/05" << int(RangeKind::OneDay);
        QTest::newRow("from after to") << "2001/05/06"
                                       << "2001/05/05" << int(RangeKind::Invalid);
        QTest::newRow("across years") << "2000/12/31"
                                      << "2001/01/01" << int(RangeKind::Span);
    }
    void rangeKind_comparesDateKeys()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, kind);
        QCOMPARE(int(rangeKind(from, to)), kind);
        QCOMPARE(pastRange(from, to), kind == int(RangeKind::Invalid));
    }

    // Writing the percent to a recordset of n entries selects floor(p x n / 100): every
    // scroll-bar value must land on its own entry, the first and last included.
    void percentForEntry_selectsEachEntryInTurn()
    {
        for (int n : {1, 2, 3, 7, 100, 3650}) {
            for (int v = 0; v < n; ++v) {
                const int selected = int(percentForEntry(v, n) * n / 100);
                QVERIFY2(selected == v, qPrintable(QStringLiteral("n=%1 v=%2 gave %3").arg(n).arg(v).arg(selected)));
            }
        }
    }
};

Q_DECLARE_METATYPE(velk::print::Margins)

QTEST_GUILESS_MAIN(tst_printplan)
#include "tst_printplan.moc"
