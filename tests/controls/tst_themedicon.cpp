// The program's pictures: drawn at the pixel ratio asked (crisp on a 2x screen), ink-only
// pictures in light ink under a dark palette and in their own dark ink otherwise, pictures
// with a paper of their own unchanged.
#include "controls/DarkPalette.h"
#include "controls/ThemedIcon.h"

#include <QApplication>
#include <QTest>

using namespace velk;

namespace {

// The mean lightness of the drawn (opaque enough) pixels.
int inkLightness(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    qint64 sum = 0, count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 200) {
                sum += c.lightness();
                ++count;
            }
        }
    return count ? int(sum / count) : -1;
}

}  // namespace

class tst_themedicon : public QObject {
    Q_OBJECT
private:
    QPalette m_light;

private Q_SLOTS:
    void initTestCase() { m_light = QApplication::palette(); }
    void cleanup() { QApplication::setPalette(m_light); }

    void picture_isDrawnAtTheAskedPixelRatio_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("2x") << 2.0;
        QTest::newRow("1.5x") << 1.5;
    }
    void picture_isDrawnAtTheAskedPixelRatio()
    {
        QFETCH(qreal, ratio);
        const QPixmap pixmap = ThemedIcon(QStringLiteral("save")).pixmap(QSize(16, 16), ratio);
        QCOMPARE(pixmap.size(), QSize(qRound(16 * ratio), qRound(16 * ratio)));
        QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(16, 16));
    }

    void inkOnlyPicture_followsThePalette_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"bold", "italic", "underline", "left", "center", "right", "bullet"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void inkOnlyPicture_followsThePalette()
    {
        QFETCH(QString, name);
        const QIcon icon = ThemedIcon(name);
        const int onLight = inkLightness(icon.pixmap(QSize(32, 32)));
        QVERIFY2(onLight >= 0 && onLight < 110, qPrintable(QString::number(onLight)));
        QApplication::setPalette(DarkPalette());
        const int onDark = inkLightness(icon.pixmap(QSize(32, 32)));
        QVERIFY2(onDark > 150, qPrintable(QString::number(onDark)));
    }

    void pictureWithPaper_keepsItsColours()
    {
        const QIcon icon = ThemedIcon(QStringLiteral("copy"));
        const QImage light = icon.pixmap(QSize(32, 32)).toImage();
        QApplication::setPalette(DarkPalette());
        QCOMPARE(icon.pixmap(QSize(32, 32)).toImage(), light);
    }

    void unknownPicture_isNull() { QVERIFY(ThemedIcon(QStringLiteral("no-such-picture")).isNull()); }
};

QTEST_MAIN(tst_themedicon)
#include "tst_themedicon.moc"
