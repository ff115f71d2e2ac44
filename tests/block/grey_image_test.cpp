/*
 * Checks the conversion of a colour to grey and the rule that an image's pixel count must match
 * its size.
 */
#include "block/grey_image.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(GreyOf, WeighsTheColoursAsJpegDoesAndRoundsHalvesUp)
{
    // In thousandths the weights are 299, 587 and 114. They sum to 1000, so white stays 255, and
    // pure red gives 76245, which rounds to 76.
    const struct {
        int r, g, b, grey;
    } cases[] = {
        {0, 0, 0, 0}, {255, 255, 255, 255}, {255, 0, 0, 76}, {0, 255, 0, 150}, {0, 0, 255, 29},
        {0, 12, 4, 8},      // 7044 + 456 = 7500: exactly a half, up
        {1, 1, 0, 1},       // 886: up
        {0, 0, 4, 0},       // 456: down
    };
    for (const auto& c : cases)
        EXPECT_EQ(block::GreyOf(static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g), static_cast<std::uint8_t>(c.b)),
            c.grey)
            << c.r << "," << c.g << "," << c.b;
}

TEST(CheckImage, AcceptsOnlyPixelsThatFillTheSize)
{
    EXPECT_NO_THROW(block::CheckImage(block::BlankImage(3, 5)));
    EXPECT_NO_THROW(block::CheckImage(block::BlankImage(0, 0)));
    // A negative side gives an image with no pixels instead of a huge allocation.
    EXPECT_EQ(block::BlankImage(-2, 4).Pixels.size(), 0U);

    block::GreyImage negative;
    // Two negative sides multiply to a positive 64, so the sign of the product alone would not
    // reveal them.
    negative.Width = -8;
    negative.Height = -8;
    EXPECT_THROW(block::CheckImage(negative), std::invalid_argument);
    block::GreyImage tooMany = block::BlankImage(3, 5);
    tooMany.Pixels.push_back(0);
    EXPECT_THROW(block::CheckImage(tooMany), std::invalid_argument);
}

} // namespace
