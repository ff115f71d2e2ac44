#include "picture/colour_picture.h"

#include "picture/grey_picture.h"
#include "picture/picture_file.h"

#include <QBuffer>
#include <QByteArray>

#include <algorithm>
#include <cstring>
#include <utility>

namespace picture {

namespace {

block::ColourImage FromGrey(const block::GreyImage& grey)
{
    block::ColourImage image = block::BlankColourImage(grey.Width, grey.Height);
    for (std::size_t i = 0; i < grey.Pixels.size(); ++i)
        std::fill_n(image.Pixels.begin() + static_cast<std::ptrdiff_t>(3 * i), 3, grey.Pixels[i]);
    return image;
}

} // namespace

block::ColourImage ColourImageOf(const QImage& image)
{
    if (image.isNull())
        return {};
    if (image.isGrayscale())
        return FromGrey(GreyImageOf(image));
    // ARGB32 without premultiplication keeps each pixel's colour as stored,
    // whatever its alpha.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    block::ColourImage result = block::BlankColourImage(argb.width(), argb.height());
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const std::size_t at = result.IndexOf(x, y);
            result.Pixels[at] = static_cast<std::uint8_t>(qRed(row[x]));
            result.Pixels[at + 1] = static_cast<std::uint8_t>(qGreen(row[x]));
            result.Pixels[at + 2] = static_cast<std::uint8_t>(qBlue(row[x]));
        }
    }
    return result;
}

block::ColourImage ReadColourImage(const std::string& path)
{
    return ColourImageOf(ReadPictureFile(path));
}

std::string ColourPngBytes(const block::ColourImage& image)
{
    block::CheckImage(image);
    QImage picture(image.Width, image.Height, QImage::Format_RGB888);
    const auto row = static_cast<std::size_t>(image.Width) * 3;
    for (int y = 0; y < image.Height; ++y)
        std::memcpy(picture.scanLine(y), image.Pixels.data() + image.IndexOf(0, y), row);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes.toStdString();
}

QImage SharedQImageOf(std::shared_ptr<const block::ColourImage> image)
{
    block::CheckImage(*image);
    // Qt makes no image of no pixels, and then would never call the cleanup.
    if (image->Pixels.empty())
        return {};
    using Keeper = std::shared_ptr<const block::ColourImage>;
    const block::ColourImage& pixels = *image;
    return QImage(pixels.Pixels.data(), pixels.Width, pixels.Height, 3 * qsizetype(pixels.Width),
                  QImage::Format_RGB888, [](void* kept) { delete static_cast<Keeper*>(kept); },
                  new Keeper(std::move(image)));
}

} // namespace picture
