// A picture file the user named, read so that no file can harm the program:
// only a regular file, no larger than the program takes, decoded by Qt with
// nothing it names loaded, and its pixels only if the reader wrote them all.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QImageIOHandler>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace picture {

// The largest picture file read: Qt itself decodes no picture larger than
// 256 MiB, so a file beyond that could only be refused after taking its room.
inline constexpr std::size_t kLargestPictureFile = std::size_t{256} * 1024 * 1024;

// The most pixels a picture may have: a 108-megapixel phone photograph, with
// room to spare, and still within what the whole picture's lesson can hold.
inline constexpr std::int64_t kMostPicturePixels = 256'000'000;

// The picture in the file, as Qt decodes it, turned upright as a photograph's
// orientation tag says. Throws FileError as
// ReadRegularFile does, RefersToOtherFiles for an SVG picture that names
// another file, NotAnImage for what no reader takes, PictureTooLarge before
// decoding a picture whose file announces more than kMostPicturePixels, and
// PictureCutShort when the reader stopped before the picture's last pixel.
QImage ReadPictureFile(const std::string& path);

// What the bytes of a JPEG or PNG file announce before anything is
// decoded: the format as Qt's readers name it, and how the picture is to be
// turned to stand upright. Nothing for bytes of another format, whose header
// is left unread: an SVG picture's is the whole of it. Throws
// PictureTooLarge as ReadPictureFile does.
struct PhotographHeader {
    QByteArray Format;
    QImageIOHandler::Transformations Transformation = QImageIOHandler::TransformationNone;
};
std::optional<PhotographHeader> ReadPhotographHeader(const std::string& file, const std::string& name);
// The same read from a device at its start, which it leaves anywhere.
std::optional<PhotographHeader> ReadPhotographHeader(QIODevice& device, const std::string& name);

// The picture in a file's bytes already read, such as one kept inside a
// lesson file, checked as ReadPictureFile checks a file; name is what a
// FileError names.
QImage DecodePictureBytes(const std::string& file, const std::string& name);

} // namespace picture
