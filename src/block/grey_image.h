// An 8-bit grey picture as the block lesson and the JPEG coder take it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace block {

struct GreyImage {
    int Width = 0;
    int Height = 0;
    // Row by row from the top, Width values a row.
    std::vector<std::uint8_t> Pixels;

    std::uint8_t At(int x, int y) const
    {
        return Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x)];
    }
};

// Throws std::invalid_argument unless both sizes are at least 0 and there is
// exactly one pixel for each place, so that no reader can run off the end.
void CheckImage(const GreyImage& image);

// A blank picture of that size; negative sizes count as 0.
GreyImage BlankImage(int width, int height);

// The luma of a colour pixel with the weights JPEG's colour files use,
// rounded in whole numbers.
std::uint8_t GreyOf(std::uint8_t r, std::uint8_t g, std::uint8_t b);

} // namespace block
