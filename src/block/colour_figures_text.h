// The colour lesson's figures as plain text, as the grey lesson's
// FiguresText writes its own.
#pragma once

#include "block/colour_pass.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace block {

// Lines "name<TAB>value": psnr (over R, G and B together) and psnr-y (of Y
// alone), two decimals or inf; nonzero; bytes and bits-per-pixel of the JPEG
// file of these very levels; ratio-to-rgb, how many times smaller than 24-bit
// RGB that file is; bits-y, bits-cb and bits-cr, each component's bits in the
// scan, and share-y, share-cb and share-cr, the same as percentages of the
// scan, all with two decimals; then libjpeg-bytes, the size of libjpeg's own
// file of the pixels. Every decimal is rounded as its exact value rounds,
// halves up. Throws std::invalid_argument for a picture without pixels or a
// file of no bytes.
// part / whole in hundredths, the half rounded up, with two decimals: the
// shares and the ratio as the figures write them. whole is above 0.
std::string HundredthsText(std::uint64_t part, std::uint64_t whole);

std::string ColourFiguresText(const ColourResult& result, std::size_t jpegBytes, std::size_t libjpegBytes);

} // namespace block
