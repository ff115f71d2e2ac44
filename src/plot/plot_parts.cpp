/*
 * Places frame, dots and rows through the caller's one PlotGeometry, so that they line up. The
 * frame changes the pen, so it has to be drawn before a caller chooses the pen for its rows. A row
 * is one path: its first vertex moves the current point and each later one draws a line from
 * there.
 */
#include "plot/plot_parts.h"

#include "dct/curve_positions.h"
#include "plot/pixel.h"

#include <cstddef>

namespace plot {

using drawing::Canvas;
using drawing::PenStyle;

namespace {

constexpr int kGridSpacing = 50;
constexpr int kTopGridValue = 300;
constexpr int kBottomValue = -300; // the solid bottom side, so no dotted line there

void DrawFrame(Canvas& canvas, const PlotGeometry& plot)
{
    // Three sides only: the dotted +300 line takes the place of the top.
    canvas.MoveTo(plot.Right(), plot.Top());
    canvas.LineTo(plot.Right(), plot.Bottom());
    canvas.LineTo(plot.Left(), plot.Bottom());
    canvas.LineTo(plot.Left(), plot.Top());
}

void DrawValueLine(Canvas& canvas, const PlotGeometry& plot, int value)
{
    const int y = plot.Row(value);
    canvas.MoveTo(plot.Left(), y);
    canvas.LineTo(plot.Right(), y);
}

void DrawGrid(Canvas& canvas, const PlotGeometry& plot)
{
    // Both loops start one spacing away from 0, which has its own solid line: 50 to 300 makes six
    // lines here, -50 to -250 five below.
    for (int value = kGridSpacing; value <= kTopGridValue; value += kGridSpacing)
        DrawValueLine(canvas, plot, value);
    for (int value = -kGridSpacing; value > kBottomValue; value -= kGridSpacing)
        DrawValueLine(canvas, plot, value);
}

void DrawVertex(Canvas& canvas, bool first, int x, int y)
{
    if (first)
        canvas.MoveTo(x, y);
    else
        canvas.LineTo(x, y);
}

} // namespace

void DrawPlotFrame(Canvas& canvas, const PlotGeometry& plot)
{
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenColor(canvas.Black());
    DrawFrame(canvas, plot);

    canvas.SetPenStyle(PenStyle::Dot);
    DrawGrid(canvas, plot);

    // The frame's pen, as the legends show the zero line.
    static_assert(kZeroLine.ink == Ink::Black && PenStyleOf(kZeroLine) == PenStyle::Solid);
    // Needed for more than the zero line: DrawPlot and DrawExercisePlot set no pen style
    // afterwards, so their rows would come out dotted without it.
    canvas.SetPenStyle(PenStyle::Solid);
    DrawValueLine(canvas, plot, 0);
}

void DrawSampleDots(Canvas& canvas, const PlotGeometry& plot, const dct::SampleBlock& samples)
{
    for (int i = 0; i < dct::kBlockLength; ++i) {
        const int cx = plot.Column(i);
        const int cy = plot.Row(samples[static_cast<std::size_t>(i)]);
        // A centre pinned at the end of int must not carry its box past it.
        canvas.Ellipse(TruncateToPixel(cx - kSampleDotRadius), TruncateToPixel(cy - kSampleDotRadius),
                       TruncateToPixel(cx + kSampleDotRadius), TruncateToPixel(cy + kSampleDotRadius));
    }
}

void DrawRebuiltRow(Canvas& canvas, const PlotGeometry& plot, const DctModel& model, bool curve)
{
    if (!curve) {
        // Whole positions go through Column, as the dots do, so each vertex shares its dot's
        // column.
        for (int i = 0; i < dct::kBlockLength; ++i)
            DrawVertex(canvas, i == 0, plot.Column(i), plot.Row(EvaluateIDCT(model, i)));
        return;
    }
    bool first = true;
    for (const double position : dct::CurvePositions()) {
        // CurveColumn rounds where Column truncates: at a width of 200, position 4 falls at
        // 108.57, which is column 109 here but 108 for the dot.
        DrawVertex(canvas, first, plot.CurveColumn(position), plot.Row(EvaluateIDCT(model, position)));
        first = false;
    }
}

void DrawRowLine(Canvas& canvas, const PlotGeometry& plot, const dct::SampleBlock& values)
{
    // The same Column and Row as in DrawSampleDots, so the line runs through the dots' centres.
    for (int i = 0; i < dct::kBlockLength; ++i)
        DrawVertex(canvas, i == 0, plot.Column(i), plot.Row(values[static_cast<std::size_t>(i)]));
}

} // namespace plot
