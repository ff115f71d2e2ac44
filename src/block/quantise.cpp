#include "block/quantise.h"

#include "block/dct_2d.h"
#include "dct/exact_rounding.h"

#include <cmath>
#include <stdexcept>

namespace block {

void CheckSteps(const StepTable& steps)
{
    for (const int step : steps)
        if (step < kLowestStep || step > kHighestStep)
            throw std::invalid_argument("a quantisation step outside 1..255");
}

int LevelOf(const PixelBlock& pixels, std::size_t cell, int step, double quotient)
{
    // C / step against odd / 2: 16 C against 8 odd step.
    const auto compare = [&](std::int64_t odd) {
        std::array<std::int64_t, dct::kBlockCells> shifted{};
        for (std::size_t p = 0; p < shifted.size(); ++p)
            shifted[p] = pixels[p] - 128;
        const auto v = static_cast<int>(cell) / kBlockSide;
        const auto u = static_cast<int>(cell) % kBlockSide;
        return SixteenTimesTransformed(shifted, v, u, false).CompareWith(dct::BigInteger(8 * odd) * dct::BigInteger(step));
    };
    // |C| <= 1024 for 8-bit pixels: every level is an int.
    return static_cast<int>(dct::RoundHalfAwayExactly(quotient, kQuotientBound, compare));
}

LevelGrid Quantise(const PixelBlock& pixels, const StepTable& steps)
{
    CheckSteps(steps);
    const CoefficientGrid coefficients = ForwardDCT2D(pixels);
    LevelGrid levels{};
    for (std::size_t i = 0; i < levels.size(); ++i)
        levels[i] = LevelOf(pixels, i, steps[i], coefficients[i] / steps[i]);
    return levels;
}

CoefficientGrid Dequantise(const LevelGrid& levels, const StepTable& steps)
{
    CoefficientGrid coefficients{};
    // In double, so that no product of an int level and a step can overflow.
    for (std::size_t i = 0; i < coefficients.size(); ++i)
        coefficients[i] = static_cast<double>(levels[i]) * steps[i];
    return coefficients;
}

} // namespace block
