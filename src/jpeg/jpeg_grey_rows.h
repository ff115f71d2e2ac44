// A JPEG photograph read straight into the grey lesson's picture: decoded to
// RGB as a viewer decodes it and turned grey a few rows at a time, so that no
// colour copy of the whole picture is ever held.
#pragma once

#include "block/grey_image.h"

#include <optional>
#include <span>

namespace jpeg {

// The picture libjpeg decodes with its defaults (the accurate integer inverse
// DCT, fancy upsampling), to RGB for a colour file and to its own samples
// for a grey one, each RGB pixel turned grey with GreyOf. Nothing for a file
// libjpeg cannot read, reads only with a warning (data cut short or
// corrupt), or whose colours are neither grey, YCbCr nor RGB: such a file is
// left to a reader that decides what it shows. Throws std::bad_alloc.
std::optional<block::GreyImage> DecodeGreyOfRgb(std::span<const unsigned char> file);

} // namespace jpeg
