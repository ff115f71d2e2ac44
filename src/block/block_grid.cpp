#include "block/block_grid.h"

#include <algorithm>
#include <stdexcept>

namespace block {

namespace {

// Written so that no size, however large, overflows on the way.
int BlocksFor(int pixels)
{
    const int whole = std::max(pixels, 0);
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
    PixelBlock block{};
    const int left = col * kBlockSide;
    const int top = row * kBlockSide;
    for (int y = 0; y < kBlockSide; ++y) {
        const int sourceY = std::min(top + y, image.Height - 1);
        for (int x = 0; x < kBlockSide; ++x)
            block[CellIndex(y, x)] = image.At(std::min(left + x, image.Width - 1), sourceY);
    }
    return block;
}

} // namespace block
