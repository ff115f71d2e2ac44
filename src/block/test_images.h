// Pictures the program draws itself, so the block lesson has something to
// show without a photo and the tests and benchmarks need no image file. The
// same size always gives the same pixels.
#pragma once

#include "block/grey_image.h"

#include <array>
#include <string_view>

namespace block {

enum class TestImage {
    Gradient, // smooth: almost everything in the lowest frequencies
    Edge,     // one sharp slanted boundary between dark and light
    Texture,  // fine detail in every block: the high frequencies
    Strokes,  // dark pen strokes on paper, like a line of text
};

inline constexpr std::array<TestImage, 4> kTestImages{
    TestImage::Gradient, TestImage::Edge, TestImage::Texture, TestImage::Strokes};

// The image's one-word name: "gradient", "edge", "texture", "strokes".
std::string_view TestImageName(TestImage image);

GreyImage MakeTestImage(TestImage image, int width, int height);

} // namespace block
