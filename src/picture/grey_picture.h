// Pictures between Qt and the block lesson: any image Qt reads as the 8-bit
// grey the lesson takes, and the lesson's grey back as a Qt image or PNG.
#pragma once

#include "block/grey_image.h"

#include <QImage>

#include <memory>
#include <string>

namespace picture {

// Colour pixels become their luma (GreyOf), as stored: alpha is ignored, not
// blended with any background. 8-bit grey, and indexed pixels whose palette
// is grey, keep their values exactly; 16-bit grey is scaled by Qt's own
// conversion to 8 bits. A null image gives an empty picture.
block::GreyImage GreyImageOf(const QImage& image);

// The picture file as ReadPictureFile reads it, in grey. Throws FileError as
// ReadPictureFile does.
block::GreyImage ReadGreyImage(const std::string& path);
// The same of a file's bytes already read, as DecodePictureBytes takes them.
block::GreyImage GreyImageOfBytes(const std::string& file, const std::string& name);

// The same pixels as a Format_Grayscale8 image of its own.
QImage QImageOf(const block::GreyImage& image);
// The same pixels as a Format_Grayscale8 image that reads them where they
// are, keeping the picture as long as it or a copy of it lives: a
// photograph shown costs no second copy of it. Anything that would write
// into the image copies it first, as Qt does with such images.
QImage SharedQImageOf(std::shared_ptr<const block::GreyImage> image);

// A grey PNG file of the picture at its own size.
std::string GreyPngBytes(const block::GreyImage& image);

} // namespace picture
