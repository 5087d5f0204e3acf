#pragma once
// How the program's pictures are drawn from their SVG: one drawing, used at run time and
// by the build step that draws the common sizes ahead (PredrawnPictures.h), so a picture
// drawn ahead is the very picture the program would draw.
#include <QByteArray>
#include <QImage>
#include <QSize>

namespace velk {

// svg drawn to fill pixels (device pixels), on a transparent ground, premultiplied ARGB32.
QImage DrawPicture(const QByteArray& svg, const QSize& pixels);

}  // namespace velk
