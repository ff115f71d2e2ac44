// A picture file the user named, read so that no file can harm the program:
// only a regular file, no larger than the program takes, decoded by Qt with
// nothing it names loaded, and its pixels only if the reader wrote them all.
#pragma once

#include <QImage>

#include <cstddef>
#include <string>

namespace picture {

// The largest picture file read: Qt itself decodes no picture larger than
// 256 MiB, so a file beyond that could only be refused after taking its room.
inline constexpr std::size_t kLargestPictureFile = std::size_t{256} * 1024 * 1024;

// The picture in the file, as Qt decodes it. Throws FileError as
// ReadRegularFile does, RefersToOtherFiles for an SVG picture that names
// another file, NotAnImage for what no reader takes, and PictureCutShort when
// the reader stopped before the picture's last pixel.
QImage ReadPictureFile(const std::string& path);

} // namespace picture
