/*
 * Makes and checks grey pictures and works out a pixel's luma.
 */
#include "block/grey_image.h"

#include <algorithm>
#include <stdexcept>

namespace block {

void CheckImage(const GreyImage& image)
{
    // The signs are tested first because a negative size wraps when cast: -1 by -1 would multiply
    // to 1 and match a single pixel.
    if (image.Width < 0 || image.Height < 0)
        throw std::invalid_argument("an image size below zero");
    if (image.Pixels.size() != static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height))
        throw std::invalid_argument("the pixels do not fill the image size");
}

GreyImage BlankImage(int width, int height)
{
    GreyImage image;
    image.Width = std::max(width, 0);
    image.Height = std::max(height, 0);
    image.Pixels.assign(static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height), 0);
    return image;
}

// The weights add up to 1000, so a grey pixel keeps its value, and the 500 rounds halves up.
std::uint8_t GreyOf(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    // At most (255 * 1000 + 500) / 1000 = 255, so the narrowing never cuts.
    return static_cast<std::uint8_t>((299 * r + 587 * g + 114 * b + 500) / 1000);
}

} // namespace block
