#pragma once
// A picture of an entry as the bytes of a file a browser or a Markdown reader can show:
// PNG and JPEG keep the bytes the entry holds; any other kind (a metafile) is drawn as
// the editor shows it and saved as PNG.
#include <QByteArray>
#include <QString>

class QTextDocument;
class QTextImageFormat;

namespace velk::exporting {

struct PictureFile {
    QByteArray bytes;   // empty when the picture cannot be drawn
    QString extension;  // "png" or "jpeg"
};

PictureFile pictureFile(const QTextDocument& doc, const QTextImageFormat& image);

}  // namespace velk::exporting
