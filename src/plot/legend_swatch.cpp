/*
 * Sets pen and brush from the swatch, then picks the shape by its mark. A bar returns early; line
 * and dot are separate steps, so that DotsOnLine passes through both, with the dot on top.
 */
#include "plot/legend_swatch.h"

#include "plot/pixel.h"
#include "plot/plot_geometry.h"

namespace plot {

using drawing::BrushStyle;
using drawing::Canvas;
using drawing::Colour;
using drawing::PenStyle;

Colour InkOf(const Canvas& canvas, Ink ink)
{
    return ink == Ink::Black ? canvas.Black() : canvas.Grey();
}

namespace {

void UseSwatch(Canvas& canvas, const Swatch& swatch)
{
    canvas.SetPenStyle(PenStyleOf(swatch));
    canvas.SetPenColor(InkOf(canvas, swatch.ink));
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetBrushColor(InkOf(canvas, swatch.ink));
}

} // namespace

void DrawLegendSwatch(Canvas& canvas, int width, int height, const Swatch& swatch)
{
    UseSwatch(canvas, swatch);
    const int middle = height / 2;
    if (swatch.mark == Mark::Bar) {
        // Subtracting the same truncated quarter from the height keeps the gaps above and below
        // equal: a height of 18 gives 4 to 14, a gap of 4 on each side.
        canvas.FillRect(0, height / 4, width, height - height / 4);
        return;
    }
    if (swatch.mark != Mark::Dot) {
        canvas.MoveTo(0, middle);
        canvas.LineTo(width - 1, middle);
    }
    if (swatch.mark == Mark::Dot || swatch.mark == Mark::DotsOnLine) {
        const double centre = width / 2.0;
        canvas.Ellipse(TruncateToPixel(centre - kSampleDotRadius), TruncateToPixel(middle - kSampleDotRadius),
                       TruncateToPixel(centre + kSampleDotRadius), TruncateToPixel(middle + kSampleDotRadius));
    }
}

} // namespace plot
