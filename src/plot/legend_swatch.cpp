#include "plot/legend_swatch.h"

namespace plot {

using drawing::BrushStyle;
using drawing::Canvas;

void DrawLegendSwatch(Canvas& canvas, int width, int height, bool used)
{
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetBrushColor(used ? canvas.Black() : canvas.Grey());
    canvas.FillRect(0, height / 4, width, height - height / 4);
}

} // namespace plot
