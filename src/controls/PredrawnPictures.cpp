#include "controls/PredrawnPictures.h"

#include <QLatin1StringView>

namespace velk {

QImage FindPredrawnPicture(QStringView name, const QSize& pixels)
{
    if (pixels.width() != pixels.height())
        return QImage();
    for (const PredrawnPicture& picture : PredrawnPictureTable()) {
        if (picture.pixels == pixels.width() && name == QLatin1StringView(picture.name))
            // Read-only over the program's own bytes: nothing is copied until a user
            // of the picture changes it.
            return QImage(picture.argb, picture.pixels, picture.pixels, picture.pixels * 4,
                          QImage::Format_ARGB32_Premultiplied);
    }
    return QImage();
}

}  // namespace velk
