/*
 * Compares the square cut out around a block with two whole pictures, the original and the one
 * CompressImage rebuilds with the same steps. The square's place is given by Left and Top, which
 * go negative when it reaches past the picture's left or top edge. A second test covers the
 * refusals and tells a bad place or side from a bad step table by the exception's type.
 */
#include "block/block_grid.h"
#include "block/block_surround.h"
#include "block/image_pass.h"
#include "dct/jpeg_quality.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// 37 is odd, so no two pixels of a row up to 256 wide are equal, and a square shifted sideways by
// a pixel cannot pass unnoticed.
block::GreyImage Stripes(int width, int height)
{
    block::GreyImage image = block::BlankImage(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.Pixels[static_cast<std::size_t>(y * width + x)] = static_cast<std::uint8_t>((x * 37 + y * 11) % 256);
    return image;
}

// Pixel for pixel what the picture holds and what the whole picture's pass
// rebuilds, wherever the square meets the picture, and nothing beyond it:
// inside, at a corner, on blocks the picture's edge cuts, with odd margins.
TEST(SurroundOf, HoldsThePictureAndItsRebuiltPixelsAroundTheBlock)
{
    const block::GreyImage image = Stripes(29, 21);
    const block::StepTable steps = dct::ScaledLuminanceTable(10);
    const block::GreyImage rebuilt = block::CompressImage(image, steps)->Rebuilt;
    // Left is col * 8 - (side - 8) / 2, and Top likewise from the row. Side 13 leaves a margin of
    // 5, of which 2 go before the block and 3 after: 1 * 8 - 2 = 6 and 2 * 8 - 2 = 14.
    const struct {
        int col, row, side, left, top;
    } cases[] = {{1, 1, 16, 4, 4}, {0, 0, 32, -12, -12}, {3, 2, 24, 16, 8}, {2, 1, 8, 16, 8}, {1, 2, 13, 6, 14}};
    for (const auto& c : cases) {
        const std::string name = std::to_string(c.col) + "," + std::to_string(c.row) + " in " + std::to_string(c.side);
        const block::Surround surround = block::SurroundOf(image, c.col, c.row, c.side, steps);
        EXPECT_EQ(surround.Left, c.left) << name;
        EXPECT_EQ(surround.Top, c.top) << name;
        ASSERT_EQ(surround.Original.size(), std::size_t(c.side * c.side)) << name;
        ASSERT_EQ(surround.Rebuilt.size(), surround.Original.size()) << name;
        for (int j = 0; j < c.side; ++j)
            for (int i = 0; i < c.side; ++i) {
                const int x = c.left + i;
                const int y = c.top + j;
                // The picture's own size counts, not that of its padded blocks: block (3, 2) spans
                // columns 24 to 31, but 29 to 31 are outside.
                const bool inside = x >= 0 && y >= 0 && x < image.Width && y < image.Height;
                const auto at = std::size_t(j * c.side + i);
                // Meaningless for a cell outside, where a negative sum wraps to a huge index; it
                // is used only when inside holds.
                const auto pixel = std::size_t(y * image.Width + x);
                EXPECT_EQ(surround.Original[at], inside ? image.Pixels[pixel] : block::kOutsidePicture) << name;
                EXPECT_EQ(surround.Rebuilt[at], inside ? rebuilt.Pixels[pixel] : block::kOutsidePicture) << name;
            }
    }
}

TEST(SurroundOf, RefusesABlockOutsideAndASquareSmallerThanABlock)
{
    const block::GreyImage image = Stripes(16, 16);
    const block::StepTable steps = dct::ScaledLuminanceTable(50);
    EXPECT_THROW(block::SurroundOf(image, 2, 0, 16, steps), std::out_of_range);
    EXPECT_THROW(block::SurroundOf(image, 0, -1, 16, steps), std::out_of_range);
    EXPECT_THROW(block::SurroundOf(image, 0, 0, 7, steps), std::out_of_range);
    // Place and side are valid here, so the zero step alone causes the refusal.
    block::StepTable zero = steps;
    zero[5] = 0;
    EXPECT_THROW(block::SurroundOf(image, 0, 0, 16, zero), std::invalid_argument);
}

} // namespace
