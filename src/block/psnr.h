// Peak signal-to-noise ratio of an 8-bit picture against its original.
#pragma once

#include "block/grey_image.h"

#include <cstdint>

namespace block {

// 10 log10(255² / mean squared error) in dB, +infinity when the squared
// errors sum to 0 (or there are no pixels at all).
double PsnrOf(std::uint64_t squaredErrors, std::uint64_t pixelCount);

// Over every pixel; throws std::invalid_argument for pictures of different sizes.
double Psnr(const GreyImage& original, const GreyImage& rebuilt);

} // namespace block
