// Pictures between Qt and the colour lesson: any image Qt reads as 8-bit RGB,
// and the lesson's colour back as a PNG file.
#pragma once

#include "block/colour_image.h"

#include <QImage>

#include <memory>
#include <string>

namespace picture {

// Each pixel's red, green and blue as stored: alpha is ignored, as the grey
// lesson ignores it. Grey pictures give each pixel their grey value
// (GreyImageOf) in all three, so their Y plane is the grey lesson's picture.
// A null image gives an empty picture.
block::ColourImage ColourImageOf(const QImage& image);

// The picture file as ReadPictureFile reads it, in colour. Throws FileError
// as ReadPictureFile does.
block::ColourImage ReadColourImage(const std::string& path);

// The same pixels as a Format_RGB888 image that reads them where they are,
// keeping the picture as long as it or a copy of it lives, as the grey
// picture's SharedQImageOf does.
QImage SharedQImageOf(std::shared_ptr<const block::ColourImage> image);

// An RGB PNG file of the picture at its own size.
std::string ColourPngBytes(const block::ColourImage& image);

} // namespace picture
