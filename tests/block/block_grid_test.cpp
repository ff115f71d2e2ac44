/*
 * Checks how a picture is cut into 8 x 8 blocks: how many there are each way, which pixels an
 * inner block and an edge block hold, and which requests are refused. Most tests read a picture
 * whose greys tell their own position, so an expected value spells out row and column. BlockAt
 * takes the column first, CellIndex the row first.
 */
#include "block/block_grid.h"
#include "block/grey_image.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The grey y * 16 + x is unique only up to 16 x 16, where the last pixel is 15 * 16 + 15 = 255; a
// larger picture would repeat greys.
block::GreyImage Numbered(int width, int height)
{
    block::GreyImage image = block::BlankImage(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.Pixels[static_cast<std::size_t>(y * width + x)] = static_cast<std::uint8_t>(y * 16 + x);
    return image;
}

TEST(BlockGrid, CountsPartBlocksAsWholeOnes)
{
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {7, 1}, {8, 1}, {9, 2}, {16, 2}, {17, 3}, {4000, 500}};
    for (const auto& [pixels, blocks] : cases) {
        const block::GreyImage image = block::BlankImage(pixels, 3);
        EXPECT_EQ(block::BlocksAcross(image), blocks) << pixels;
        EXPECT_EQ(block::BlocksDown(block::BlankImage(3, pixels)), blocks) << pixels;
    }
}

TEST(BlockAt, CopiesAnInnerBlockAsItIs)
{
    const block::GreyImage image = Numbered(16, 16);
    const block::PixelBlock block = block::BlockAt(image, 1, 1);
    // Block (1, 1) starts at pixel (8, 8), so its cell in row 2, column 5 is the picture's row 10,
    // column 13.
    EXPECT_EQ(block[0], 8 * 16 + 8);
    EXPECT_EQ(block[block::CellIndex(7, 7)], 15 * 16 + 15);
    EXPECT_EQ(block[block::CellIndex(2, 5)], 10 * 16 + 13);
}

// 10 x 11: the right-hand blocks have two real columns, the bottom ones three
// real rows; the rest repeats the last column and the last row.
TEST(BlockAt, RepeatsTheLastColumnAndRowOfAnEdgeBlock)
{
    const block::GreyImage image = Numbered(10, 11);
    const block::PixelBlock corner = block::BlockAt(image, 1, 1);
    EXPECT_EQ(corner[block::CellIndex(0, 0)], 8 * 16 + 8);
    EXPECT_EQ(corner[block::CellIndex(0, 1)], 8 * 16 + 9);
    EXPECT_EQ(corner[block::CellIndex(0, 7)], 8 * 16 + 9);
    EXPECT_EQ(corner[block::CellIndex(2, 0)], 10 * 16 + 8);
    EXPECT_EQ(corner[block::CellIndex(7, 0)], 10 * 16 + 8);
    // Both repeats meet here: the cell takes the picture's last pixel, row 10, column 9.
    EXPECT_EQ(corner[block::CellIndex(7, 7)], 10 * 16 + 9);

    const block::GreyImage single = Numbered(1, 1);
    for (const auto pixel : block::BlockAt(single, 0, 0))
        EXPECT_EQ(pixel, 0);
}

TEST(BlockAt, RefusesBlocksOutsideTheGridAndImagesThatDoNotAddUp)
{
    // Two blocks each way, so index 2 is the first one outside.
    const block::GreyImage image = Numbered(10, 11);
    EXPECT_THROW(block::BlockAt(image, 2, 0), std::out_of_range);
    EXPECT_THROW(block::BlockAt(image, 0, 2), std::out_of_range);
    EXPECT_THROW(block::BlockAt(image, -1, 0), std::out_of_range);
    EXPECT_THROW(block::BlockAt(block::BlankImage(0, 0), 0, 0), std::out_of_range);

    // Block (0, 0) does exist here, so the refusal can only come from the pixel count no longer
    // matching width times height.
    block::GreyImage short_of_pixels = image;
    short_of_pixels.Pixels.pop_back();
    EXPECT_THROW(block::BlockAt(short_of_pixels, 0, 0), std::invalid_argument);
}

} // namespace
