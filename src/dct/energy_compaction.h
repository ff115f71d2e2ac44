// How much of a row's energy the first N real numbers of each transform keep:
// the DCT's first N coefficients against the DFT's lowest frequencies.
#pragma once

#include "dct/dct.h"
#include "dct/dft.h"

#include <array>
#include <optional>

// Share of the level-shifted samples' energy, from 0 to 1, kept by N real
// numbers of the DFT (the frequencies DftKeepsFrequency names):
// |X_0|^2 + sum over kept k = 1..3 of 2 * |X_k|^2 + (N = 8: |X_4|^2), over the
// sum of all eight |X_k|^2. None when that sum is zero.
std::optional<double> DftEnergyShare(const DftBlock& transform, int realNumbers);

// Entry N - 1 holds the share kept by N = 1..8 real numbers; every entry is
// empty when the row has no energy (all samples 128).
using EnergyShares = std::array<std::optional<double>, kBlockLength>;

struct EnergyCompaction {
    EnergyShares dct;
    EnergyShares dft;
};

// The DCT's shares are those the row lesson reports for a count of N.
EnergyCompaction EnergyCompactionOf(const SampleBlock& samples);
