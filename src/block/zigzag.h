// The order in which a JPEG file lists a block's 64 levels: along the
// anti-diagonals from the lowest frequency to the highest, turning at each
// edge of the block.
#pragma once

#include "block/block_types.h"

#include <cstdint>

namespace block {

// Entry i is the row-by-row cell index (v * 8 + u) of zig-zag position i.
inline constexpr std::array<int, dct::kBlockCells> kZigZag{
    0, 1, 8, 16, 9, 2, 3, 10,
    17, 24, 32, 25, 18, 11, 4, 5,
    12, 19, 26, 33, 40, 48, 41, 34,
    27, 20, 13, 6, 7, 14, 21, 28,
    35, 42, 49, 56, 57, 50, 43, 36,
    29, 22, 15, 23, 30, 37, 44, 51,
    58, 59, 52, 45, 38, 31, 39, 46,
    53, 60, 61, 54, 47, 55, 62, 63,
};

ZigZagLevels InZigZagOrder(const LevelGrid& levels);

// A set of cells, bit v * 8 + u for cell (v, u), as the set of their
// zig-zag positions, bit i for position i.
std::uint64_t InZigZagBits(std::uint64_t cells);

// The inverse: the row-by-row grid of levels listed in zig-zag order.
LevelGrid FromZigZagOrder(const ZigZagLevels& sequence);

} // namespace block
