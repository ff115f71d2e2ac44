// The block a lesson opens a picture on: the one with the most to show, so
// that its coefficients, levels and code are not all but zero. A block has
// the more to show the further its pixels spread about their own mean,
// which is the energy of its AC coefficients.
#pragma once

#include "block/grey_image.h"

namespace block {

struct BlockSpot {
    int Col = 0;
    int Row = 0;

    bool operator==(const BlockSpot&) const = default;
};

// The block (as BlockAt gives it, edge blocks padded) with the largest sum
// of squared differences of its pixels from their mean, counted exactly in
// whole numbers; of equals, the first in reading order. Block 0, 0 for a
// picture without blocks.
BlockSpot BusiestBlock(const GreyImage& image);

} // namespace block
