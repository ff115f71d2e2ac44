// A PNG photograph read straight into the grey lesson's picture, a row at a
// time, so that no colour copy of the whole picture is ever held; and the
// same into the colour lesson's, so that Qt's copy of it is never held.
#pragma once

#include "block/colour_image.h"
#include "block/grey_image.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>

namespace picture {

// The picture of an 8-bit grey, grey and alpha, RGB, RGBA or palette file,
// not interlaced and without a transparent colour, each pixel as stored
// turned grey with GreyOf, alpha ignored: the grey Qt's decoding gives. Nothing for
// any other file, one libpng cannot read or reads only with a warning: such
// a file is left to Qt's reader. Throws std::bad_alloc.
std::optional<block::GreyImage> DecodePngGrey(std::span<const unsigned char> file);

// The file's bytes in order, as its reader wants them: up to count of them
// into into, fewer only at the file's end.
using PngByteSource = std::function<std::size_t(unsigned char* into, std::size_t count)>;
// The same of a file read as it is decoded, so that its bytes are never all
// held: whatever read throws comes out of here unchanged.
std::optional<block::GreyImage> DecodePngGrey(const PngByteSource& read);

// The same file in colour, each pixel's red, green and blue as stored (a
// palette's entry, a grey value in all three), alpha ignored: the colours Qt's
// decoding gives.
std::optional<block::ColourImage> DecodePngColour(const PngByteSource& read);

} // namespace picture
