#include "picture/picture_file.h"

#include "export/file_read.h"
#include "picture/svg_references.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

namespace picture {

namespace {

struct Decoded {
    QImage image;
    // Whether the reader wrote into the image it was handed, every pixel of
    // which was set beforehand.
    bool intoOwn = false;
};

// One decoding into an image of the announced size and format with every
// byte set to fill, which the reader keeps and writes into when both match.
Decoded Decode(const QByteArray& bytes, const QByteArray& format, unsigned char fill)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    const QSize size = reader.size();
    const QImage::Format layout = reader.imageFormat();
    Decoded decoded;
    const uchar* own = nullptr;
    if (size.isValid() && !size.isEmpty() && layout != QImage::Format_Invalid) {
        decoded.image = QImage(size, layout);
        if (!decoded.image.isNull()) {
            std::memset(decoded.image.bits(), fill, static_cast<std::size_t>(decoded.image.sizeInBytes()));
            own = decoded.image.constBits();
        }
    }
    if (!reader.read(&decoded.image))
        return {};
    if (size.isValid() && decoded.image.size() != size)
        return {QImage(), true};
    decoded.intoOwn = own != nullptr && decoded.image.constBits() == own;
    return decoded;
}

// Qt refuses to decode a picture whose pixels would take more than its
// allocation limit, 128 MB unless told otherwise: a 48-megapixel photograph
// decoded in colour. The program's own bound is checked beforehand, from the
// size the file announces; Qt's is set to the room that bound takes in the
// format Qt decodes to (eight bytes a pixel, the widest, when it cannot say).
void AllowPicturesUpToTheProgramsBound(QImage::Format format)
{
    const int bits = format == QImage::Format_Invalid ? 64 : QImage::toPixelFormat(format).bitsPerPixel();
    const std::int64_t bytes = kMostPicturePixels * std::max(bits, 8) / 8;
    constexpr std::int64_t kMegabyte = 1024 * 1024;
    QImageReader::setAllocationLimit(static_cast<int>((bytes + kMegabyte - 1) / kMegabyte) + 1);
}

// Whether two decodings agree in every pixel's bits, each row's padding aside.
bool SamePixels(const QImage& one, const QImage& other)
{
    if (one.size() != other.size() || one.format() != other.format())
        return false;
    const auto bits = static_cast<std::size_t>(one.width()) * static_cast<std::size_t>(one.depth());
    const std::size_t whole = bits / 8;
    const unsigned rest = static_cast<unsigned>(bits % 8);
    for (int y = 0; y < one.height(); ++y) {
        const uchar* a = one.constScanLine(y);
        const uchar* b = other.constScanLine(y);
        if (std::memcmp(a, b, whole) != 0)
            return false;
        // Formats of fewer bits than a byte keep the first pixel in the
        // high bits (Mono) or the low ones (MonoLSB): compare both ends' worth.
        if (rest != 0) {
            const unsigned mask = one.format() == QImage::Format_MonoLSB ? (1u << rest) - 1u : (0xFFu << (8 - rest)) & 0xFFu;
            if (((a[whole] ^ b[whole]) & mask) != 0)
                return false;
        }
    }
    return true;
}

} // namespace

QImage ReadPictureFile(const std::string& path)
{
    const std::string file = files::ReadRegularFile(path, kLargestPictureFile);
    QByteArray bytes(file.data(), static_cast<qsizetype>(file.size()));
    QByteArray format;
    {
        QBuffer probe(&bytes);
        probe.open(QIODevice::ReadOnly);
        format = QImageReader::imageFormat(&probe);
    }
    if (format == "svg" || format == "svgz") {
        // Checked as the renderer will read it: a compressed one inflated here.
        if (IsGzip(bytes)) {
            const std::optional<QByteArray> text = InflatedSvg(bytes, kLargestPictureFile);
            if (!text)
                files::ThrowReadError(path, files::FileReason::NotAnImage);
            bytes = *text;
            format = "svg";
        }
        if (RefersToOtherFiles(bytes))
            files::ThrowReadError(path, files::FileReason::RefersToOtherFiles);
    }
    {
        QBuffer header(&bytes);
        header.open(QIODevice::ReadOnly);
        QImageReader reader(&header, format);
        const QSize size = reader.size();
        if (size.isValid() && std::int64_t{size.width()} * size.height() > kMostPicturePixels)
            files::ThrowPictureTooLarge(path, {size.width(), size.height(), kMostPicturePixels});
        AllowPicturesUpToTheProgramsBound(reader.imageFormat());
    }
    // A reader that stops early may leave rows unwritten and still report
    // success. Decoded twice, into images set all to 0 and all to 1 bits
    // beforehand, a pixel it never wrote differs between the two.
    const Decoded first = Decode(bytes, format, 0x00);
    if (first.image.isNull())
        files::ThrowReadError(path, first.intoOwn ? files::FileReason::PictureCutShort : files::FileReason::NotAnImage);
    if (first.intoOwn && !SamePixels(first.image, Decode(bytes, format, 0xFF).image))
        files::ThrowReadError(path, files::FileReason::PictureCutShort);
    return first.image;
}

} // namespace picture
