// Draws the samples and the rebuilt signal over a framed, gridded value axis.
#pragma once

#include "dct/dct.h"
#include "drawing/canvas.h"

namespace plot {

// width and height are the size of the area drawn into, in pixels. With
// showAll the rebuilt signal is a curve through 71 positions, otherwise a line
// through the eight sample positions.
// The least width and height in which the plot stands upright: its two
// margins of 40, and between them room for the twelve grid steps to stay
// apart.
inline constexpr int kPlotMinimumExtent = 2 * 40 + 60;

void DrawPlot(drawing::Canvas& canvas, int width, int height, const DctModel& model, bool showAll);

} // namespace plot
