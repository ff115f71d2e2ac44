#include "block/busiest_block.h"

#include "block/block_grid.h"

#include <cstdint>

namespace block {

namespace {

// 64 times the sum of squared differences from the mean: 64 Σp² - (Σp)²,
// whole where the sum itself is not.
std::int64_t Spread(const PixelBlock& pixels)
{
    std::int64_t sum = 0;
    std::int64_t squares = 0;
    for (const std::uint8_t pixel : pixels) {
        sum += pixel;
        squares += std::int64_t{pixel} * pixel;
    }
    return std::int64_t{dct::kBlockCells} * squares - sum * sum;
}

} // namespace

BlockSpot BusiestBlock(const GreyImage& image)
{
    BlockSpot busiest;
    std::int64_t largest = -1;
    for (int row = 0; row < BlocksDown(image); ++row)
        for (int col = 0; col < BlocksAcross(image); ++col) {
            const std::int64_t spread = Spread(BlockAt(image, col, row));
            if (spread > largest) {
                largest = spread;
                busiest = {col, row};
            }
        }
    return busiest;
}

} // namespace block
