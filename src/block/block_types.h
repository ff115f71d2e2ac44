// The arrays one 8x8 block passes through. Every grid is stored row by row:
// cell [v * 8 + u] holds vertical position or frequency v, horizontal u.
#pragma once

#include "dct/jpeg_quality.h"

#include <array>
#include <cstdint>

namespace block {

inline constexpr int kBlockSide = 8;

using PixelBlock = std::array<std::uint8_t, dct::kBlockCells>;
using CoefficientGrid = std::array<double, dct::kBlockCells>;
using LevelGrid = std::array<int, dct::kBlockCells>;
// 64 quantisation steps, each 1..255 so that a baseline file can carry them.
using StepTable = std::array<int, dct::kBlockCells>;
// The 64 levels of a block read in zig-zag order.
using ZigZagLevels = std::array<int, dct::kBlockCells>;

constexpr std::size_t CellIndex(int v, int u)
{
    return static_cast<std::size_t>(v * kBlockSide + u);
}

} // namespace block
