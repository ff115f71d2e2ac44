// The orthonormal eight-point DFT of a row, set beside the DCT to show why
// JPEG chose the cosine.
#pragma once

#include "dct/dct.h"

#include <array>
#include <complex>

namespace dct {

// Frequency k of the row, k = 0..7; for real samples X_(8-k) is the mirror
// (complex conjugate) of X_k.
using DftBlock = std::array<std::complex<double>, kBlockLength>;

// The fastest frequency, X_4, which alternates from sample to sample and is
// its own mirror.
inline constexpr int kDftNyquist = kBlockLength / 2;

// X_k = (1/sqrt 8) * sum over j of (s_j - 128) * e^(-2*pi*i*j*k/8). Every angle
// is a whole eighth of a turn, read from an exact table, so a part that
// vanishes in exact arithmetic comes out as +0.0 and never as a residue.
DftBlock ForwardDFT(const SampleBlock& samples);

} // namespace dct
