#include "dct/quantisation_figures.h"

#include "dct/basis.h"

#include <algorithm>
#include <cstddef>

namespace {

std::optional<double> ErrorEnergyShare(const SampleBlock& rebuilt, const SampleBlock& samples)
{
    double errorEnergy = 0.0;
    double signalEnergy = 0.0;
    for (std::size_t j = 0; j < samples.size(); ++j) {
        const double error = rebuilt[j] - samples[j];
        errorEnergy += error * error;
        const double shifted = samples[j] - kLevelShift;
        signalEnergy += shifted * shifted;
    }
    if (signalEnergy == 0.0)
        return std::nullopt;
    return errorEnergy / signalEnergy;
}

} // namespace

QuantisationFigures QuantisationFiguresOf(const DctModel& model, const QuantisedRow& row)
{
    const DctModel quantised = WithDequantised(model, row);
    const SampleBlock rebuilt = RebuiltAtSamplePositions(quantised);

    ReconstructionFigures errors;
    MeasureErrors(rebuilt, quantised.Samples, errors);

    QuantisationFigures figures;
    figures.rmsError = errors.rmsError;
    figures.largestError = errors.largestError;
    figures.errorEnergyShare = ErrorEnergyShare(rebuilt, quantised.Samples);
    if (figures.errorEnergyShare)
        figures.errorEnergyPercent = *figures.errorEnergyShare * 100.0;
    figures.nonZeroLevels = static_cast<int>(
        std::count_if(row.levels.begin(), row.levels.end(), [](double level) { return level != 0.0; }));
    return figures;
}
