/*
 * Turns a picture's raw bytes into an image format for a QTextDocument, adding the drawn image, or
 * one shared grey placeholder, as a document resource named by the bytes' SHA-1 and the kind word.
 * The format also keeps the original bytes, kind and source size, and pictureBytesIn adds up those
 * kept bytes over every image character in a document.
 */
#include "editor/rtf/Pictures.h"

#include <QCryptographicHash>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include <algorithm>

namespace velk::rtf {

namespace {

constexpr qreal MaxSide = 16000;  // layout units; a picture is never drawn larger

// A 64×64 light grey square with a darker border and both diagonals drawn.
QImage placeholder()
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(QColor(0xE0, 0xE0, 0xE0));
    QPainter p(&image);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(0, 0, 63, 63);
    p.drawLine(0, 0, 63, 63);
    p.drawLine(0, 63, 63, 0);
    return image;
}

}  // namespace

QByteArray pictureKindOf(const QByteArray& bytes)
{
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return QByteArrayLiteral("pngblip");
    if (bytes.startsWith("\xff\xd8\xff"))
        return QByteArrayLiteral("jpegblip");
    return {};
}

QTextImageFormat pictureFormat(QTextDocument& document, const QByteArray& kind, const QByteArray& bytes,
                               QSizeF displaySize, QSize sourceSize)
{
    const bool drawable = kind == "pngblip" || kind == "jpegblip";
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
    QUrl name(QStringLiteral("velk-picture:%1.%2").arg(QLatin1String(digest), QLatin1String(kind)));
    QImage image;
    if (drawable) {
        // The same bytes and kind always give the same name, so a picture already in the document
        // is reused rather than decoded again.
        const QVariant known = document.resource(QTextDocument::ImageResource, name);
        if (known.isValid())
            image = known.value<QImage>();
        else
            image = QImage::fromData(bytes);
    }
    // Kinds Qt cannot draw, and data QImage fails to decode, both end here and share one
    // placeholder resource, added only once.
    if (image.isNull()) {
        name = QUrl(QStringLiteral("velk-picture:placeholder"));
        if (!document.resource(QTextDocument::ImageResource, name).isValid())
            document.addResource(QTextDocument::ImageResource, name, placeholder());
    } else {
        document.addResource(QTextDocument::ImageResource, name, image);
    }
    // Fallback order for an empty size: the decoded image's pixel size, then sourceSize, then
    // 96×96. For example, a metafile with no sizes at all shows as a 96×96 box.
    if (displaySize.isEmpty()) {
        if (!image.isNull() && drawable)
            displaySize = image.size();
        else if (!sourceSize.isEmpty())
            displaySize = sourceSize;
        else
            displaySize = QSizeF(96, 96);
    }
    QTextImageFormat format;
    format.setName(name.toString());
    // Each side is kept between 1 and MaxSide, so a width of 0.4 becomes 1.
    format.setWidth(std::clamp(displaySize.width(), 1.0, MaxSide));
    format.setHeight(std::clamp(displaySize.height(), 1.0, MaxSide));
    format.setProperty(PictureBytesProperty, bytes);
    format.setProperty(PictureKindProperty, QString::fromLatin1(kind));
    if (!sourceSize.isEmpty()) {
        format.setProperty(PictureSourceWidthProperty, sourceSize.width());
        format.setProperty(PictureSourceHeightProperty, sourceSize.height());
    }
    return format;
}

qsizetype pictureBytesIn(const QTextDocument& document)
{
    qsizetype total = 0;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isImageFormat())
                total += f.property(PictureBytesProperty).toByteArray().size() * it.fragment().length();
        }
    }
    return total;
}

}  // namespace velk::rtf
