// Pictures the block tests share: the built-in ones by name, and two made
// for the exact arithmetic.
#pragma once

#include "block/grey_image.h"
#include "block/test_images.h"

#include <algorithm>
#include <random>
#include <string>

namespace block {

// A picture of the given kind: the built-in ones, "photo" (smooth shading
// with grain, as a photograph has) or "ties" (flat and two-level blocks of
// every grey, where the rational positions land on halves often).
inline GreyImage SyntheticPicture(const std::string& name, int width, int height)
{
    for (const TestImage image : kTestImages)
        if (TestImageName(image) == name)
            return MakeTestImage(image, width, height);
    GreyImage picture = BlankImage(width, height);
    std::mt19937 engine(7U);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int value = 0;
            if (name == "photo") {
                value = 128 + (x * 97 / std::max(width, 1)) - (y * 61 / std::max(height, 1)) +
                        static_cast<int>(engine() % 9) - 4 + ((x / 13 + y / 11) % 3) * 20;
            } else {
                const int block = (y / 8) * 64 + x / 8;
                value = (block * 37) % 256;
                if (block % 3 == 1 && (x % 8) < 4)
                    value = (value + 128) % 256;
                if (block % 5 == 2 && (y % 8) < 4)
                    value = 255 - value;
            }
            picture.Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(std::clamp(value, 0, 255));
        }
    return picture;
}

} // namespace block
