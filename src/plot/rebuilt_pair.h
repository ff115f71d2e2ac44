// The row rebuilt by both transforms from the same N real numbers (the
// model's count), drawn over the samples: the DCT's continuous curve solid,
// the DFT's dotted, both in the full ink, the samples as dots.
#pragma once

#include "dct/dct.h"
#include "dct/dft.h"
#include "drawing/canvas.h"
#include "plot/legend_swatch.h"

namespace plot {

inline constexpr Swatch kPairDots{Mark::Dot, Ink::Black};
inline constexpr Swatch kDctCurve{Mark::SolidLine, Ink::Black};
inline constexpr Swatch kDftCurve{Mark::DottedLine, Ink::Black};

void DrawRebuiltPair(drawing::Canvas& canvas, int width, int height, const DctModel& model, const dct::DftBlock& transform);

} // namespace plot
