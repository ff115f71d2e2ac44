// The orthonormal two-dimensional DCT-II of an 8x8 block and its inverse,
// each as the one-dimensional transform of src/dct applied to every row and
// then to every column, summed in index order.
#pragma once

#include "block/block_types.h"
#include "dct/cosine_sum.h"

#include <cstdint>

namespace block {

// C[v][u] of the pixels less 128.
CoefficientGrid ForwardDCT2D(const PixelBlock& pixels);

// The values less 128 that the coefficients describe, at every pixel place:
// columns first, then rows, undoing the forward transform's order.
CoefficientGrid InverseDCT2D(const CoefficientGrid& coefficients);

// w_k * cos((2j + 1) k pi / 16) as the transforms use it, k and j from 0 to 7.
double WeightedCosine(int k, int j);

// 16 times the value that the coefficients of a block give at the pixel
// place (y, x), or 16 times coefficient (v, u) of the values at every place:
// the sum of value * (c_(A+B) + c_(A-B)) with A and B the weighted cosines'
// angles, since w_v w_u cos cos = c_A c_B / 16.
dct::CosineSum SixteenTimesTransformed(const std::array<std::int64_t, dct::kBlockCells>& values, int v, int u, bool inverse);

} // namespace block
