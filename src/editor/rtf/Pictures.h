#pragma once
// Pictures in a document: RTF's \pict data kept byte for byte in the image's format, so
// that writing gives back the bytes that were read (never re-encoded). PNG and JPEG are
// drawn; metafiles and device-independent bitmaps, which Qt cannot draw, show as a grey
// box of their size.
#include <QByteArray>
#include <QSizeF>
#include <QTextFormat>

class QTextDocument;
class QTextImageFormat;

namespace velk::rtf {

// A picture's bytes (QByteArray), its RTF kind word ("pngblip", "jpegblip", "emfblip",
// "wmetafile8", ...) and its \picw/\pich, kept in the image format.
inline constexpr int PictureBytesProperty = QTextFormat::UserProperty + 0x5210;
inline constexpr int PictureKindProperty = QTextFormat::UserProperty + 0x5211;
inline constexpr int PictureSourceWidthProperty = QTextFormat::UserProperty + 0x5212;
inline constexpr int PictureSourceHeightProperty = QTextFormat::UserProperty + 0x5213;

// The largest picture the reader keeps and the editor takes, and the most the pictures
// of one entry may hold together.
inline constexpr qsizetype MaxPictureBytes = 20 * 1024 * 1024;
inline constexpr qsizetype MaxEntryPictureBytes = 60 * 1024 * 1024;

// The kind word of PNG or JPEG data by its signature; empty for anything else.
QByteArray pictureKindOf(const QByteArray& bytes);

// The image format of a picture, its image (or placeholder) added to the document as a
// resource named after its bytes. displaySize in Qt's layout unit (1/96 inch); an empty
// size takes the picture's own size. sourceSize is \picw/\pich as read (kept for the writer).
QTextImageFormat pictureFormat(QTextDocument& document, const QByteArray& kind, const QByteArray& bytes,
                               QSizeF displaySize, QSize sourceSize = {});

// The bytes of all pictures in the document together.
qsizetype pictureBytesIn(const QTextDocument& document);

}  // namespace velk::rtf
