// One block through the whole-picture pass's steps at the codec's speed:
// levels and rebuilt pixels bit for bit as Quantise and RebuildBlock give
// them, with the two 8x8 products as rows of eight and the steps checked
// once by the caller rather than at every block.
#pragma once

#include "block/block_types.h"

#include <array>
#include <cstdint>

namespace block {

// The arithmetic a processor runs the products in. Every kind gives the
// same bits: each lane of a wider row does exactly what the plain one does,
// and nothing is fused or reordered.
enum class BlockArithmetic {
    Portable, // what every x86-64 and every other processor has
    Avx2,     // four doubles a register
    Avx512,   // eight doubles a register: a whole row at once
};

// The widest kind up to widest that this processor runs.
BlockArithmetic WidestUpTo(BlockArithmetic widest);

// Whether this processor runs the kind.
bool Runs(BlockArithmetic arithmetic);

// A table of steps as the coder reads it: the steps themselves and as
// doubles, converted once for every block of a pass.
struct CoderSteps {
    StepTable Steps{};
    alignas(64) std::array<double, dct::kBlockCells> AsDoubles{};
};

// Steps already known to lie within 1..255.
CoderSteps CoderStepsOf(const StepTable& steps);

struct CodedBlock {
    LevelGrid Levels{};
    PixelBlock Rebuilt{};
    // The zig-zag positions whose levels are not 0, bit i for position i.
    std::uint64_t NonZeroPositions = 0;
};

using BlockCoder = void (*)(const PixelBlock& pixels, const CoderSteps& steps, CodedBlock& coded);
using BlockQuantiser = void (*)(const PixelBlock& pixels, const CoderSteps& steps, LevelGrid& levels);

// The coder and the quantiser of WidestUpTo(widest).
BlockCoder CoderFor(BlockArithmetic widest);
BlockQuantiser QuantiserFor(BlockArithmetic widest);

// The coder in its two halves, for a block coded at many tables: its
// coefficients, transformed once, and the rest from them. Together they
// give the coder's bits; pixels are those the coefficients came from.
using BlockCoefficients = std::array<double, dct::kBlockCells>;
struct SplitCoder {
    void (*Transform)(const PixelBlock& pixels, BlockCoefficients& coefficients);
    void (*CodeFrom)(const PixelBlock& pixels, const BlockCoefficients& coefficients, const CoderSteps& steps,
                     CodedBlock& coded);
};
SplitCoder SplitCoderFor(BlockArithmetic widest);

} // namespace block
