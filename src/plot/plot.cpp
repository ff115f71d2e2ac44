/*
 * Draws the frame, then the sample dots and over them the rebuilt row; both rely on the solid
 * black pen that DrawPlotFrame leaves, so it goes first.
 */
#include "plot/plot.h"

#include "dct/dct.h"
#include "plot/plot_geometry.h"
#include "plot/plot_parts.h"

namespace plot {

using drawing::BrushStyle;
using drawing::Canvas;

void DrawPlot(Canvas& canvas, int width, int height, const DctModel& model, bool showAll)
{
    const PlotGeometry plot(width, height);

    DrawPlotFrame(canvas, plot);

    canvas.SetBrushColor(canvas.Black());
    canvas.SetBrushStyle(BrushStyle::Solid);
    DrawSampleDots(canvas, plot, model.Samples);

    DrawRebuiltRow(canvas, plot, model, showAll);
}

} // namespace plot
