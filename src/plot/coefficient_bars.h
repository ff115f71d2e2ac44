// A coefficient as a bar beside its row of the basis window: from a zero line
// in the middle of its area to the right when positive, to the left when
// negative, scaled so that the largest coefficient reaches the margin. As
// kKeptBar when the rebuilt signal uses it, as kLeftOutBar when the count
// leaves it out.
#pragma once

#include "dct/dct.h"
#include "drawing/canvas.h"

namespace plot {

// The magnitude of the largest coefficient, which every bar is scaled to.
double LargestCoefficient(const dct::CoefficientBlock& coefficients);

void DrawCoefficientBar(drawing::Canvas& canvas, int width, int height, double coefficient, double largest, bool used);

} // namespace plot
