// Eight values as a row of eight grey squares, as eight pixels of an image
// would show them: 0 black, 255 white, anything beyond clamped.
#pragma once

#include "drawing/canvas.h"
#include "dct/dct.h"

#include <array>

namespace plot {

// The nearest level from 0 to 255.
int GreyLevel(double value);

// The squares are as large as the area allows, from its top left corner, with
// a frame around them so that white ones still show on a light background.
void DrawGreyStrip(drawing::Canvas& canvas, int width, int height, const dct::SampleBlock& values);

} // namespace plot
