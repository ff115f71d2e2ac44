#include "dct/quantisation.h"

#include "dct/cosine_sum.h"
#include "dct/exact_rounding.h"
#include "dct/jpeg_quality.h"
#include "dct/whole_samples.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace dct {

namespace {

// The factor between the row's coefficients and those of a block of eight
// equal rows: eight rows summed, over the weight 1/sqrt(8) of vertical
// frequency 0.
double BlockFactor()
{
    return std::sqrt(8.0);
}

// Whole samples this far from the level shift keep every exact sum below
// within 64 bits.
constexpr double kLargestExactSample = 0x1p40;

// With A the weighted cosine's angle, 4 C_k is the sum of s_j c_A, and
// 2 sqrt(8) C_k, as sqrt(8) c_A = c_(A+4) + c_(A-4), the sum of
// s_j (c_(A+4) + c_(A-4)).
int Angle(std::size_t k, std::size_t j)
{
    return WeightedCosineAngle(static_cast<int>(k), static_cast<int>(j));
}

CosineSum FourTimesCoefficient(const std::array<std::int64_t, kBlockLength>& shifted, std::size_t k)
{
    CosineSum sum;
    for (std::size_t j = 0; j < shifted.size(); ++j)
        sum.Add(Angle(k, j), shifted[j]);
    return sum;
}

CosineSum TwiceBlockCoefficient(const std::array<std::int64_t, kBlockLength>& shifted, std::size_t k)
{
    CosineSum sum;
    for (std::size_t j = 0; j < shifted.size(); ++j) {
        sum.Add(Angle(k, j) + 4, shifted[j]);
        sum.Add(Angle(k, j) - 4, shifted[j]);
    }
    return sum;
}

// How far the computed quotient may lie from the exact one. With S the sum of
// |s_j|, the computed C_k is within (d + 10u) w_k S of the true one, u = 2^-53
// the unit roundoff and d <= 2^-48 the largest distance of a cosine of the
// table from the true cosine: each term carries d, two roundings and a share
// of the seven roundings of the sum. So within 2^-47 w_k S, and the two or
// three roundings of the quotient keep it within 2^-46 w_k S times the
// factor over the step, so within 2^-47 S times it (w_k <= 1/2).
double QuotientBound(const std::array<std::int64_t, kBlockLength>& shifted, double factorOverStep)
{
    double sum = 0.0;
    for (const std::int64_t s : shifted)
        sum += std::fabs(static_cast<double>(s));
    return std::ldexp(sum * factorOverStep, -47);
}

// A level of nothing has no sign: std::round turns -0.3 into -0, which
// would print as "-0".
double Unsigned(double level)
{
    return level == 0.0 ? 0.0 : level;
}

// The computed quotient rounded as exact arithmetic would round it, when the
// samples allow exact arithmetic.
template <class CompareWithHalf>
double LevelOf(double quotient, const std::optional<std::array<std::int64_t, kBlockLength>>& shifted,
    double factorOverStep, CompareWithHalf compare)
{
    if (!shifted)
        return Unsigned(std::round(quotient));
    return Unsigned(RoundHalfAwayExactly(quotient, QuotientBound(*shifted, factorOverStep), compare));
}

} // namespace

QuantisedRow QuantiseRow(const DctModel& model, QualityQuantisation quality)
{
    const auto table = ScaledLuminanceTable(quality.quality);
    const double factor = BlockFactor();
    const auto shifted = WholeShifted(model.Samples, kLargestExactSample);
    QuantisedRow row;
    row.coefficients = ForwardDCT(model.Samples);
    row.perBlock = true;
    for (std::size_t k = 0; k < row.steps.size(); ++k) {
        // The table's first row is horizontal frequencies 0 to 7 at vertical 0.
        const int step = table[k];
        row.steps[k] = step;
        row.rowSteps[k] = step / factor;
        // sqrt(8) C_k / step against odd / 2: 2 sqrt(8) C_k against odd * step.
        row.levels[k] = LevelOf(factor * row.coefficients[k] / step, shifted, factor / step, [&](std::int64_t odd) {
            return TwiceBlockCoefficient(*shifted, k).CompareWith(BigInteger(odd) * BigInteger(step));
        });
        row.dequantised[k] = row.levels[k] * step / factor;
    }
    return row;
}

QuantisedRow QuantiseRow(const DctModel& model, StepQuantisation step)
{
    // The step is mantissa * 2^exponent with a whole mantissa.
    int exponent = 0;
    const double mantissa = std::ldexp(std::frexp(step.step, &exponent), 53);
    exponent -= 53;
    const auto shifted = WholeShifted(model.Samples, kLargestExactSample);
    QuantisedRow row;
    row.coefficients = ForwardDCT(model.Samples);
    row.steps.fill(step.step);
    row.rowSteps.fill(step.step);
    for (std::size_t k = 0; k < row.steps.size(); ++k) {
        // C_k / step against odd / 2: 4 C_k against 2 odd mantissa 2^exponent,
        // both sides scaled to whole numbers.
        row.levels[k] = LevelOf(row.coefficients[k] / step.step, shifted, 1.0 / step.step, [&](std::int64_t odd) {
            const BigInteger target = BigInteger(odd) * BigInteger(static_cast<std::int64_t>(mantissa));
            return exponent >= 0 ? FourTimesCoefficient(*shifted, k).CompareWith(target.ShiftedLeft(exponent + 1))
                                 : FourTimesCoefficient(*shifted, k).CompareWith(target.ShiftedLeft(1), -exponent);
        });
        row.dequantised[k] = row.levels[k] * step.step;
    }
    return row;
}

std::optional<QuantisedRow> QuantiseRow(const DctModel& model, const Quantisation& quantisation)
{
    if (const auto* quality = std::get_if<QualityQuantisation>(&quantisation))
        return QuantiseRow(model, *quality);
    if (const auto* step = std::get_if<StepQuantisation>(&quantisation))
        return QuantiseRow(model, *step);
    return std::nullopt;
}

DctModel WithDequantised(const DctModel& model, const QuantisedRow& row)
{
    DctModel quantised = model;
    quantised.Coefficients = row.dequantised;
    return quantised;
}

DctModel QuantisedModel(const DctModel& model, const Quantisation& quantisation)
{
    const auto row = QuantiseRow(model, quantisation);
    return row ? WithDequantised(model, *row) : model;
}

} // namespace dct
