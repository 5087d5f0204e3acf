// Keeping a window, frame included, inside a screen's available area: plain rectangles.
#include "window/ScreenFit.h"

#include <QTest>

using namespace velk::layout;

class tst_screenfit : public QObject {
    Q_OBJECT
private slots:
    void fitInside_keepsFrameInsideTheArea_data()
    {
        QTest::addColumn<QRect>("wanted");  // inner rectangle asked for
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QRect>("expected");  // inner rectangle given

        const QRect screen(0, 0, 1280, 1000);  // less a 24-pixel panel at the bottom
        const QMargins wm(4, 24, 4, 4);
        QTest::newRow("fits: left alone")
            << QRect(194, 33, 600, 400) << wm << screen << QSize() << QRect(194, 33, 600, 400);
        // The default place on a 1280-pixel screen: the inner width reaches the screen's
        // edge, so the frame's right border lies past it.
        QTest::newRow("default width: moved left by the border")
            << QRect(194, 33, 1086, 400) << wm << screen << QSize() << QRect(190, 33, 1086, 400);
        QTest::newRow("too wide and too tall: cut to the area")
            << QRect(194, 33, 2000, 1500) << wm << screen << QSize() << QRect(4, 24, 1272, 972);
        QTest::newRow("off the right and bottom: moved in")
            << QRect(1200, 900, 600, 400) << wm << screen << QSize() << QRect(676, 596, 600, 400);
        QTest::newRow("title bar above the area: moved down")
            << QRect(100, 5, 600, 400) << wm << screen << QSize() << QRect(100, 24, 600, 400);
        QTest::newRow("left of the area: moved right")
            << QRect(-300, 100, 600, 400) << wm << screen << QSize() << QRect(4, 100, 600, 400);
        QTest::newRow("twice the scale: half the pixels")
            << QRect(97, 17, 606, 400) << wm << QRect(0, 0, 640, 500) << QSize() << QRect(30, 24, 606, 400);
        QTest::newRow("a second screen to the right")
            << QRect(1500, 100, 600, 400) << wm << QRect(1280, 0, 1024, 768) << QSize() << QRect(1500, 100, 600, 400);
        QTest::newRow("never below the minimum")
            << QRect(0, 0, 100, 50) << wm << screen << QSize(560, 300) << QRect(4, 24, 560, 300);
        QTest::newRow("a minimum larger than the area keeps the top-left corner in")
            << QRect(50, 50, 300, 300) << wm << QRect(0, 0, 400, 300) << QSize(500, 400) << QRect(4, 24, 500, 400);
        QTest::newRow("no frame known yet")
            << QRect(194, 33, 1086, 1000) << QMargins() << screen << QSize() << QRect(194, 0, 1086, 1000);
    }

    void fitInside_keepsFrameInsideTheArea()
    {
        QFETCH(QRect, wanted);
        QFETCH(QMargins, frame);
        QFETCH(QRect, available);
        QFETCH(QSize, minimum);
        QFETCH(QRect, expected);
        const QRect inner = fitInside(wanted, frame, available, minimum);
        QCOMPARE(inner, expected);
        if (minimum.width() <= available.width() - frame.left() - frame.right() &&
            minimum.height() <= available.height() - frame.top() - frame.bottom())
            QVERIFY(available.contains(inner.marginsAdded(frame)));
    }

    // The calendar's first place: beside the main window where the screen has room
    // (left first), else over the main window's right edge below its menu and bars, never
    // over the menu bar; always inside the area.
    void besideWindow_placesBesideElseBelowTheBars_data()
    {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QPoint>("expected");
        // On a 640 x 480 area, a calendar frame of 200 x 220, the bars 100 below the top.
        QTest::newRow("room on the left") << QRect(250, 30, 380, 400) << QPoint(50, 30);
        QTest::newRow("room on the right only") << QRect(10, 30, 400, 400) << QPoint(410, 30);
        QTest::newRow("no room: below the bars") << QRect(100, 30, 450, 400) << QPoint(350, 130);
        QTest::newRow("no room, main too low") << QRect(50, 300, 550, 180) << QPoint(400, 260);
    }
    void besideWindow_placesBesideElseBelowTheBars()
    {
        QFETCH(QRect, main);
        QFETCH(QPoint, expected);
        const QRect area(0, 0, 640, 480);
        const int barsBottom = main.top() + 100;
        const QPoint at = velk::layout::besideWindow(main, QSize(200, 220), area, barsBottom);
        QCOMPARE(at, expected);
        QVERIFY(area.contains(QRect(at, QSize(200, 220))));
    }

    void screenFor_choosesTheScreenMostOfTheWindowIsOn_data()
    {
        QTest::addColumn<QRect>("wanted");
        QTest::addColumn<int>("expected");
        QTest::newRow("on the first") << QRect(100, 100, 400, 300) << 0;
        QTest::newRow("mostly on the second") << QRect(1100, 100, 400, 300) << 1;
        QTest::newRow("on no screen: the primary") << QRect(5000, 5000, 400, 300) << 0;
    }

    void screenFor_choosesTheScreenMostOfTheWindowIsOn()
    {
        QFETCH(QRect, wanted);
        QFETCH(int, expected);
        const QList<QRect> areas{QRect(0, 0, 1280, 1000), QRect(1280, 0, 1024, 768)};
        QCOMPARE(screenFor(wanted, areas), expected);
        QCOMPARE(screenFor(wanted, {}), -1);
    }
};

QTEST_GUILESS_MAIN(tst_screenfit)
#include "tst_screenfit.moc"
