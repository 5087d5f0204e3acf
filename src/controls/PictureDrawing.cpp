/*
 * Renders SVG bytes into a new image of the given device-pixel size, cleared to transparent first,
 * with the drawing stretched over the whole image.
 */
#include "controls/PictureDrawing.h"

#include <QPainter>
#include <QSvgRenderer>

namespace velk {

QImage DrawPicture(const QByteArray& svg, const QSize& pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    painter.end();
    return image;
}

}  // namespace velk
