// The eight DCT coefficients beside the DFT's real and imaginary parts, three
// bands of signed bars about their zero lines, k = 0 on the left, all on one
// scale: both transforms are orthonormal, so equal heights are equal energy.
// As kKeptBar where N real numbers (the count) keep the value, as kLeftOutBar
// where not;
// each band's name, as the window words it, is written on its left.
#pragma once

#include "dct/dct.h"
#include "dct/dft.h"
#include "drawing/canvas.h"

#include <array>
#include <string>

namespace plot {

inline constexpr int kTransformBands = 3;

// The DCT's band, the DFT's real parts, the DFT's imaginary parts.
using TransformBandNames = std::array<std::string, kTransformBands>;

void DrawTransformBars(drawing::Canvas& canvas, int width, int height, const dct::CoefficientBlock& coefficients,
                       const dct::DftBlock& transform, int count, const TransformBandNames& names);

} // namespace plot
