// A row as one transform sees it beyond its ends, over three block lengths:
// a dot per position joined by lines, the row itself black and its copies
// grey, with a dotted line at each edge of the row, where a periodic copy
// jumps and a mirrored one meets itself.
#pragma once

#include "dct/signal_extension.h"
#include "drawing/canvas.h"

namespace plot {

void DrawExtension(drawing::Canvas& canvas, int width, int height, const dct::ExtendedRow& row);

} // namespace plot
