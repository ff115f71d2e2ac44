/*
 * Draws the frame first, then the target's line and dots in one ink, and the built curve last so
 * that it lies on top; the solid pen left by the frame serves them.
 */
#include "plot/exercise_plot.h"

#include "plot/plot_geometry.h"
#include "plot/plot_parts.h"

namespace plot {

using drawing::BrushStyle;
using drawing::Canvas;

void DrawExercisePlot(Canvas& canvas, int width, int height, const DctModel& exercise)
{
    const PlotGeometry plot(width, height);
    DrawPlotFrame(canvas, plot);

    canvas.SetPenColor(InkOf(canvas, kTargetRow.ink));
    canvas.SetBrushColor(InkOf(canvas, kTargetRow.ink));
    canvas.SetBrushStyle(BrushStyle::Solid);
    DrawRowLine(canvas, plot, exercise.Samples);
    DrawSampleDots(canvas, plot, exercise.Samples);

    canvas.SetPenColor(InkOf(canvas, kRebuiltRow.ink));
    DrawRebuiltRow(canvas, plot, exercise, true);
}

} // namespace plot
