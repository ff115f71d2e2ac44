// How far the row rebuilt from quantised coefficients lands from the samples.
#pragma once

#include "dct/dct.h"
#include "dct/quantisation.h"

#include <optional>

namespace dct {

struct QuantisationFigures {
    // Of the row rebuilt from the first CoefficientCount dequantised
    // coefficients, at the eight whole positions.
    double rmsError = 0.0;
    double largestError = 0.0;
    // The squared errors summed, as a share of the level-shifted samples'
    // energy. None when every sample is at the level shift.
    std::optional<double> errorEnergyShare;
    // That share in percent, to print with two decimals.
    std::optional<double> errorEnergyPercent;
    // Of all eight levels, whatever the count: what the file would store.
    int nonZeroLevels = 0;
};

// The model gives the samples and the count; the row, quantised from the
// model's coefficients, gives what is rebuilt.
QuantisationFigures QuantisationFiguresOf(const DctModel& model, const QuantisedRow& row);

} // namespace dct
