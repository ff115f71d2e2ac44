// The row rebuilt by both transforms from the same N real numbers (the
// model's count), drawn over the samples: the DCT's continuous curve solid,
// the DFT's dotted, both black, the samples as dots.
#pragma once

#include "dct/dct.h"
#include "dct/dft.h"
#include "drawing/canvas.h"

namespace plot {

void DrawRebuiltPair(drawing::Canvas& canvas, int width, int height, const DctModel& model, const dct::DftBlock& transform);

} // namespace plot
