#include "dct/basis.h"

#include "dct/exact_shares.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace dct {

namespace {

// Sum of C[k]^2 over the first count coefficients against the sum over all;
// one loop in one order, so that a count of 8 gives exactly 1.
std::optional<double> EnergyShare(const CoefficientBlock& coefficients, int count)
{
    double kept = 0.0;
    double total = 0.0;
    for (int k = 0; k < kBlockLength; ++k) {
        const double coefficient = coefficients[static_cast<std::size_t>(k)];
        const double energy = coefficient * coefficient;
        total += energy;
        if (k < count)
            kept += energy;
    }
    if (total == 0.0)
        return std::nullopt;
    return kept / total;
}

} // namespace

SampleBlock RebuiltAtSamplePositions(const DctModel& model)
{
    SampleBlock rebuilt{};
    for (int j = 0; j < kBlockLength; ++j)
        rebuilt[static_cast<std::size_t>(j)] = EvaluateIDCT(model, j);
    return rebuilt;
}

void MeasureErrors(const SampleBlock& rebuilt, const SampleBlock& samples, ReconstructionFigures& figures)
{
    double squares = 0.0;
    figures.largestError = 0.0;
    for (std::size_t j = 0; j < rebuilt.size(); ++j) {
        const double error = std::abs(rebuilt[j] - samples[j]);
        squares += error * error;
        figures.largestError = std::max(figures.largestError, error);
    }
    figures.rmsError = std::sqrt(squares / kBlockLength);
}

ReconstructionFigures ReconstructionFiguresOf(const DctModel& model)
{
    ReconstructionFigures figures;
    figures.energyShare = EnergyShare(model.Coefficients, model.CoefficientCount);
    // Exactly only for the model's own coefficients, as ComputeDCT leaves them.
    if (figures.energyShare)
        figures.energyPercent = model.Coefficients == ForwardDCT(model.Samples)
                                    ? DctKeptPercent(model.Samples, model.CoefficientCount, *figures.energyShare)
                                    : *figures.energyShare * 100.0;
    MeasureErrors(RebuiltAtSamplePositions(model), model.Samples, figures);
    return figures;
}

} // namespace dct
