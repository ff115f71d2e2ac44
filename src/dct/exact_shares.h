// The shares of energy as the lessons print them, in percent with two
// decimals: the exact share rounded, halves away from zero. Shares are often
// rational (the DCT's first coefficient keeps (sum s)^2 / (8 sum s^2), and
// so does the DFT's first number), and then may lie exactly on a half.
#pragma once

#include "dct/dct.h"
#include "dct/quantisation.h"

#include <optional>

namespace dct {

inline constexpr int kPrintedPercentDecimals = 2;

// The percent to print with kPrintedPercentDecimals decimals, from the share the
// double arithmetic computed. For whole samples (as every field gives) the
// value is the exactly rounded percent; for others the computed share in
// percent, as it always printed.
double DctKeptPercent(const SampleBlock& samples, int count, double computedShare);
// The DFT keeps X_0 to X_highest (with their mirrors), as its real numbers
// reach.
double DftKeptPercent(const SampleBlock& samples, int highestFrequency, double computedShare);

// The energy of the row rebuilt from the first count dequantised
// coefficients less the samples, as a share of the samples' energy, in
// percent; bound is how far the computed share may lie from the exact one.
double QuantisedErrorPercent(const SampleBlock& samples, int count, const QuantisedRow& row, double computedShare,
    double bound);

} // namespace dct
