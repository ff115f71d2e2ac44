// A legend's sample of one ink: a short bar in the colour the pictures use
// for it, centred in its area.
#pragma once

#include "plot/canvas.h"

void DrawLegendSwatch(Canvas& canvas, int width, int height, Color color);
