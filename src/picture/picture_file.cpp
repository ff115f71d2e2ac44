#include "picture/picture_file.h"

#include "export/file_read.h"
#include "picture/svg_references.h"

#include <QBuffer>
#include <QImageIOHandler>
#include <QImageReader>
#include <QTransform>

#include <algorithm>
#include <bit>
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
    // How the picture is to be turned to stand as it was taken: a
    // photograph's orientation tag.
    QImageIOHandler::Transformations transformation = QImageIOHandler::TransformationNone;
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
    decoded.transformation = reader.transformation();
    return decoded;
}

// The picture turned as its tag says, as every viewer shows it. Done here
// rather than by the reader's own automatic transform, which would hand
// back an image other than the one it was given to write into and so hide
// a reader that stopped early. Mirrored first, then turned a quarter
// clockwise, as the tag's values are defined.
QImage Upright(const QImage& image, QImageIOHandler::Transformations transformation)
{
    if (transformation == QImageIOHandler::TransformationNone)
        return image;
    QImage upright = image.mirrored(transformation.testFlag(QImageIOHandler::TransformationMirror),
                                    transformation.testFlag(QImageIOHandler::TransformationFlip));
    if (transformation.testFlag(QImageIOHandler::TransformationRotate90))
        upright = upright.transformed(QTransform().rotate(90));
    return upright;
}

// Qt refuses to decode a picture whose pixels would take more than its
// allocation limit, 128 MB unless told otherwise: a 48-megapixel photograph
// decoded in colour. The program's own bound is checked beforehand, from the
// size the file announces; Qt's is set to the room that bound takes in the
// format Qt decodes to (eight bytes a pixel, the widest, when it cannot say).
void AllowPicturesUpToTheProgramsBound(QImage::Format format)
{
    // A reader that could not read the header may answer with no format
    // Qt has at all.
    const bool known = format > QImage::Format_Invalid && format < QImage::NImageFormats;
    const int bits = known ? QImage::toPixelFormat(format).bitsPerPixel() : 64;
    const std::int64_t bytes = kMostPicturePixels * std::max(bits, 8) / 8;
    constexpr std::int64_t kMegabyte = 1024 * 1024;
    QImageReader::setAllocationLimit(static_cast<int>((bytes + kMegabyte - 1) / kMegabyte) + 1);
}

// The program's own bound, from the size the file announces, before a
// decoding takes the room.
void CheckAnnouncedSize(QImageReader& reader, const std::string& path)
{
    const QSize size = reader.size();
    if (size.isValid() && std::int64_t{size.width()} * size.height() > kMostPicturePixels)
        files::ThrowPictureTooLarge(path, {size.width(), size.height(), kMostPicturePixels});
}

// A digest of the pixels' bits, each row's padding aside, with the size and
// format: two decodings that differ in one pixel differ here but for a chance
// of 2^-64, and only one decoding need be held at a time.
std::uint64_t PixelDigest(const QImage& image)
{
    std::uint64_t digest = 0x9E3779B97F4A7C15u;
    const auto mix = [&digest](std::uint64_t word) {
        word *= 0xFF51AFD7ED558CCDu;
        digest = std::rotl(digest ^ word, 31) * 0xC4CEB9FE1A85EC53u;
    };
    mix(static_cast<std::uint64_t>(image.width()));
    mix(static_cast<std::uint64_t>(image.height()));
    mix(static_cast<std::uint64_t>(image.format()));
    const auto bits = static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.depth());
    const std::size_t whole = bits / 8;
    const unsigned rest = static_cast<unsigned>(bits % 8);
    // Formats of fewer bits than a byte keep the first pixel in the high bits
    // (Mono) or the low ones (MonoLSB): only the row's own bits count.
    const unsigned lastMask =
        image.format() == QImage::Format_MonoLSB ? (1u << rest) - 1u : (0xFFu << (8 - rest)) & 0xFFu;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        std::size_t at = 0;
        for (; at + 8 <= whole; at += 8) {
            std::uint64_t word;
            std::memcpy(&word, row + at, 8);
            mix(word);
        }
        std::uint64_t tail = 0;
        std::memcpy(&tail, row + at, whole - at);
        if (rest != 0)
            tail |= std::uint64_t{row[whole] & lastMask} << 56;
        mix(tail);
    }
    return digest;
}

} // namespace

QImage ReadPictureFile(const std::string& path)
{
    return DecodePictureBytes(files::ReadRegularFile(path, kLargestPictureFile), path);
}

std::optional<PhotographHeader> ReadPhotographHeader(const std::string& file, const std::string& name)
{
    QByteArray bytes = QByteArray::fromRawData(file.data(), static_cast<qsizetype>(file.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadPhotographHeader(buffer, name);
}

std::optional<PhotographHeader> ReadPhotographHeader(QIODevice& device, const std::string& name)
{
    PhotographHeader header;
    header.Format = QImageReader::imageFormat(&device);
    if (header.Format != "jpeg" && header.Format != "png")
        return std::nullopt;
    device.seek(0);
    QImageReader reader(&device, header.Format);
    CheckAnnouncedSize(reader, name);
    header.Transformation = reader.transformation();
    return header;
}

QImage DecodePictureBytes(const std::string& file, const std::string& path)
{
    // The file's bytes themselves, not a copy of them: a picture stored
    // without compression takes as much room as its pixels.
    QByteArray bytes = QByteArray::fromRawData(file.data(), static_cast<qsizetype>(file.size()));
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
        CheckAnnouncedSize(reader, path);
        AllowPicturesUpToTheProgramsBound(reader.imageFormat());
    }
    // A reader that stops early may leave rows unwritten and still report
    // success. Decoded twice, into images set all to 0 and all to 1 bits
    // beforehand, a pixel it never wrote differs between the two.
    // Only the first decoding's digest is kept while the second is made, so
    // the check costs no second picture's room.
    Decoded first = Decode(bytes, format, 0x00);
    if (first.image.isNull())
        files::ThrowReadError(path, first.intoOwn ? files::FileReason::PictureCutShort : files::FileReason::NotAnImage);
    if (!first.intoOwn)
        return Upright(first.image, first.transformation);
    const std::uint64_t digest = PixelDigest(first.image);
    first.image = QImage();
    const Decoded second = Decode(bytes, format, 0xFF);
    if (second.image.isNull() || PixelDigest(second.image) != digest)
        files::ThrowReadError(path, files::FileReason::PictureCutShort);
    return Upright(second.image, second.transformation);
}

} // namespace picture
