// The row rebuilt from the DFT's lowest frequencies, as many as N real numbers
// can hold, to set beside the DCT rebuilt from its first N coefficients.
#pragma once

#include "dct/basis.h"
#include "dct/dct.h"
#include "dct/dft.h"

#include <optional>

namespace dct {

// The DFT's highest frequency (0..4) that N real numbers keep, every lower
// one kept with it: X_0 and X_4 take one real number each, X_1..X_3 two (the
// frequency and its mirror X_(8-k) carry the same two). So N = 1, 2 keep X_0;
// 3, 4 up to X_1; 5, 6 up to X_2; 7 up to X_3; 8 all. -1 for N below 1;
// N above 8 keeps what 8 does.
int HighestKeptDftFrequency(int realNumbers);

// Whether X_k, k = 0..7, is kept by N real numbers: X_(8-k) goes with X_k.
bool DftKeepsFrequency(int realNumbers, int k);

// The real trigonometric interpolation through the kept frequencies at
// position x (0 = first sample, 7 = last), level shift added back:
// 128 + (1/sqrt 8) * [X_0 + sum over kept k = 1..3 of
// 2 * (Re X_k * cos(2*pi*k*x/8) - Im X_k * sin(2*pi*k*x/8)) + X_4 * cos(pi*x)],
// X_4 only at N = 8. At whole positions with N = 8 it gives the samples back.
double EvaluateIDFT(const DftBlock& transform, int realNumbers, double x);

// EvaluateIDFT at the positions 0 to 7.
SampleBlock DftRebuiltAtSamplePositions(const DftBlock& transform, int realNumbers);

// Share of the level-shifted samples' energy, from 0 to 1, kept by N real
// numbers of the DFT (the frequencies DftKeepsFrequency names):
// |X_0|^2 + sum over kept k = 1..3 of 2 * |X_k|^2 + (N = 8: |X_4|^2), over the
// sum of all eight |X_k|^2. None when that sum is zero.
std::optional<double> DftEnergyShare(const DftBlock& transform, int realNumbers);

// What N real numbers of the DFT keep of these samples: the energy share as
// DftEnergyShare gives it and the errors at the eight sample positions.
ReconstructionFigures DftReconstructionFiguresOf(const SampleBlock& samples, int realNumbers);

} // namespace dct
