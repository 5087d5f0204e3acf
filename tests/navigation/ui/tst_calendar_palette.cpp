// The calendar under the desktop's palette: on a dark theme every day number, mark and
// header is readable on the drawn grid (contrast measured on the drawn pixels, as a
// reader's eye would meet them), and a change of theme while the calendar is up recolours it.
#include "MainWindowFixture.h"
#include "controls/DarkPalette.h"
#include "navigation/ui/frmCal.h"

#include <QApplication>
#include <QLabel>
#include <QStyle>
#include <QStyleFactory>
#include <cmath>

using namespace velk;
using velk::test::DiaryWorld;
using velk::test::rtfEntry;

namespace {

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double luminance(const QColor& c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct DrawnCell {
    QColor background;
    QColor text;
};

// A label as drawn inside its window: the window is grabbed (so the background is what
// really lies behind the transparent label) and the label's area read. The background is
// the pixel seen most often; the text, the pixel farthest from it (a fully covered pixel
// of a glyph). The selection border at the label's edge is left out.
DrawnCell drawn(const QImage& window, QWidget* windowWidget, QLabel* label)
{
    const QRect area(label->mapTo(windowWidget, QPoint(0, 0)) * window.devicePixelRatio(),
                     label->size() * window.devicePixelRatio());
    QHash<QRgb, int> seen;
    for (int y = area.top() + 2; y < area.bottom() - 1; ++y)
        for (int x = area.left() + 2; x < area.right() - 1; ++x)
            ++seen[window.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    for (auto it = seen.cbegin(); it != seen.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    QColor bg = QColor::fromRgb(background);
    QColor text = bg;
    for (auto it = seen.cbegin(); it != seen.cend(); ++it)
        if (contrast(QColor::fromRgb(it.key()), bg) > contrast(text, bg))
            text = QColor::fromRgb(it.key());
    return {bg, text};
}

}  // namespace

class tst_calendar_palette : public QObject {
    Q_OBJECT
private:
    QPalette m_lightPalette;

    // Every kind of day on show: today, no entry, an entry of each colour, Null colour,
    // and the grey days of the neighbouring months.
    static void openWithEveryMark(DiaryWorld& w)
    {
        w.createAndOpen();
        w.putEntry(QStringLiteral("2026/12/01"), rtfEntry("Yellow"), 2);
        w.putEntry(QStringLiteral("2026/12/02"), rtfEntry("Green"), 1);
        w.putEntry(QStringLiteral("2026/12/03"), rtfEntry("Red"), 3);
        w.putEntry(QStringLiteral("2026/12/04"), rtfEntry("No colour yet"));
        w.putEntry(QStringLiteral("2026/12/05"), rtfEntry("Blue"), 0);
        w.goTo(2026, 12, 20);
        w.g.cal->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.g.cal));
    }

    static void verifyEveryLabelReadable(frmCal& cal)
    {
        const QImage image = cal.grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (QLabel* label : cal.Label2) {
            if (!label)
                continue;
            const DrawnCell cell = drawn(image, &cal, label);
            const double ratio = contrast(cell.text, cell.background);
            QVERIFY2(ratio >= 4.5,
                     qPrintable(QStringLiteral("%1 \"%2\": %3 on %4 is %5:1")
                                    .arg(label->objectName(), label->text(), cell.text.name(), cell.background.name())
                                    .arg(ratio, 0, 'f', 2)));
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        test::enterTestMode();
        m_lightPalette = QApplication::palette();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }
    void cleanup() { QApplication::setPalette(m_lightPalette); }

    void darkPalette_everyDayAndHeaderIsReadable()
    {
        QApplication::setPalette(DarkPalette());
        DiaryWorld w;
        openWithEveryMark(w);
        verifyEveryLabelReadable(*w.g.cal);
    }

    void darkPalette_marksKeepTheirHue()
    {
        // Lightened for the dark grid, a mark still says its colour: blue stays blue, red red.
        QApplication::setPalette(DarkPalette());
        DiaryWorld w;
        openWithEveryMark(w);
        const QImage image = w.g.cal->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int off = w.g.cal->MonthGridOffset;
        auto hueOf = [&](int day) { return drawn(image, w.g.cal, w.g.cal->Label2[size_t(day + off)]).text.hsvHue(); };
        QVERIFY(std::abs(hueOf(5) - 240) <= 12);     // blue
        QVERIFY(hueOf(3) <= 12 || hueOf(3) >= 348);  // red
        QVERIFY(std::abs(hueOf(2) - 120) <= 12);     // green
        QVERIFY(std::abs(hueOf(1) - 60) <= 12);      // yellow
    }

    void themeChangedWhileShown_recoloursTheDays()
    {
        DiaryWorld w;
        openWithEveryMark(w);
        QApplication::setPalette(DarkPalette());
        QTRY_VERIFY(IsDarkPalette(w.g.cal->Picture1->palette()));
        verifyEveryLabelReadable(*w.g.cal);
    }
};

QTEST_MAIN(tst_calendar_palette)
#include "tst_calendar_palette.moc"
