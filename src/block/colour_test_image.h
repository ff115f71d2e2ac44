// A colour picture the program draws itself, on which subsampling shows:
// saturated red strokes on blue, thin lines of pure colours, a soft wash of
// hues and a little grain. The same size always gives the same pixels.
#pragma once

#include "block/colour_image.h"

namespace block {

ColourImage MakeColourTestImage(int width, int height);

} // namespace block
