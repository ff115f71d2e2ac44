// The levels of a band of block rows, worked out when they are wanted: a
// file of a large picture's levels is written band by band, so the levels of
// the whole picture are never held at once.
#pragma once

#include "block/block_coder.h"
#include "block/block_types.h"
#include "block/grey_image.h"
#include "block/shared_rows.h"

namespace block {

// The levels of block rows first to first + count - 1, each row's blocks
// from the left, into levels (count rows of BlocksAcross(image) grids),
// with arithmetic up to widest and the rows shared among threads (0 for one
// a core) or the workers given. The image and steps are those CheckImage and
// CheckSteps take; the rows lie inside the picture.
struct RowsQuantising {
    BlockArithmetic Widest = BlockArithmetic::Avx512;
    int Threads = 0;
    RowWorkers* Workers = nullptr;
};
void QuantiseRows(const GreyImage& image, const CoderSteps& steps, int first, int count, LevelGrid* levels,
    const RowsQuantising& sharing);

} // namespace block
