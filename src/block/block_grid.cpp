/*
 * Counts the 8x8 blocks that cover a grey picture and copies one out, filling cells past the right
 * or bottom edge from the nearest pixel inside. BlockAt checks the picture and the position, then
 * hands over to SoundBlockAt, which relies on its caller for both.
 */
#include "block/block_grid.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace block {

namespace {

// Written so that no size, however large, overflows on the way.
int BlocksFor(int pixels)
{
    const int whole = std::max(pixels, 0);
    // A part block counts as one: 17 pixels give 2 + 1 = 3 blocks, 16 give 2, and a negative size
    // gives 0.
    return whole / kBlockSide + (whole % kBlockSide != 0 ? 1 : 0);
}

} // namespace

int BlocksAcross(const GreyImage& image)
{
    return BlocksFor(image.Width);
}

int BlocksDown(const GreyImage& image)
{
    return BlocksFor(image.Height);
}

PixelBlock BlockAt(const GreyImage& image, int col, int row)
{
    CheckImage(image);
    if (col < 0 || row < 0 || col >= BlocksAcross(image) || row >= BlocksDown(image))
        throw std::out_of_range("no such block in the image");
    return SoundBlockAt(image, col, row);
}

PixelBlock SoundBlockAt(const GreyImage& image, int col, int row)
{
    PixelBlock block{};
    const int left = col * kBlockSide;
    const int top = row * kBlockSide;
    const int width = std::min(kBlockSide, image.Width - left);
    const auto stride = static_cast<std::size_t>(image.Width);
    if (width == kBlockSide && top + kBlockSide <= image.Height) {
        const std::uint8_t* source = image.Pixels.data() + static_cast<std::size_t>(top) * stride + static_cast<std::size_t>(left);
        for (std::size_t y = 0; y < static_cast<std::size_t>(kBlockSide); ++y)
            std::memcpy(block.data() + y * kBlockSide, source + y * stride, kBlockSide);
        return block;
    }
    for (int y = 0; y < kBlockSide; ++y) {
        // Rows below the picture read its last row again: at height 10, block row 1 starts at 8,
        // so from y = 1 on the source stays at row 9.
        const std::uint8_t* source = image.Pixels.data() + static_cast<std::size_t>(std::min(top + y, image.Height - 1)) * stride
            + static_cast<std::size_t>(left);
        std::uint8_t* target = block.data() + CellIndex(y, 0);
        std::copy(source, source + width, target);
        // Inside the grid width is at least 1, so source[width - 1] is the row's last real pixel.
        std::fill(target + width, target + kBlockSide, source[width - 1]);
    }
    return block;
}

} // namespace block
