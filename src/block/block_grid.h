// The picture cut into 8x8 blocks, left to right, top to bottom.
#pragma once

#include "block/block_types.h"
#include "block/grey_image.h"

namespace block {

int BlocksAcross(const GreyImage& image);
int BlocksDown(const GreyImage& image);

// The block in column col and row row (counted in blocks). Where the picture
// ends inside the block, its last column and last row are repeated, as a JPEG
// coder fills an edge block. Throws std::out_of_range for a block outside the
// grid.
PixelBlock BlockAt(const GreyImage& image, int col, int row);

// The same for a picture and a block already known to be sound, as a pass
// over every block knows them: nothing is checked.
PixelBlock SoundBlockAt(const GreyImage& image, int col, int row);

} // namespace block
