#include "block/block_rebuild.h"

#include "block/dct_2d.h"
#include "block/quantise.h"
#include "dct/exact_rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace block {

namespace {

constexpr double kLevelShift = 128.0;

} // namespace

// With D the sum of |level * step|, the inverse transform is within 22u D of
// the true one as the forward one is (u = 2^-53), and adding 128 rounds once
// more, by at most u (128 + D / 4).
double RebuiltBound(double dequantisedSum)
{
    return std::ldexp(dequantisedSum, -48) + std::ldexp(1.0, -46);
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
