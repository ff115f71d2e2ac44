// The pieces the row plots share: the frame with its grid, the samples' dots
// and a rebuilt row drawn as a line or a curve. Each draws with the pen and
// brush as the caller left them, except the frame, which sets its own.
#pragma once

#include "dct/dct.h"
#include "drawing/canvas.h"
#include "plot/legend_swatch.h"
#include "plot/plot_geometry.h"

namespace plot {

// What the row plots draw, as their legends show it.
inline constexpr Swatch kSampleDots{Mark::Dot, Ink::Black};
inline constexpr Swatch kRebuiltRow{Mark::SolidLine, Ink::Black};
// The frame's solid line at 0.
inline constexpr Swatch kZeroLine{Mark::SolidLine, Ink::Black};

// The three solid sides, the dotted grid every 50 and the solid zero line;
// the pen is left solid and black.
void DrawPlotFrame(drawing::Canvas& canvas, const PlotGeometry& plot);

void DrawSampleDots(drawing::Canvas& canvas, const PlotGeometry& plot, const dct::SampleBlock& samples);

// EvaluateIDCT of the model as one path: through the 71 curve positions with
// curve, otherwise through the eight sample positions.
void DrawRebuiltRow(drawing::Canvas& canvas, const PlotGeometry& plot, const DctModel& model, bool curve);

// A path through the eight values at the sample positions.
void DrawRowLine(drawing::Canvas& canvas, const PlotGeometry& plot, const dct::SampleBlock& values);

} // namespace plot
