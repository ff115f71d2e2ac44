#include "dct/exact_shares.h"

#include "dct/cosine_sum.h"
#include "dct/dft.h"
#include "dct/exact_rounding.h"
#include "dct/whole_samples.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace dct {

namespace {

constexpr double kHundredthsPerShare = 10000.0;

// Samples this far from the level shift keep the squares' sums below
// within 64 bits.
constexpr double kLargestExactSample = 0x1p30;

// The sum of s_j c_(angle(j)), exactly.
template <class Angle>
ExactCosineSum Sum(const WholeSamples& shifted, Angle angle)
{
    CosineSum sum;
    for (std::size_t j = 0; j < shifted.size(); ++j)
        sum.Add(angle(static_cast<int>(j)), shifted[j]);
    return sum.Exact();
}

BigInteger Energy(const WholeSamples& shifted)
{
    BigInteger energy;
    for (const std::int64_t s : shifted)
        energy = energy + BigInteger(s) * BigInteger(s);
    return energy;
}

ExactCosineSum Whole(std::int64_t value)
{
    return ExactCosineSum(std::array<BigInteger, 8>{BigInteger(value)});
}

// How far the computed share in hundredths of a percent may lie from the
// exact one. Each computed coefficient or DFT part lies within 2^-48 S of the
// true one (S the sum of |s_j|, at most sqrt(8 T), T the samples' energy), so
// its square within 2 |C| 2^-48 S + (2^-48 S)^2; over eight of them, with the
// roundings of the squares and sums, the kept and the total energy lie within
// 2^-43.9 T of the true ones and the share within 2^-42.8. Times 10^4 and one
// more rounding: within 2^-29, taken as 2^-28.
constexpr double kHundredthsBound = 0x1p-28;

// The hundredths of a percent the exact share rounds to, when sixteen times
// (or thirty-two times) the kept energy is keptScaled: share * 10^4 against
// odd / 2 is 2 10^4 keptScaled against odd * scale * T.
// The exact sums are worked out only when a half is in reach, and once.
template <class KeptScaled>
double ExactPercent(double computedShare, double bound, KeptScaled keptScaled, const BigInteger& scaledEnergy)
{
    std::optional<ExactCosineSum> twiceHundredths;
    const double hundredths = RoundHalfAwayExactly(computedShare * kHundredthsPerShare, bound, [&](std::int64_t odd) {
        if (!twiceHundredths)
            twiceHundredths = keptScaled() * Whole(2 * static_cast<std::int64_t>(kHundredthsPerShare));
        return twiceHundredths->CompareWith(BigInteger(odd) * scaledEnergy);
    });
    return hundredths / 100.0;
}

// A double holding a whole number, exactly.
BigInteger WholeOf(double value)
{
    int exponent = 0;
    const double mantissa = std::ldexp(std::frexp(value, &exponent), 53);
    const BigInteger whole(static_cast<std::int64_t>(mantissa));
    return exponent >= 53 ? whole.ShiftedLeft(exponent - 53)
                          : BigInteger(static_cast<std::int64_t>(value)); // below 2^53 the value itself
}

} // namespace

double QuantisedErrorPercent(const SampleBlock& samples, int count, const QuantisedRow& row, double computedShare,
    double bound)
{
    const auto shifted = WholeShifted(samples, kLargestExactSample);
    if (!shifted || row.coefficients != ForwardDCT(samples))
        return computedShare * 100.0;
    // Rebuilt less samples, scaled to whole sums: w_k cos deq_k is
    // c_A L_k step / (4 sqrt(8)) = L_k step (c_(A+4) + c_(A-4)) / 16 at a
    // quality, and c_A L_k step / 4 for one step, step = mantissa 2^exponent.
    int exponent = 0;
    const double mantissa = std::ldexp(std::frexp(row.steps[0], &exponent), 53);
    exponent -= 53;
    const int scaleBits = row.perBlock ? 4 : 2 + std::max(-exponent, 0);
    const auto errorEnergy = [&] {
        ExactCosineSum energy;
        for (int j = 0; j < kBlockLength; ++j) {
            ExactCosineSum error;
            for (int k = 0; k < std::min(count, kBlockLength); ++k) {
                const auto index = static_cast<std::size_t>(k);
                const int angle = WeightedCosineAngle(k, j);
                if (row.perBlock) {
                    const BigInteger times = WholeOf(row.levels[index]) * WholeOf(row.steps[index]);
                    error.Add(angle + 4, times);
                    error.Add(angle - 4, times);
                } else {
                    const BigInteger times = WholeOf(row.levels[index]) * WholeOf(mantissa);
                    error.Add(angle, exponent >= 0 ? times.ShiftedLeft(exponent) : times);
                }
            }
            error.Add(0, -BigInteger((*shifted)[static_cast<std::size_t>(j)]).ShiftedLeft(scaleBits - 1));
            energy = energy + error * error;
        }
        return energy;
    };
    return ExactPercent(computedShare, bound * kHundredthsPerShare + kHundredthsBound, errorEnergy,
        Energy(*shifted).ShiftedLeft(2 * scaleBits));
}

double DctKeptPercent(const SampleBlock& samples, int count, double computedShare)
{
    const auto shifted = WholeShifted(samples, kLargestExactSample);
    if (!shifted)
        return computedShare * 100.0;
    // 16 C_k^2 = (sum of s_j c_A)^2.
    const auto kept = [&] {
        ExactCosineSum sum;
        for (int k = 0; k < std::min(count, kBlockLength); ++k) {
            const ExactCosineSum fourTimes = Sum(*shifted, [k](int j) { return WeightedCosineAngle(k, j); });
            sum = sum + fourTimes * fourTimes;
        }
        return sum;
    };
    return ExactPercent(computedShare, kHundredthsBound, kept, Energy(*shifted) * BigInteger(16));
}

double DftKeptPercent(const SampleBlock& samples, int highestFrequency, double computedShare)
{
    const auto shifted = WholeShifted(samples, kLargestExactSample);
    if (!shifted)
        return computedShare * 100.0;
    // 32 |X_k|^2 = (sum of s_j c_(4jk))^2 + (sum of s_j c_(8-4jk))^2, as
    // cos(pi j k / 4) = c_(4jk) / 2 and sin(pi j k / 4) = c_(8-4jk) / 2.
    const auto scaledPower = [&](int k) {
        const ExactCosineSum real = Sum(*shifted, [k](int j) { return 4 * j * k; });
        const ExactCosineSum imaginary = Sum(*shifted, [k](int j) { return 8 - 4 * j * k; });
        return real * real + imaginary * imaginary;
    };
    const int highest = highestFrequency;
    const auto kept = [&] {
        ExactCosineSum sum;
        if (highest >= 0)
            sum = scaledPower(0);
        for (int k = 1; k <= highest && k < kDftNyquist; ++k)
            sum = sum + scaledPower(k) * Whole(2);
        if (highest == kDftNyquist)
            sum = sum + scaledPower(kDftNyquist);
        return sum;
    };
    return ExactPercent(computedShare, kHundredthsBound, kept, Energy(*shifted) * BigInteger(32));
}

} // namespace dct
