// The DFT summed directly in long double with the library's own cosine and
// sine of every angle: none of the exact table, none of the program's order.
#pragma once

#include "dct/dct.h"

#include <array>
#include <cmath>
#include <complex>
#include <cstddef>
#include <numbers>

using ReferenceDft = std::array<std::complex<long double>, dct::kBlockLength>;

inline ReferenceDft ReferenceDftOf(const dct::SampleBlock& samples)
{
    const long double pi = std::numbers::pi_v<long double>;
    ReferenceDft transform{};
    for (int k = 0; k < dct::kBlockLength; ++k) {
        long double real = 0.0L;
        long double imaginary = 0.0L;
        for (int j = 0; j < dct::kBlockLength; ++j) {
            const long double shifted = samples[static_cast<std::size_t>(j)] - 128.0L;
            const long double angle = 2.0L * pi * j * k / dct::kBlockLength;
            real += shifted * std::cos(angle);
            imaginary -= shifted * std::sin(angle);
        }
        transform[static_cast<std::size_t>(k)] = {real / std::sqrt(8.0L), imaginary / std::sqrt(8.0L)};
    }
    return transform;
}

// The level-shifted samples' energy, which both orthonormal transforms keep.
inline long double ShiftedEnergy(const dct::SampleBlock& samples)
{
    long double energy = 0.0L;
    for (const double sample : samples)
        energy += (sample - 128.0L) * (sample - 128.0L);
    return energy;
}
