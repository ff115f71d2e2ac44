// How much of a row's energy the first N real numbers of each transform keep:
// the DCT's first N coefficients against the DFT's lowest frequencies.
#pragma once

#include "dct/dct.h"
#include "dct/dft_rebuild.h"

#include <array>
#include <optional>

namespace dct {

// Entry N - 1 holds the share kept by N = 1..8 real numbers; every entry is
// empty when the row has no energy (all samples 128).
using EnergyShares = std::array<std::optional<double>, kBlockLength>;

struct EnergyCompaction {
    EnergyShares dct;
    EnergyShares dft;
    // The same shares in percent as printed with two decimals, rounded
    // exactly, halves away from zero.
    EnergyShares dctPercent;
    EnergyShares dftPercent;
};

// The DCT's shares are those the row lesson reports for a count of N.
EnergyCompaction EnergyCompactionOf(const SampleBlock& samples);

} // namespace dct
