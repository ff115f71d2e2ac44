#include "picture/colour_picture.h"

#include "export/file_read.h"
#include "jpeg/jpeg_rows.h"
#include "picture/file_device.h"
#include "picture/grey_picture.h"
#include "picture/picture_file.h"
#include "picture/png_grey_rows.h"

#include <QBuffer>
#include <QByteArray>

#include <algorithm>
#include <cstring>
#include <optional>
#include <span>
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

// A JPEG photograph decoded straight into the lesson's colour a few rows at
// a time: through Qt it would first take four bytes a pixel beside the three
// of the lesson's copy. Nothing for a file left to Qt's reader.
std::optional<block::ColourImage> JpegInColour(const std::string& file)
{
    block::ColourImage image;
    bool grey = false;
    const auto start = [&](const jpeg::RowsShape& shape) {
        image = block::BlankColourImage(shape.Width, shape.Height);
        grey = shape.Components == 1;
    };
    const auto take = [&](int top, const unsigned char* const* rows, int count) {
        const auto width = static_cast<std::size_t>(image.Width);
        for (int r = 0; r < count; ++r) {
            std::uint8_t* out = image.Pixels.data() + image.IndexOf(0, top + r);
            if (!grey) {
                std::memcpy(out, rows[r], 3 * width);
                continue;
            }
            for (std::size_t x = 0; x < width; ++x, out += 3)
                std::fill_n(out, 3, rows[r][x]);
        }
    };
    if (!jpeg::DecodeRows(std::span(reinterpret_cast<const unsigned char*>(file.data()), file.size()), start, take))
        return std::nullopt;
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
    // whatever its alpha. A picture decoded as RGB32 or ARGB32 is read as it
    // is: a copy in the other would cost as much room again.
    const bool asStored = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
    const QImage argb = asStored ? image : image.convertToFormat(QImage::Format_ARGB32);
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
    files::RegularFileReader reader(path, kLargestPictureFile);
    // A photograph to be turned upright is left to Qt, which turns it.
    std::optional<PhotographHeader> header = ReadPhotographHeader(reader);
    if (header && header->Transformation != QImageIOHandler::TransformationNone)
        header.reset();
    // A PNG photograph is decoded as its file is read, never held whole.
    if (header && header->Format == "png") {
        reader.Seek(0);
        if (std::optional<block::ColourImage> colour =
                DecodePngColour([&reader](unsigned char* into, std::size_t count) { return reader.Read(into, count); }))
            return std::move(*colour);
    }
    reader.Seek(0);
    std::string file = reader.ReadRest();
    if (header && header->Format == "jpeg")
        if (std::optional<block::ColourImage> colour = JpegInColour(file))
            return std::move(*colour);
    QImage decoded = DecodePictureBytes(file, path);
    // The file's bytes, as large as the pixels for a picture stored without
    // compression, give way before the colour picture takes its room.
    std::string().swap(file);
    return ColourImageOf(decoded);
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
