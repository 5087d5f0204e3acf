// The program's pictures: drawn at the pixel ratio asked (crisp on a 2x screen), ink-only
// pictures in light ink under a dark palette and in their own dark ink otherwise, pictures
// with a paper of their own unchanged.
#include "controls/DarkPalette.h"
#include "controls/PictureDrawing.h"
#include "controls/PredrawnPictures.h"
#include "controls/ThemedIcon.h"

#include <QApplication>
#include <QDir>
#include <QFile>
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

    // The pictures drawn at build time stand in for the SVG at start: they must be the
    // very pixels the program draws, and cover every picture at the bars' sizes.
    void predrawnPictures_areThePicturesTheProgramDraws()
    {
        QSet<QString> drawnAt16;
        for (const PredrawnPicture& picture : PredrawnPictureTable()) {
            const QString name = QString::fromLatin1(picture.name);
            QFile svg(QStringLiteral(":/velk/icons/%1.svg").arg(name));
            QVERIFY2(svg.open(QIODevice::ReadOnly), picture.name);
            const QSize pixels(picture.pixels, picture.pixels);
            const QImage drawn = DrawPicture(svg.readAll(), pixels);
            QVERIFY2(FindPredrawnPicture(name, pixels) == drawn, qPrintable(name + QString::number(picture.pixels)));
            if (picture.pixels == 16)
                drawnAt16 << name;
        }
        const QStringList svgs = QDir(QStringLiteral(":/velk/icons")).entryList({QStringLiteral("*.svg")});
        QCOMPARE(drawnAt16.size(), svgs.size());
        QVERIFY(FindPredrawnPicture(u"save", QSize(17, 17)).isNull());
        QVERIFY(FindPredrawnPicture(u"save", QSize(16, 32)).isNull());
    }

    // The window icon and the status bar's colour square come from the pictures drawn
    // ahead; they show the pixels Qt's own SVG icon would have given.
    void pictureWithPaper_matchesQtsSvgIcon_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pixels");
        for (int pixels : {16, 24, 32, 64, 128})
            QTest::newRow(qPrintable(QStringLiteral("velk %1").arg(pixels))) << QStringLiteral("velk") << pixels;
        for (const char* colour : {"color_blue", "color_green", "color_yellow", "color_red"})
            for (int pixels : {16, 32})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(colour)).arg(pixels)))
                    << QString::fromLatin1(colour) << pixels;
    }
    void pictureWithPaper_matchesQtsSvgIcon()
    {
        QFETCH(QString, name);
        QFETCH(int, pixels);
        const QSize size(pixels, pixels);
        const QImage ours = ThemedIcon(name).pixmap(size, 1.0).toImage();
        const QImage svg = QIcon(QStringLiteral(":/velk/icons/%1.svg").arg(name)).pixmap(size, 1.0).toImage();
        QCOMPARE(ours.convertToFormat(QImage::Format_ARGB32), svg.convertToFormat(QImage::Format_ARGB32));
    }
};

QTEST_MAIN(tst_themedicon)
#include "tst_themedicon.moc"
