// How much of the signal the first CoefficientCount coefficients keep, read
// off the model's state as it stands.
#pragma once

#include "dct.h"

#include <array>
#include <optional>

struct ReconstructionFigures {
    // Share of the level-shifted signal's energy, from 0 to 1. There is none
    // when every coefficient is zero: nothing to keep, nothing to lose.
    std::optional<double> energyShare;
    // Of the rebuilt signal against the samples, at the eight whole positions.
    double rmsError = 0.0;
    double largestError = 0.0;
};

// EvaluateIDCT at the positions 0 to 7.
std::array<double, kBlockLength> RebuiltAtSamplePositions();

ReconstructionFigures CurrentReconstructionFigures();
