// A grey or colour picture made smaller by a whole factor, each pixel the mean of the
// square of pixels it stands for: what a picture of many megapixels is shown
// from, without a copy of it at full size in another format.
#pragma once

#include "block/colour_image.h"
#include "block/grey_image.h"

#include <cstddef>
#include <cstdint>

namespace block {

// Rows of 8-bit grey pixels that another owner keeps, stride bytes apart.
struct GreyRows {
    const std::uint8_t* first = nullptr;
    std::ptrdiff_t stride = 0;
    int width = 0;
    int height = 0;
};

// ceil(width / factor) x ceil(height / factor) pixels, each the mean of a
// factor x factor square (of what is left of one at the right and bottom
// edges), rounded to nearest with halves up. Throws std::invalid_argument for
// a factor below 1.
GreyImage BoxReduced(const GreyRows& rows, int factor);

// Rows of 8-bit red, green and blue, the same way, each of the three
// reduced on its own.
struct ColourRows {
    const std::uint8_t* first = nullptr;
    std::ptrdiff_t stride = 0;
    int width = 0;
    int height = 0;
};

ColourImage BoxReducedColour(const ColourRows& rows, int factor);

} // namespace block
