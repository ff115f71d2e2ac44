// The orthonormal two-dimensional DCT-II of an 8x8 block and its inverse,
// each as the one-dimensional transform of src/dct applied to every row and
// then to every column, summed in index order.
#pragma once

#include "block/block_types.h"

// C[v][u] of the pixels less 128.
CoefficientGrid ForwardDCT2D(const PixelBlock& pixels);

// The values less 128 that the coefficients describe, at every pixel place:
// columns first, then rows, undoing the forward transform's order.
CoefficientGrid InverseDCT2D(const CoefficientGrid& coefficients);

// w_k * cos((2j + 1) k pi / 16) as the transforms use it, k and j from 0 to 7.
double WeightedCosine(int k, int j);
