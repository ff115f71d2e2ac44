#include "lessons/common/window_icon.h"

#include <QImage>
#include <QPixmap>

#include <cstdint>

namespace lessons {

namespace {

struct IconPicture {
    int size;
    const std::uint32_t* pixels; // size * size, row by row, as 0xAARRGGBB
};

// kIconPictures: what title bars, task bars and window lists draw, 16, 32
// and 48 pixels, as pixels made at build time from the icon's PNG sizes. A
// PNG decoded here would bring the PNG and zlib code into every start.
#include "icon_pixels.inc"

} // namespace

QIcon WindowIcon()
{
    QIcon icon;
    for (const IconPicture& picture : kIconPictures) {
        const QImage image(reinterpret_cast<const uchar*>(picture.pixels), picture.size, picture.size,
                           QImage::Format_ARGB32);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace lessons
