#include "dct/energy_compaction.h"

#include "dct/basis.h"
#include "dct/dft_rebuild.h"

#include <cstddef>

namespace {

double SquaredMagnitude(const std::complex<double>& value)
{
    return value.real() * value.real() + value.imag() * value.imag();
}

} // namespace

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
    for (int k = 1; k <= highest && k < kDftNyquist; ++k)
        kept += 2.0 * SquaredMagnitude(transform[static_cast<std::size_t>(k)]);
    if (highest == kDftNyquist)
        kept += SquaredMagnitude(transform[kDftNyquist]);
    return kept / total;
}

EnergyCompaction EnergyCompactionOf(const SampleBlock& samples)
{
    const DftBlock transform = ForwardDFT(samples);
    DctModel model;
    model.Samples = samples;
    model.Coefficients = ForwardDCT(samples);

    EnergyCompaction compaction;
    for (int n = 1; n <= kBlockLength; ++n) {
        model.CoefficientCount = n;
        const auto entry = static_cast<std::size_t>(n - 1);
        compaction.dct[entry] = ReconstructionFiguresOf(model).energyShare;
        compaction.dft[entry] = DftEnergyShare(transform, n);
    }
    return compaction;
}
