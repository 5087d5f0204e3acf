#include "controls/ThemedIcon.h"

#include "controls/DarkPalette.h"
#include "controls/PictureDrawing.h"
#include "controls/PredrawnPictures.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>

namespace velk {

namespace {

// The dark inks the pictures are drawn with, and the paper that tells a picture with a
// surface of its own (which stays readable on any bar as it is).
const char* const Inks[] = {"#1b2128", "#37414b"};
constexpr const char* Paper = "#ffffff";

// A disabled picture: grey and faint, so it reads as unavailable on a light bar and on a
// dark one alike (the styles grey it towards the bar's colour, which on a dark bar leaves
// a light ink as bright as ever).
QImage faded(QImage image)
{
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(line[x]);
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) * 30 / 100);
        }
    }
    return image;
}

class ThemedIconEngine : public QIconEngine {
public:
    explicit ThemedIconEngine(const QString& name)
        : m_name(name), m_path(QStringLiteral(":/velk/icons/%1.svg").arg(name)), m_exists(QFile::exists(m_path))
    {
    }

    QIconEngine* clone() const override { return new ThemedIconEngine(*this); }
    QString key() const override { return QStringLiteral("velk-themed"); }
    QString iconName() override { return m_name; }
    bool isNull() override { return !m_exists; }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // QIcon asks with the size in device pixels already and the ratio they are for.
    QPixmap scaledPixmap(const QSize& pixels, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        if (pixels.isEmpty() || !m_exists)
            return QPixmap();
        const QPalette palette = QApplication::palette();
        const QString ink = inkFor(palette);
        const QString cacheKey = QStringLiteral("velk-icon:%1:%2x%3:%4:%5")
                                     .arg(m_name)
                                     .arg(pixels.width())
                                     .arg(pixels.height())
                                     .arg(int(mode))
                                     .arg(ink);
        QPixmap picture;
        if (!QPixmapCache::find(cacheKey, &picture)) {
            picture = render(pixels, ink);
            if (mode == QIcon::Disabled) {
                picture = QPixmap::fromImage(faded(picture.toImage()));
            } else if (mode != QIcon::Normal) {
                QStyleOption option;
                option.palette = palette;
                picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
            }
            QPixmapCache::insert(cacheKey, picture);
        }
        picture.setDevicePixelRatio(scale);
        return picture;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size() * scale, mode, state, scale));
    }

private:
    // Empty when the picture keeps its own inks.
    QString inkFor(const QPalette& palette) const
    {
        if (!IsDarkPalette(palette) || svg().contains(Paper))
            return QString();
        return palette.color(QPalette::ButtonText).name();
    }

    QPixmap render(const QSize& pixels, const QString& ink) const
    {
        if (ink.isEmpty()) {
            const QImage drawn = FindPredrawnPicture(m_name, pixels);
            if (!drawn.isNull())
                return QPixmap::fromImage(drawn);
        }
        QByteArray inked = svg();
        if (!ink.isEmpty())
            for (const char* dark : Inks)
                inked.replace(dark, ink.toLatin1());
        return QPixmap::fromImage(DrawPicture(inked, pixels));
    }

    // Read when first needed: the sizes the window shows at start come drawn ahead.
    const QByteArray& svg() const
    {
        if (!m_read) {
            QFile file(m_path);
            if (file.open(QIODevice::ReadOnly))
                m_svg = file.readAll();
            m_read = true;
        }
        return m_svg;
    }

    QString m_name;
    QString m_path;
    bool m_exists = false;
    mutable QByteArray m_svg;
    mutable bool m_read = false;
};

}  // namespace

QIcon ThemedIcon(const QString& name)
{
    return QIcon(new ThemedIconEngine(name));
}

QIcon ProgramIcon()
{
    return ThemedIcon(QStringLiteral("velk"));
}

}  // namespace velk
