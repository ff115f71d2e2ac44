// A square of a picture around one block, as it is and as a decoder rebuilds
// it at one table: what a magnifier shows of the edges a coarse table leaves
// between blocks.
#pragma once

#include "block/block_types.h"
#include "block/grey_image.h"

#include <vector>

namespace block {

inline constexpr int kOutsidePicture = -1;

struct Surround {
    int Left = 0; // the square's top left in the picture, which may lie outside it
    int Top = 0;
    int Side = 0;
    // Side x Side greys row by row; kOutsidePicture where the picture is not.
    std::vector<int> Original;
    std::vector<int> Rebuilt; // as the whole picture's pass rebuilds each pixel
};

// The square of side pixels with block (col, row) at its middle: as many
// pixels before the block as after it, one more after for an odd margin.
// Throws std::out_of_range for a block outside the grid or a side below 8,
// and std::invalid_argument for a step outside 1..255.
Surround SurroundOf(const GreyImage& image, int col, int row, int side, const StepTable& steps);

// That square placed, every cell kOutsidePicture until it is filled. Throws
// std::out_of_range for a side below 8.
Surround EmptySurround(int col, int row, int side);

} // namespace block
