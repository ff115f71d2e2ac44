#include "block/quantise.h"

#include "block/dct_2d.h"
#include "dct/exact_rounding.h"

#include <cmath>
#include <stdexcept>

namespace block {

namespace {

// How far a computed quotient may lie from the exact one. The computed
// coefficient (v, u) is within 2 (d + 10u) w_v w_u S of the true one, with
// S the sum of |p - 128| over the block, u = 2^-53 the unit roundoff and
// d <= 2^-48 the cosines' distance from the true ones: each pass carries d,
// a rounding of the weight, and its own products and sums. As w_v w_u <= 1/4
// and S <= 64 * 128, the quotient with its own rounding is within
// 22u S / step < 2^-48 S / step <= 2^-35 / step, so within 2^-35 at any
// step, a bound that costs no division.
constexpr double kQuotientBound = 0x1p-35;

} // namespace

void CheckSteps(const StepTable& steps)
{
    for (const int step : steps)
        if (step < kLowestStep || step > kHighestStep)
            throw std::invalid_argument("a quantisation step outside 1..255");
}

LevelGrid Quantise(const PixelBlock& pixels, const StepTable& steps)
{
    CheckSteps(steps);
    const CoefficientGrid coefficients = ForwardDCT2D(pixels);
    LevelGrid levels{};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const int step = steps[i];
        // C / step against odd / 2: 16 C against 8 odd step.
        const auto compare = [&](std::int64_t odd) {
            std::array<std::int64_t, dct::kBlockCells> shifted{};
            for (std::size_t p = 0; p < shifted.size(); ++p)
                shifted[p] = pixels[p] - 128;
            const auto v = static_cast<int>(i) / kBlockSide;
            const auto u = static_cast<int>(i) % kBlockSide;
            return SixteenTimesTransformed(shifted, v, u, false).CompareWith(dct::BigInteger(8 * odd) * dct::BigInteger(step));
        };
        // |C| <= 1024 for 8-bit pixels: every level is an int.
        levels[i] = static_cast<int>(dct::RoundHalfAwayExactly(coefficients[i] / step, kQuotientBound, compare));
    }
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
