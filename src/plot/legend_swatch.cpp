#include "plot/legend_swatch.h"

void DrawLegendSwatch(Canvas& canvas, int width, int height, Color color)
{
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetBrushColor(color);
    canvas.FillRect(0, height / 4, width, height - height / 4);
}
