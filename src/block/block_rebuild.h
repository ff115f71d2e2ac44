// What a decoder makes of a block's levels, and how far that is from the
// pixels the block started with.
#pragma once

#include "block/block_types.h"

namespace block {

// The inverse DCT of the dequantised levels plus 128, rounded with halves
// away from zero and kept within 0..255.
PixelBlock RebuildBlock(const LevelGrid& levels, const StepTable& steps);

// How far a computed rebuilt value plus 128 may lie from the exact one, for
// dequantised coefficients whose magnitudes sum to dequantisedSum.
double RebuiltBound(double dequantisedSum);

// One cell of the rebuilt block from its computed value plus 128: rounded
// where it lies farther than bound from a half, decided in exact arithmetic
// where it does not, then kept within 0..255.
std::uint8_t RebuiltPixelOf(const LevelGrid& levels, const StepTable& steps, std::size_t cell, double computed,
    double bound);

// Whether only (0,0), (0,4), (4,0) and (4,4) hold levels, as in every flat
// block: then each weighted cosine is 1 / sqrt 8, every pixel a whole number
// of eighths, and a block that lands on a half lands there at every pixel at
// once.
bool OnlyRationalCells(const LevelGrid& levels);

// A cell of such a block, rebuilt as RebuiltPixelOf rebuilds it, in whole
// numbers: 8 (P - 128) = D(0,0) + s_x D(0,4) + s_y D(4,0) + s_y s_x D(4,4),
// D the level times its step and s the sign of frequency 4's cosine there.
std::uint8_t RationalPixelOf(const LevelGrid& levels, const StepTable& steps, std::size_t cell);

struct BlockErrors {
    std::array<int, dct::kBlockCells> Difference{}; // rebuilt less original, cell by cell
    double Rms = 0.0;                          // root of the mean squared difference
    int Largest = 0;                           // largest magnitude of a difference
};

BlockErrors CompareBlocks(const PixelBlock& original, const PixelBlock& rebuilt);

} // namespace block
