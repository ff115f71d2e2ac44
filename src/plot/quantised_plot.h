// The Quantise lesson's plot: the samples and the row rebuilt from the first
// CoefficientCount dequantised coefficients, over the exact rebuilt row in
// grey so that what quantisation moved stands out.
#pragma once

#include "dct/dct.h"
#include "dct/quantisation.h"
#include "drawing/canvas.h"

namespace plot {

// With the quantisation off it draws exactly what DrawPlot draws.
void DrawQuantisedPlot(drawing::Canvas& canvas, int width, int height, const DctModel& model,
                       const dct::Quantisation& quantisation, bool showAll);

} // namespace plot
