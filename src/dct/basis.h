// How much of the signal a model's first CoefficientCount coefficients keep.
#pragma once

#include "dct/dct.h"

#include <array>
#include <optional>

namespace dct {

struct ReconstructionFigures {
    // Share of the level-shifted signal's energy, from 0 to 1. There is none
    // when every coefficient is zero: nothing to keep, nothing to lose.
    std::optional<double> energyShare;
    // That share in percent as printed with two decimals: rounded exactly,
    // halves away from zero, where the samples are whole.
    std::optional<double> energyPercent;
    // Of the rebuilt signal against the samples, at the eight whole positions.
    double rmsError = 0.0;
    double largestError = 0.0;
};

// EvaluateIDCT at the positions 0 to 7.
SampleBlock RebuiltAtSamplePositions(const DctModel& model);

// The RMS and largest difference between a rebuilt row and the samples.
void MeasureErrors(const SampleBlock& rebuilt, const SampleBlock& samples, ReconstructionFigures& figures);

ReconstructionFigures ReconstructionFiguresOf(const DctModel& model);

} // namespace dct
