// One row per coefficient, k = 0 at the top: its weighted basis cosine, the
// term it adds to the rebuilt signal, as a curve over the positions 0 to 7
// with dots at the whole positions, and its "%.4f" text on the left. Rows the
// rebuilt signal leaves out (k >= the model's CoefficientCount) are grey.
#pragma once

#include "dct/dct.h"
#include "plot/canvas.h"

void DrawBasisRows(Canvas& canvas, int width, int height, const DctModel& model);
