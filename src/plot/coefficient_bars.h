// The eight coefficients as signed bars about a zero line, scaled to the
// largest: the ones the rebuilt signal uses black, the rest grey.
#pragma once

#include "dct/dct.h"
#include "plot/canvas.h"

void DrawCoefficientBars(Canvas& canvas, int width, int height, const DctModel& model);
