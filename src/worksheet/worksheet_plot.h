// The plot of a worksheet: the plot as the main window draws it, with the
// values of its grid lines written in the margin left of the frame.
#pragma once

#include "dct/dct.h"
#include "drawing/canvas.h"

namespace worksheet {

// At least plot::kPlotMinimumExtent each way.
void DrawWorksheetPlot(drawing::Canvas& canvas, int width, int height, const DctModel& model, bool showAll);

} // namespace worksheet
