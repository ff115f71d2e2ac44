// The cosines of the eight-point transform, cos((2j + 1) k pi / 16) for k
// and j from 0 to 7, with the angle scaled as every lesson scales it,
// (2j + 1) k * pi * 0.5 * 0.125. They are written out as the C library's
// std::cos gives them, bit for bit (a test holds them to it), so that a
// transform of eight samples, the one the window shows at its start among
// them, runs no trigonometry and maps none of its code and tables.
#pragma once

#include <array>
#include <cstddef>

namespace dct {

inline constexpr std::array<double, 8 * 8> kRowCosines{
    0x1p+0, 0x1p+0, 0x1p+0, 0x1p+0, 0x1p+0, 0x1p+0, 0x1p+0, 0x1p+0,
    0x1.f6297cff75cbp-1, 0x1.a9b66290ea1a3p-1, 0x1.1c73b39ae68c9p-1, 0x1.8f8b83c69a60dp-3, -0x1.8f8b83c69a608p-3, -0x1.1c73b39ae68c6p-1, -0x1.a9b66290ea1a4p-1, -0x1.f6297cff75cbp-1,
    0x1.d906bcf328d46p-1, 0x1.87de2a6aea964p-2, -0x1.87de2a6aea962p-2, -0x1.d906bcf328d46p-1, -0x1.d906bcf328d47p-1, -0x1.87de2a6aea96dp-2, 0x1.87de2a6aea967p-2, 0x1.d906bcf328d44p-1,
    0x1.a9b66290ea1a3p-1, -0x1.8f8b83c69a608p-3, -0x1.f6297cff75cbp-1, -0x1.1c73b39ae68c8p-1, 0x1.1c73b39ae68c5p-1, 0x1.f6297cff75cbp-1, 0x1.8f8b83c69a61dp-3, -0x1.a9b66290ea1a2p-1,
    0x1.6a09e667f3bcdp-1, -0x1.6a09e667f3bccp-1, -0x1.6a09e667f3bcep-1, 0x1.6a09e667f3bcbp-1, 0x1.6a09e667f3bcep-1, -0x1.6a09e667f3bc5p-1, -0x1.6a09e667f3bc9p-1, 0x1.6a09e667f3bc4p-1,
    0x1.1c73b39ae68c9p-1, -0x1.f6297cff75cbp-1, 0x1.8f8b83c69a60cp-3, 0x1.a9b66290ea1a5p-1, -0x1.a9b66290ea1a2p-1, -0x1.8f8b83c69a602p-3, 0x1.f6297cff75cb2p-1, -0x1.1c73b39ae68c2p-1,
    0x1.87de2a6aea964p-2, -0x1.d906bcf328d47p-1, 0x1.d906bcf328d44p-1, -0x1.87de2a6aea965p-2, -0x1.87de2a6aea971p-2, 0x1.d906bcf328d46p-1, -0x1.d906bcf328d43p-1, 0x1.87de2a6aea95fp-2,
    0x1.8f8b83c69a60dp-3, -0x1.1c73b39ae68c8p-1, 0x1.a9b66290ea1a5p-1, -0x1.f6297cff75cb2p-1, 0x1.f6297cff75cbp-1, -0x1.a9b66290ea1a1p-1, 0x1.1c73b39ae68c2p-1, -0x1.8f8b83c69a616p-3,
};

// cos((2j + 1) k pi / 16).
constexpr double RowCosine(int k, int j)
{
    return kRowCosines[static_cast<std::size_t>(k * 8 + j)];
}

} // namespace dct
