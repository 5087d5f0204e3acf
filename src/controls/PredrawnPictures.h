#pragma once
// The program's pictures drawn ahead, at build time, in the sizes the main window asks for
// as it first shows (the bars' 16 and 32 pixels, the window icon's 16 to 128): drawing
// them from SVG at start, with the fonts the lettered ones pull in, cost more than
// anything else the window shows. Drawn by DrawPicture, so they are the same pixels.
#include <QImage>
#include <QSize>
#include <QStringView>

#include <span>

namespace velk {

struct PredrawnPicture {
    const char* name;           // the SVG's base name under :/velk/icons
    int pixels;                 // width and height in device pixels
    const unsigned char* argb;  // premultiplied ARGB32 rows, pixels * 4 bytes each
};

// Every picture drawn ahead (made by the build step velk-predraw-pictures).
std::span<const PredrawnPicture> PredrawnPictureTable();

// The picture name drawn ahead at exactly pixels, sharing the program's own copy; null
// when it was not drawn ahead at that size.
QImage FindPredrawnPicture(QStringView name, const QSize& pixels);

}  // namespace velk
