/*
 * Transforms the row once each way, since only the count changes afterwards, then raises N from 1
 * to 8 and records the share of energy each transform keeps at that N.
 */
#include "dct/energy_compaction.h"

#include "dct/basis.h"
#include "dct/dft_rebuild.h"
#include "dct/exact_shares.h"

#include <cstddef>

namespace dct {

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
        const ReconstructionFigures figures = ReconstructionFiguresOf(model);
        compaction.dct[entry] = figures.energyShare;
        compaction.dctPercent[entry] = figures.energyPercent;
        compaction.dft[entry] = DftEnergyShare(transform, n);
        // The share is empty for a row without energy, and the percent is then left empty too.
        if (compaction.dft[entry])
            compaction.dftPercent[entry] = DftKeptPercent(samples, HighestKeptDftFrequency(n), *compaction.dft[entry]);
    }
    return compaction;
}

} // namespace dct
