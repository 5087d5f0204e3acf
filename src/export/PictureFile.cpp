/*
 * Turns an entry's picture into file bytes. Stored PNG or JPEG bytes pass straight through. Any
 * other kind is taken from the document's image resource under the format's name and saved as PNG,
 * and a picture with no drawn image gives empty bytes.
 */
#include "export/PictureFile.h"

#include "editor/rtf/Pictures.h"

#include <QBuffer>
#include <QImage>
#include <QTextDocument>
#include <QTextFormat>
#include <QUrl>
#include <QVariant>

namespace velk::exporting {

PictureFile pictureFile(const QTextDocument& doc, const QTextImageFormat& image)
{
    const QByteArray kind = image.property(rtf::PictureKindProperty).toByteArray();
    const QByteArray bytes = image.property(rtf::PictureBytesProperty).toByteArray();
    // A PNG or JPEG kind whose bytes are empty falls through to the drawn image.
    if ((kind == "pngblip" || kind == "jpegblip") && !bytes.isEmpty())
        return {bytes, kind == "pngblip" ? QStringLiteral("png") : QStringLiteral("jpeg")};
    const QImage drawn = doc.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
    if (drawn.isNull())
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    drawn.save(&buffer, "PNG");
    return {png, QStringLiteral("png")};
}

}  // namespace velk::exporting
