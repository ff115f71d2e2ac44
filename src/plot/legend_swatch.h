// A legend's sample of one ink: a short bar in the colour the pictures use
// for it, centred in its area: black for what is used, grey for what is
// left out.
#pragma once

#include "drawing/canvas.h"

namespace plot {

void DrawLegendSwatch(drawing::Canvas& canvas, int width, int height, bool used);

} // namespace plot
