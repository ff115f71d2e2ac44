#include "dct/energy_compaction.h"

#include "dct/basis.h"
#include "dct/dft_rebuild.h"

#include <cstddef>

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
