/*
 * Checks, makes and converts pictures of three interleaved values a pixel. Both conversions start
 * from a blank picture of the source's size and fill it in the same pixel order.
 */
#include "block/colour_image.h"

#include <algorithm>
#include <stdexcept>

namespace block {

void CheckImage(const ColourImage& image)
{
    // Tested before the casts below, which would turn a negative size into a huge unsigned one.
    if (image.Width < 0 || image.Height < 0)
        throw std::invalid_argument("an image size below zero");
    if (image.Pixels.size() != 3 * static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height))
        throw std::invalid_argument("the pixels do not fill the image size");
}

ColourImage BlankColourImage(int width, int height)
{
    ColourImage image;
    image.Width = std::max(width, 0);
    image.Height = std::max(height, 0);
    image.Pixels.assign(3 * static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height), 0);
    return image;
}

ColourImage ColourOfGrey(const GreyImage& image)
{
    ColourImage colour = BlankColourImage(image.Width, image.Height);
    auto out = colour.Pixels.begin();
    // fill_n returns the place after the three values it wrote, where the next pixel starts.
    for (const std::uint8_t grey : image.Pixels)
        out = std::fill_n(out, 3, grey);
    return colour;
}

GreyImage GreyOfColour(const ColourImage& image)
{
    GreyImage grey = BlankImage(image.Width, image.Height);
    // i counts pixels, so pixel 2 takes its red, green and blue from 6, 7 and 8.
    for (std::size_t i = 0; i < grey.Pixels.size(); ++i)
        grey.Pixels[i] = GreyOf(image.Pixels[3 * i], image.Pixels[3 * i + 1], image.Pixels[3 * i + 2]);
    return grey;
}

} // namespace block
