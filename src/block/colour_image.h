// An 8-bit colour picture as the colour lesson and the JPEG coder take it.
#pragma once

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

} // namespace block
