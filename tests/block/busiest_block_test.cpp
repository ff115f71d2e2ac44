#include "block/block_grid.h"
#include "block/busiest_block.h"
#include "block/test_images.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Mark {
    int x;
    int y;
    std::uint8_t grey;
};

block::GreyImage Flat(int width, int height, const std::vector<Mark>& marks)
{
    block::GreyImage image = block::BlankImage(width, height);
    std::fill(image.Pixels.begin(), image.Pixels.end(), std::uint8_t{100});
    for (const Mark& mark : marks)
        image.Pixels[static_cast<std::size_t>(mark.y * width + mark.x)] = mark.grey;
    return image;
}

// Block (col, row) as two halves, left dark and right light.
block::GreyImage HalvesAt(block::GreyImage image, int col, int row, std::uint8_t dark, std::uint8_t light)
{
    for (int y = row * 8; y < row * 8 + 8; ++y)
        for (int x = col * 8; x < col * 8 + 8; ++x)
            image.Pixels[static_cast<std::size_t>(y * image.Width + x)] = x < col * 8 + 4 ? dark : light;
    return image;
}

TEST(BusiestBlock, IsTheOneWhosePixelsSpreadFurthest)
{
    const struct {
        std::string name;
        block::GreyImage image;
        block::BlockSpot expected;
    } cases[] = {
        {"flat: every block alike, the first", Flat(24, 16, {}), {0, 0}},
        {"one pixel astray", Flat(24, 16, {{19, 10, 101}}), {2, 1}},
        {"a wide swing beats a narrow one before it", Flat(24, 16, {{1, 1, 90}, {12, 12, 250}}), {1, 1}},
        {"equals: the first in reading order", Flat(24, 16, {{10, 9, 0}, {11, 9, 200}, {17, 2, 0}, {18, 2, 200}}),
         {2, 0}},
        // Spread, not range: one pixel 150 away spreads less than a block
        // that is half 60 below and half 60 above its mean.
        {"spread beats range", HalvesAt(Flat(24, 16, {{1, 1, 250}}), 2, 1, 40, 160), {2, 1}},
        // Seven padded copies of the one dark pixel outweigh three real ones.
        {"an edge block counts its padding", Flat(10, 8, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {9, 0, 0}}), {1, 0}},
        {"no blocks at all", block::BlankImage(0, 0), {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(block::BusiestBlock(c.image), c.expected) << c.name;
}

// The edge picture opens where the edge is, on a block with both its greys.
TEST(BusiestBlock, FindsTheEdgeOfTheEdgePicture)
{
    const block::GreyImage edge = block::MakeTestImage(block::TestImage::Edge, 320, 240);
    const block::BlockSpot spot = block::BusiestBlock(edge);
    const block::PixelBlock pixels = block::BlockAt(edge, spot.Col, spot.Row);
    const auto dark = std::count(pixels.begin(), pixels.end(), *std::min_element(pixels.begin(), pixels.end()));
    EXPECT_GT(dark, 16);
    EXPECT_LT(dark, 48);
}

} // namespace
