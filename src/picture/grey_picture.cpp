#include "picture/grey_picture.h"

#include "picture/picture_file.h"

#include <QBuffer>
#include <QByteArray>

#include <array>
#include <cstring>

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
    return GreyImageOf(ReadPictureFile(path));
}

block::GreyImage GreyImageOfBytes(const std::string& file, const std::string& name)
{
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

std::string GreyPngBytes(const block::GreyImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageOf(image).save(&buffer, "PNG");
    return bytes.toStdString();
}

} // namespace picture
