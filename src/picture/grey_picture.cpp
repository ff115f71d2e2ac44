#include "picture/grey_picture.h"

#include "export/file_read.h"
#include "jpeg/jpeg_grey_rows.h"
#include "picture/file_device.h"
#include "picture/picture_file.h"
#include "picture/png_grey_rows.h"

#include <QIODevice>

#include <array>
#include <cstring>
#include <optional>
#include <span>
#include <utility>

namespace picture {

namespace {

std::size_t Index(int x, int y, int width)
{
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

// Grey levels straight from Qt's 8-bit grey rows.
block::GreyImage FromGrey8(const QImage& grey)
{
    block::GreyImage result = block::BlankImage(grey.width(), grey.height());
    for (int y = 0; y < grey.height(); ++y)
        std::memcpy(result.Pixels.data() + Index(0, y, result.Width), grey.constScanLine(y),
                    static_cast<std::size_t>(result.Width));
    return result;
}

std::uint8_t LumaOf(QRgb colour)
{
    return block::GreyOf(static_cast<std::uint8_t>(qRed(colour)), static_cast<std::uint8_t>(qGreen(colour)),
                  static_cast<std::uint8_t>(qBlue(colour)));
}

// A palette's entries through GreyOf, which gives a grey entry (r = g = b)
// its own value back, so a grey palette loses nothing.
block::GreyImage FromIndexed8(const QImage& indexed)
{
    const QList<QRgb> palette = indexed.colorTable();
    std::array<std::uint8_t, 256> levels{};
    for (qsizetype i = 0; i < palette.size() && i < 256; ++i)
        levels[static_cast<std::size_t>(i)] = LumaOf(palette[i]);
    block::GreyImage result = block::BlankImage(indexed.width(), indexed.height());
    for (int y = 0; y < indexed.height(); ++y) {
        const uchar* row = indexed.constScanLine(y);
        for (int x = 0; x < indexed.width(); ++x)
            result.Pixels[Index(x, y, result.Width)] = levels[row[x]];
    }
    return result;
}

// ARGB32 without premultiplication keeps each pixel's colour as stored,
// whatever its alpha. A picture decoded as RGB32 or ARGB32 is read as it is:
// a copy in the other would cost as much room again as the decoded picture.
block::GreyImage FromColour(const QImage& colour)
{
    const bool asStored = colour.format() == QImage::Format_RGB32 || colour.format() == QImage::Format_ARGB32;
    const QImage argb = asStored ? colour : colour.convertToFormat(QImage::Format_ARGB32);
    block::GreyImage result = block::BlankImage(argb.width(), argb.height());
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            result.Pixels[Index(x, y, result.Width)] = LumaOf(row[x]);
    }
    return result;
}

// A device that appends what is written to a string of its owner's.
class StringSink : public QIODevice {
public:
    explicit StringSink(std::string& bytes) : bytes_(bytes) {}

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        bytes_.append(data, static_cast<std::size_t>(size));
        return size;
    }

private:
    std::string& bytes_;
};

// The picture turned to stand as its tag says, as the colour picture would
// have been before it was made grey: mirrored first, then turned a quarter
// clockwise. Grey moves as one byte a pixel, so a photograph held upright
// costs one more grey picture for a moment, never a colour one.
block::GreyImage Upright(block::GreyImage image, QImageIOHandler::Transformations transformation)
{
    if (transformation == QImageIOHandler::TransformationNone)
        return image;
    const bool mirror = transformation.testFlag(QImageIOHandler::TransformationMirror);
    const bool flip = transformation.testFlag(QImageIOHandler::TransformationFlip);
    const bool turn = transformation.testFlag(QImageIOHandler::TransformationRotate90);
    const int width = image.Width;
    const int height = image.Height;
    // Where a pixel of the mirrored picture comes from.
    const auto source = [&](int x, int y) { return image.At(mirror ? width - 1 - x : x, flip ? height - 1 - y : y); };
    block::GreyImage upright = turn ? block::BlankImage(height, width) : block::BlankImage(width, height);
    std::uint8_t* out = upright.Pixels.data();
    for (int y = 0; y < upright.Height; ++y)
        for (int x = 0; x < upright.Width; ++x)
            // A quarter clockwise: the new row y is the old column y, read upwards.
            *out++ = turn ? source(y, height - 1 - x) : source(x, y);
    return upright;
}

// A photograph decoded straight to grey, a few rows of colour at a time:
// through Qt it would first take four bytes a pixel in colour. Nothing for a
// file Qt's reader is left to decide on.
std::optional<block::GreyImage> PhotographInGrey(const std::string& file, const PhotographHeader& header)
{
    const std::span bytes(reinterpret_cast<const unsigned char*>(file.data()), file.size());
    std::optional<block::GreyImage> grey = header.Format == "jpeg" ? jpeg::DecodeGreyOfRgb(bytes) : DecodePngGrey(bytes);
    if (!grey)
        return std::nullopt;
    return Upright(std::move(*grey), header.Transformation);
}

std::optional<block::GreyImage> PhotographInGrey(const std::string& file, const std::string& name)
{
    const std::optional<PhotographHeader> header = ReadPhotographHeader(file, name);
    return header ? PhotographInGrey(file, *header) : std::nullopt;
}

// A PNG photograph decoded as its file is read: its compressed bytes, as
// many as a third of its pixels, are never held beside them.
std::optional<block::GreyImage> PngAsItIsRead(files::RegularFileReader& file, const PhotographHeader& header)
{
    file.Seek(0);
    std::optional<block::GreyImage> grey =
        DecodePngGrey([&file](unsigned char* into, std::size_t count) { return file.Read(into, count); });
    if (!grey)
        return std::nullopt;
    return Upright(std::move(*grey), header.Transformation);
}

} // namespace

block::GreyImage GreyImageOf(const QImage& image)
{
    if (image.isNull())
        return {};
    switch (image.format()) {
    case QImage::Format_Grayscale8:
        return FromGrey8(image);
    case QImage::Format_Grayscale16:
        return FromGrey8(image.convertToFormat(QImage::Format_Grayscale8));
    case QImage::Format_Indexed8:
        return FromIndexed8(image);
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        return FromIndexed8(image.convertToFormat(QImage::Format_Indexed8));
    default:
        return FromColour(image);
    }
}

block::GreyImage ReadGreyImage(const std::string& path)
{
    files::RegularFileReader reader(path, kLargestPictureFile);
    const std::optional<PhotographHeader> header = ReadPhotographHeader(reader);
    if (header && header->Format == "png")
        if (std::optional<block::GreyImage> grey = PngAsItIsRead(reader, *header))
            return std::move(*grey);
    // Anything else is read whole, and a PNG libpng left to Qt read again.
    reader.Seek(0);
    std::string file = reader.ReadRest();
    if (header && header->Format == "jpeg")
        if (std::optional<block::GreyImage> grey = PhotographInGrey(file, *header))
            return std::move(*grey);
    QImage decoded = DecodePictureBytes(file, path);
    // The file's bytes, as large as the pixels for a picture stored without
    // compression, give way before the grey picture takes its room.
    std::string().swap(file);
    return GreyImageOf(decoded);
}

block::GreyImage GreyImageOfBytes(const std::string& file, const std::string& name)
{
    if (std::optional<block::GreyImage> grey = PhotographInGrey(file, name))
        return std::move(*grey);
    return GreyImageOf(DecodePictureBytes(file, name));
}

QImage QImageOf(const block::GreyImage& image)
{
    block::CheckImage(image);
    QImage result(image.Width, image.Height, QImage::Format_Grayscale8);
    for (int y = 0; y < image.Height; ++y)
        std::memcpy(result.scanLine(y), image.Pixels.data() + Index(0, y, image.Width),
                    static_cast<std::size_t>(image.Width));
    return result;
}

QImage SharedQImageOf(std::shared_ptr<const block::GreyImage> image)
{
    block::CheckImage(*image);
    // Qt makes no image of no pixels, and then would never call the cleanup.
    if (image->Pixels.empty())
        return {};
    using Keeper = std::shared_ptr<const block::GreyImage>;
    const block::GreyImage& pixels = *image;
    return QImage(pixels.Pixels.data(), pixels.Width, pixels.Height, pixels.Width, QImage::Format_Grayscale8,
                  [](void* kept) { delete static_cast<Keeper*>(kept); }, new Keeper(std::move(image)));
}

std::string GreyPngBytes(const block::GreyImage& image)
{
    block::CheckImage(image);
    // Qt reads the rows where they are, and the file grows where it is
    // handed back: neither the picture nor the file is copied whole.
    const QImage view(image.Pixels.data(), image.Width, image.Height, image.Width, QImage::Format_Grayscale8);
    std::string file;
    StringSink sink(file);
    sink.open(QIODevice::WriteOnly);
    view.save(&sink, "PNG");
    return file;
}

} // namespace picture
