/*
 * Translates a budget of N real numbers into a highest kept frequency, then rebuilds the row and
 * measures its energy from that frequency down. The rebuilding, the energy share and the test for
 * a single frequency all go through HighestKeptDftFrequency, so they agree on what is kept. Since
 * the samples are real, only X_0 to X_4 are read for the kept part, and the mirrors are accounted
 * for by doubling.
 */
#include "dct/dft_rebuild.h"


#include "dct/exact_shares.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace dct {

namespace {

constexpr double kPi = 3.141592653589793;

// n * pi / 4: one rounding in the product, the quarter exact.
double QuartersOfPi(double n)
{
    return n * kPi * 0.25;
}

double SquaredMagnitude(const std::complex<double>& value)
{
    return value.real() * value.real() + value.imag() * value.imag();
}

} // namespace

int HighestKeptDftFrequency(int realNumbers)
{
    if (realNumbers < 1)
        return -1;
    // Needs its own case: the formula below would give (8 - 1) / 2 = 3 and leave out X_4.
    if (realNumbers >= kBlockLength)
        return kDftNyquist;
    // One number for X_0, then two for each further frequency; an even N
    // leaves its last number unused.
    return (realNumbers - 1) / 2;
}

bool DftKeepsFrequency(int realNumbers, int k)
{
    if (k < 0 || k >= kBlockLength)
        return false;
    // Folds a mirror onto its partner: k = 6 becomes 2, which is kept from N = 5 on.
    const int frequency = k > kDftNyquist ? kBlockLength - k : k;
    return frequency <= HighestKeptDftFrequency(realNumbers);
}

double EvaluateIDFT(const DftBlock& transform, int realNumbers, double x)
{
    const int highest = HighestKeptDftFrequency(realNumbers);
    if (highest < 0)
        return kLevelShift;
    // The real part suffices, as every sine in the sum for X_0 is 0.
    double sum = transform[0].real();
    // Stops at 3 even when all are kept, because X_4 has no separate mirror and must not be
    // doubled.
    for (int k = 1; k <= std::min(highest, kDftNyquist - 1); ++k) {
        const std::complex<double>& frequency = transform[static_cast<std::size_t>(k)];
        const double angle = QuartersOfPi(k * x);
        sum += 2.0 * (frequency.real() * std::cos(angle) - frequency.imag() * std::sin(angle));
    }
    if (highest == kDftNyquist)
        sum += transform[kDftNyquist].real() * std::cos(QuartersOfPi(kDftNyquist * x));
    // The same 1/sqrt(8) that ForwardDFT applies, so the two together divide by 8 and restore the
    // samples' scale.
    return kLevelShift + std::sqrt(0.125) * sum;
}

SampleBlock DftRebuiltAtSamplePositions(const DftBlock& transform, int realNumbers)
{
    SampleBlock rebuilt{};
    for (int j = 0; j < kBlockLength; ++j)
        rebuilt[static_cast<std::size_t>(j)] = EvaluateIDFT(transform, realNumbers, j);
    return rebuilt;
}

std::optional<double> DftEnergyShare(const DftBlock& transform, int realNumbers)
{
    double total = 0.0;
    for (const std::complex<double>& frequency : transform)
        total += SquaredMagnitude(frequency);
    if (total == 0.0)
        return std::nullopt;

    const int highest = HighestKeptDftFrequency(realNumbers);
    double kept = 0.0;
    if (highest >= 0)
        kept += SquaredMagnitude(transform[0]);
    // Doubled for the mirror's equal energy. With N = 5 the highest is 2, so kept is |X_0|^2 +
    // 2|X_1|^2 + 2|X_2|^2.
    for (int k = 1; k <= highest && k < kDftNyquist; ++k)
        kept += 2.0 * SquaredMagnitude(transform[static_cast<std::size_t>(k)]);
    if (highest == kDftNyquist)
        kept += SquaredMagnitude(transform[kDftNyquist]);
    return kept / total;
}

ReconstructionFigures DftReconstructionFiguresOf(const SampleBlock& samples, int realNumbers)
{
    const DftBlock transform = ForwardDFT(samples);
    ReconstructionFigures figures;
    figures.energyShare = DftEnergyShare(transform, realNumbers);
    // Passes the highest frequency instead of N, so N = 5 and N = 6 ask for the same percentage.
    // Without energy there is no share to pass on, and the percentage stays empty too.
    if (figures.energyShare)
        figures.energyPercent = DftKeptPercent(samples, HighestKeptDftFrequency(realNumbers), *figures.energyShare);
    MeasureErrors(DftRebuiltAtSamplePositions(transform, realNumbers), samples, figures);
    return figures;
}

} // namespace dct
