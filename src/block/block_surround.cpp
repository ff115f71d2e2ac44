/*
 * Cuts a square of greys around one block, once as the picture has it and once after quantising
 * and rebuilding. EmptySurround places the square and marks every cell as outside; SurroundOf then
 * goes through the blocks that touch it and overwrites the cells the picture covers.
 */
#include "block/block_surround.h"

#include "block/block_grid.h"
#include "block/block_rebuild.h"
#include "block/quantise.h"
#include "dct/dct.h"

#include <algorithm>
#include <stdexcept>

namespace block {

namespace {

constexpr int kSide = dct::kBlockLength;

// The block whose pixel this is, rounding down for the negative ones too.
int BlockOf(int pixel)
{
    // Plain division would round towards zero and put -1 in block 0. Here -1 and -8 give -1, and
    // -9 gives -(16 / 8) = -2.
    return pixel >= 0 ? pixel / kSide : -((kSide - 1 - pixel) / kSide);
}

} // namespace

Surround EmptySurround(int col, int row, int side)
{
    if (side < kSide)
        throw std::out_of_range("a surround holds at least its block");
    Surround surround;
    surround.Side = side;
    // A side of 13 leaves 5 spare pixels: 5 / 2 = 2 go before the block and 3 after it.
    surround.Left = col * kSide - (side - kSide) / 2;
    surround.Top = row * kSide - (side - kSide) / 2;
    const auto cells = static_cast<std::size_t>(side) * static_cast<std::size_t>(side);
    surround.Original.assign(cells, kOutsidePicture);
    surround.Rebuilt.assign(cells, kOutsidePicture);
    return surround;
}

Surround SurroundOf(const GreyImage& image, int col, int row, int side, const StepTable& steps)
{
    if (col < 0 || row < 0 || col >= BlocksAcross(image) || row >= BlocksDown(image))
        throw std::out_of_range("no such block in the picture");
    Surround surround = EmptySurround(col, row, side);
    CheckSteps(steps);
    // right and bottom are exclusive, and stop at the picture's edge so that no repeated edge
    // pixel is taken for a real one.
    const int right = std::min(surround.Left + side, image.Width);
    const int bottom = std::min(surround.Top + side, image.Height);
    const int firstCol = std::max(0, BlockOf(surround.Left));
    const int firstRow = std::max(0, BlockOf(surround.Top));
    for (int blockRow = firstRow; blockRow * kSide < bottom; ++blockRow)
        for (int blockCol = firstCol; blockCol * kSide < right; ++blockCol) {
            const PixelBlock pixels = BlockAt(image, blockCol, blockRow);
            // The whole block is rebuilt even where the square needs only a corner of it, since
            // each pixel depends on all the levels.
            const PixelBlock rebuilt = RebuildBlock(Quantise(pixels, steps), steps);
            for (int v = 0; v < kSide; ++v)
                for (int u = 0; u < kSide; ++u) {
                    const int x = blockCol * kSide + u;
                    const int y = blockRow * kSide + v;
                    // Blocks on the rim reach past the square or the picture; without this test
                    // the index below would leave the arrays.
                    if (x < surround.Left || x >= right || y < surround.Top || y >= bottom)
                        continue;
                    const auto at = static_cast<std::size_t>(y - surround.Top) * static_cast<std::size_t>(side) +
                                    static_cast<std::size_t>(x - surround.Left);
                    const auto cell = static_cast<std::size_t>(v * kSide + u);
                    surround.Original[at] = pixels[cell];
                    surround.Rebuilt[at] = rebuilt[cell];
                }
        }
    return surround;
}

} // namespace block
