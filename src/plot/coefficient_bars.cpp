/*
 * Draws a signed bar out from a centre line and then the line itself, on a scale set by the
 * largest magnitude, which LargestCoefficient finds and the caller hands on.
 */
#include "plot/coefficient_bars.h"

#include "plot/legend_swatch.h"
#include "plot/pixel.h"

#include <algorithm>
#include <cmath>

namespace plot {

using drawing::BrushStyle;
using drawing::Canvas;
using drawing::PenStyle;

namespace {

constexpr double kMargin = 4.0;
constexpr double kBarShareOfHeight = 0.6;

} // namespace

double LargestCoefficient(const dct::CoefficientBlock& coefficients)
{
    double largest = 0.0;
    for (const double coefficient : coefficients)
        largest = std::max(largest, std::abs(coefficient));
    return largest;
}

void DrawCoefficientBar(Canvas& canvas, int width, int height, double coefficient, double largest, bool used)
{
    const double zero = width / 2.0;
    // With a width of 108 and a largest of 10 the scale is 5, so -4 ends at column 34, with zero
    // at 54. A largest of 0, or a width under 8, gives scale 0 and an empty bar.
    const double scale = largest > 0.0 ? std::max(0.0, zero - kMargin) / largest : 0.0;
    const double inset = height * (1.0 - kBarShareOfHeight) / 2.0;
    const int zeroColumn = TruncateToPixel(zero);
    const int end = TruncateToPixel(zero + coefficient * scale);

    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetBrushColor(InkOf(canvas, (used ? kKeptBar : kLeftOutBar).ink));
    // A negative coefficient ends left of zero, so the ends are put in order first.
    canvas.FillRect(std::min(zeroColumn, end), TruncateToPixel(inset), std::max(zeroColumn, end),
                    TruncateToPixel(height - inset));

    // Over the bar, so that a bar of nearly nothing still shows where zero is.
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenColor(canvas.Black());
    canvas.MoveTo(zeroColumn, 0);
    canvas.LineTo(zeroColumn, height - 1);
}

} // namespace plot
