// An 8-bit colour picture as the colour lesson and the JPEG coder take it.
#pragma once

#include "block/grey_image.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace block {

struct ColourImage {
    int Width = 0;
    int Height = 0;
    // Row by row from the top, three values a pixel: red, green, blue.
    std::vector<std::uint8_t> Pixels;

    std::size_t IndexOf(int x, int y) const
    {
        return 3 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x));
    }
};

// Throws std::invalid_argument unless both sizes are at least 0 and there are
// exactly three values for each place.
void CheckImage(const ColourImage& image);

// A black picture of that size; negative sizes count as 0.
ColourImage BlankColourImage(int width, int height);

// Each grey value in all three, so the colour lesson's Y plane of it is the
// grey picture itself and its Cb and Cr are 128 throughout.
ColourImage ColourOfGrey(const GreyImage& image);

// Each pixel's luma (GreyOf): the grey lesson's picture of a colour one.
GreyImage GreyOfColour(const ColourImage& image);

} // namespace block
