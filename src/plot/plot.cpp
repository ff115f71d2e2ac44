#include "plot.h"

#include "curve_positions.h"
#include "dct.h"
#include "pixel.h"

#include <cstddef>

namespace {

constexpr double kMargin = 40.0;
constexpr double kPositionSpan = 7.0;
constexpr double kValueSpan = 600.0;
constexpr double kValueOffset = 300.0; // puts -300 on the bottom side
constexpr int kGridSpacing = 50;
constexpr int kTopGridValue = 300;
constexpr int kBottomValue = -300; // the solid bottom side, so no dotted line there
constexpr double kDotRadius = 5.0;
constexpr double kCurveColumnRounding = 0.5;

// Where positions and values land for one paint box size. Everything is
// derived from the size at each paint; the int size is widened to double
// first so that no box size can overflow the arithmetic.
class PlotGeometry {
public:
    PlotGeometry(int width, int height)
        : right_(width - kMargin),
          bottom_(height - kMargin),
          sx_((width - 2.0 * kMargin) / kPositionSpan),
          sy_((height - 2.0 * kMargin) / kValueSpan)
    {
    }

    int Left() const { return TruncateToPixel(kMargin); }
    int Top() const { return TruncateToPixel(kMargin); }
    int Right() const { return TruncateToPixel(right_); }
    int Bottom() const { return TruncateToPixel(bottom_); }

    // Column of a whole sample position: a dot and a vertex of the eight-point line.
    int Column(double position) const { return TruncateToPixel(position * sx_ + kMargin); }

    // Column of a curve vertex. The half is added after the margin, and only
    // here, which puts the curve one column right of the dots in places.
    int CurveColumn(double position) const
    {
        return TruncateToPixel(position * sx_ + kMargin + kCurveColumnRounding);
    }

    int Row(double value) const { return TruncateToPixel(bottom_ - (value + kValueOffset) * sy_); }

private:
    double right_;
    double bottom_;
    double sx_;
    double sy_;
};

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
    for (int value = kGridSpacing; value <= kTopGridValue; value += kGridSpacing)
        DrawValueLine(canvas, plot, value);
    for (int value = -kGridSpacing; value > kBottomValue; value -= kGridSpacing)
        DrawValueLine(canvas, plot, value);
}

void DrawSampleDots(Canvas& canvas, const PlotGeometry& plot)
{
    for (int i = 0; i < kBlockLength; ++i) {
        const int cx = plot.Column(i);
        const int cy = plot.Row(Samples[static_cast<std::size_t>(i)]);
        // A centre pinned at the end of int must not carry its box past it.
        canvas.Ellipse(TruncateToPixel(cx - kDotRadius), TruncateToPixel(cy - kDotRadius),
                       TruncateToPixel(cx + kDotRadius), TruncateToPixel(cy + kDotRadius));
    }
}

void DrawVertex(Canvas& canvas, bool first, int x, int y)
{
    if (first)
        canvas.MoveTo(x, y);
    else
        canvas.LineTo(x, y);
}

void DrawSignalAtSamples(Canvas& canvas, const PlotGeometry& plot)
{
    for (int i = 0; i < kBlockLength; ++i)
        DrawVertex(canvas, i == 0, plot.Column(i), plot.Row(EvaluateIDCT(i)));
}

void DrawSignalCurve(Canvas& canvas, const PlotGeometry& plot)
{
    bool first = true;
    for (const double position : CurvePositions()) {
        DrawVertex(canvas, first, plot.CurveColumn(position), plot.Row(EvaluateIDCT(position)));
        first = false;
    }
}

} // namespace

void DrawPlot(Canvas& canvas, int width, int height, bool showAll)
{
    const PlotGeometry plot(width, height);

    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenColor(Color::Black);
    DrawFrame(canvas, plot);

    canvas.SetPenStyle(PenStyle::Dot);
    DrawGrid(canvas, plot);

    canvas.SetPenStyle(PenStyle::Solid);
    DrawValueLine(canvas, plot, 0);

    canvas.SetBrushColor(Color::Black);
    canvas.SetBrushStyle(BrushStyle::Solid);
    DrawSampleDots(canvas, plot);

    if (showAll)
        DrawSignalCurve(canvas, plot);
    else
        DrawSignalAtSamples(canvas, plot);
}
