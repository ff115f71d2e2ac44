#include "dct/quantisation_figures.h"

#include "dct/basis.h"
#include "dct/exact_shares.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace dct {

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

// How far the computed error share may lie from the exact one. Each rebuilt
// value's sum of terms c (w d) lies within (2^-48 + 3.5u) sum |d| of the true
// one (d the dequantised coefficients, the cosines within 2^-48, u = 2^-53),
// adding 128 and taking the sample off round once each: so each error within
// e = 2^-48 sum |d| + 2^-52 (|rebuilt| + |error|). Its square within
// 2 |error| e + e^2, and the sums and the quotient round a few times more.
double ErrorShareBound(const DctModel& quantised, const SampleBlock& rebuilt, double share)
{
    double dequantised = 0.0;
    for (const double d : quantised.Coefficients)
        dequantised += std::fabs(d);
    double squares = 0.0;
    double spread = 0.0;
    double signal = 0.0;
    for (std::size_t j = 0; j < rebuilt.size(); ++j) {
        const double error = std::fabs(rebuilt[j] - quantised.Samples[j]);
        const double e = std::ldexp(dequantised, -48) + std::ldexp(std::fabs(rebuilt[j]) + error, -52);
        spread += 2.0 * error * e + e * e;
        squares += error * error;
        const double shifted = quantised.Samples[j] - kLevelShift;
        signal += shifted * shifted;
    }
    return 2.0 * ((spread + std::ldexp(squares, -49)) / signal + std::ldexp(share, -49) + std::ldexp(1.0, -52));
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
        figures.errorEnergyPercent = QuantisedErrorPercent(model.Samples, model.CoefficientCount, row,
            *figures.errorEnergyShare, ErrorShareBound(quantised, rebuilt, *figures.errorEnergyShare));
    figures.nonZeroLevels = static_cast<int>(
        std::count_if(row.levels.begin(), row.levels.end(), [](double level) { return level != 0.0; }));
    return figures;
}

} // namespace dct
