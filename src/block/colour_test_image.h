// Colour pictures the program draws itself. The same size always gives the
// same pixels.
#pragma once

#include "block/colour_image.h"

#include <array>

namespace block {

enum class ColourTestImage {
    // Saturated red strokes on blue and thin lines of pure colours over a
    // wash of hues, with a little grain: what subsampling visibly bleeds.
    Strokes,
    // The wash with soft discs of colour and the grain, as smooth in its
    // colours as most photographs are.
    Wash,
};

inline constexpr std::array<ColourTestImage, 2> kColourTestImages{ColourTestImage::Strokes, ColourTestImage::Wash};

ColourImage MakeColourTestImage(int width, int height, ColourTestImage kind = ColourTestImage::Strokes);

} // namespace block
