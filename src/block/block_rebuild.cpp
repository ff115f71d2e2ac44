#include "block/block_rebuild.h"

#include "block/dct_2d.h"
#include "block/quantise.h"
#include "dct/exact_rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace block {

namespace {

constexpr double kLevelShift = 128.0;

// The sign of cos((2p + 1) 4 pi / 16) at position p.
int SignOfFour(int p)
{
    return p % 4 == 0 || p % 4 == 3 ? 1 : -1;
}

} // namespace

// With D the sum of |level * step|, the inverse transform is within 22u D of
// the true one as the forward one is (u = 2^-53), and adding 128 rounds once
// more, by at most u (128 + D / 4).
double RebuiltBound(double dequantisedSum)
{
    return std::ldexp(dequantisedSum, -48) + std::ldexp(1.0, -46);
}

bool OnlyRationalCells(const LevelGrid& levels)
{
    for (std::size_t c = 0; c < levels.size(); ++c)
        if (levels[c] != 0 && c != CellIndex(0, 0) && c != CellIndex(0, 4) && c != CellIndex(4, 0) &&
            c != CellIndex(4, 4))
            return false;
    return true;
}

std::uint8_t RationalPixelOf(const LevelGrid& levels, const StepTable& steps, std::size_t cell)
{
    const auto d = [&](int v, int u) {
        return static_cast<std::int64_t>(levels[CellIndex(v, u)]) * steps[CellIndex(v, u)];
    };
    const int sy = SignOfFour(static_cast<int>(cell) / kBlockSide);
    const int sx = SignOfFour(static_cast<int>(cell) % kBlockSide);
    const std::int64_t eighths = d(0, 0) + sx * d(0, 4) + sy * d(4, 0) + sy * sx * d(4, 4) + 8 * 128;
    // Halves away from zero, then within the byte's range.
    const std::int64_t whole = eighths >= 0 ? (eighths + 4) / 8 : -((4 - eighths) / 8);
    return static_cast<std::uint8_t>(std::clamp<std::int64_t>(whole, 0, 255));
}

std::uint8_t RebuiltPixelOf(const LevelGrid& levels, const StepTable& steps, std::size_t cell, double computed,
    double bound)
{
    // The value plus 128 against odd / 2: 16 times the value against
    // 8 odd - 2048, in whole numbers as long as the products fit 64 bits.
    const auto compare = [&](std::int64_t odd) {
        std::array<std::int64_t, dct::kBlockCells> whole{};
        for (std::size_t c = 0; c < whole.size(); ++c)
            whole[c] = static_cast<std::int64_t>(levels[c]) * steps[c];
        const auto y = static_cast<int>(cell) / kBlockSide;
        const auto x = static_cast<int>(cell) % kBlockSide;
        return SixteenTimesTransformed(whole, y, x, true).CompareWith(dct::BigInteger(8 * odd - 2048));
    };
    if (OnlyRationalCells(levels))
        return RationalPixelOf(levels, steps, cell);
    // Clamped before the conversion, so that no value, however far out, is
    // converted outside the byte's range.
    const double rounded = dct::RoundHalfAwayExactly(computed, bound, compare);
    return static_cast<std::uint8_t>(std::clamp(rounded, 0.0, 255.0));
}

PixelBlock RebuildBlock(const LevelGrid& levels, const StepTable& steps)
{
    const CoefficientGrid dequantised = Dequantise(levels, steps);
    const CoefficientGrid values = InverseDCT2D(dequantised);
    double sum = 0.0;
    for (const double value : dequantised)
        sum += std::fabs(value);
    const double bound = RebuiltBound(sum);
    PixelBlock pixels{};
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = RebuiltPixelOf(levels, steps, i, values[i] + kLevelShift, bound);
    return pixels;
}

BlockErrors CompareBlocks(const PixelBlock& original, const PixelBlock& rebuilt)
{
    BlockErrors errors;
    int squares = 0;
    for (std::size_t i = 0; i < original.size(); ++i) {
        const int difference = rebuilt[i] - original[i];
        errors.Difference[i] = difference;
        squares += difference * difference;
        errors.Largest = std::max(errors.Largest, std::abs(difference));
    }
    errors.Rms = std::sqrt(squares / static_cast<double>(dct::kBlockCells));
    return errors;
}

} // namespace block
