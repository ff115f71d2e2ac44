// The Quantise lesson's plot: the samples and the row rebuilt from the first
// CoefficientCount dequantised coefficients, over the exact rebuilt row in
// grey so that what quantisation moved stands out.
#pragma once

#include "dct/dct.h"
#include "dct/quantisation.h"
#include "drawing/canvas.h"
#include "plot/legend_swatch.h"

namespace plot {

// The exact rebuilt row beneath; the quantised one is drawn as kRebuiltRow.
inline constexpr Swatch kExactRow{Mark::SolidLine, Ink::Grey};

// With the quantisation off it draws exactly what DrawPlot draws.
void DrawQuantisedPlot(drawing::Canvas& canvas, int width, int height, const DctModel& model,
                       const dct::Quantisation& quantisation, bool showAll);

} // namespace plot
