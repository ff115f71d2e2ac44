/*
 * Checks the square of pixels that ColourSurroundOf cuts around one block, both as the picture has
 * it and as it looks after coding. Decode first rebuilds the three planes whole, then
 * Decoded::Sample gives the expected value at a picture position, and the test walks each square
 * cell by cell against both. This runs for each chroma sampling with squares inside, across and
 * far beyond the picture. A second test covers the arguments that must be refused, by exception
 * type.
 */
#include "block/colour_conversion.h"
#include "block/colour_surround.h"
#include "block/colour_test_image.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using block::Channel;
using block::ChromaSampling;

// Every plane rebuilt whole, block by block through the block lesson, then
// each pixel through JFIF's inverse from the samples it shares: another road
// to what a decoder shows than the one the square takes.
struct Decoded {
    // Indexed by ChannelIndex and kept at the padded size of each plane, so the chroma images can
    // be smaller than the luma one.
    std::array<block::GreyImage, 3> Planes;
    block::SharedPixels Shared;

    int Sample(Channel channel, int x, int y) const
    {
        // Luma has a sample for each pixel and must not be divided by the chroma sharing, so it
        // uses the default SharedPixels, which has to mean one by one for this to hold.
        const block::SharedPixels shared = channel == Channel::Y ? block::SharedPixels{} : Shared;
        return Planes[block::ChannelIndex(channel)].At(x / shared.Across, y / shared.Down);
    }
};

Decoded Decode(const block::ColourPlanes& planes, const block::ColourTables& tables)
{
    Decoded decoded{{}, block::SharedBy(planes.Sampling)};
    for (const Channel channel : block::kChannels) {
        const block::ColourPlane& plane = planes.Of(channel);
        block::GreyImage& rebuilt = decoded.Planes[block::ChannelIndex(channel)];
        rebuilt = block::BlankImage(plane.Padded.Width, plane.Padded.Height);
        for (int row = 0; row < block::PlaneBlocksDown(plane); ++row)
            for (int col = 0; col < block::PlaneBlocksAcross(plane); ++col) {
                const block::PixelBlock pixels = block::StudyColourBlock(planes, channel, col, row, tables).Rebuilt;
                for (int v = 0; v < 8; ++v)
                    for (int u = 0; u < 8; ++u)
                        rebuilt.Pixels[std::size_t((row * 8 + v) * rebuilt.Width + col * 8 + u)] =
                            pixels[block::CellIndex(v, u)];
            }
    }
    return decoded;
}

// Pixel for pixel the picture, what a decoder shows of it and the samples it
// shows them from, wherever the square meets the picture, and nothing beyond
// it: inside, at a corner, across the picture's cut edges (37 x 29 ends
// inside a block and inside a pair both ways), with odd margins.
TEST(ColourSurroundOf, HoldsThePictureAndWhatADecoderShowsAroundTheBlock)
{
    const block::ColourImage picture = block::MakeColourTestImage(37, 29);
    const block::ColourTables tables = block::ScaledColourTables(10);
    // The square is centred on the block: left is col * 8 + 4 - side / 2, and top likewise from
    // row. For column 3 and side 13 that is 24 + 4 - 6 = 22, leaving two columns before the block
    // and three after it. Side 96 takes in the whole picture with a border on all sides.
    const struct {
        int col, row, side, left, top;
    } cases[] = {{1, 1, 16, 4, 4}, {0, 0, 32, -12, -12}, {4, 3, 24, 24, 16}, {2, 1, 8, 16, 8}, {3, 2, 13, 22, 14},
                 {4, 0, 96, -12, -44}};
    for (const ChromaSampling sampling : block::kChromaSamplings) {
        const block::ColourPlanes planes = block::MakePlanes(picture, sampling);
        const Decoded decoded = Decode(planes, tables);
        for (const auto& c : cases) {
            const std::string name = std::string(block::ChromaSamplingName(sampling)) + " " + std::to_string(c.col) +
                                     "," + std::to_string(c.row) + " in " + std::to_string(c.side);
            const block::ColourSurround surround = block::ColourSurroundOf(picture, planes, tables, c.col, c.row, c.side);
            EXPECT_EQ(surround.Left, c.left) << name;
            EXPECT_EQ(surround.Top, c.top) << name;
            // The sizes are asserted, not just expected, since the loops below index each array up
            // to side * side - 1.
            const auto cells = std::size_t(c.side * c.side);
            ASSERT_EQ(surround.Original.size(), cells) << name;
            ASSERT_EQ(surround.Rebuilt.size(), cells) << name;
            for (const auto& samples : surround.RebuiltSamples)
                ASSERT_EQ(samples.size(), cells) << name;
            for (int j = 0; j < c.side; ++j)
                for (int i = 0; i < c.side; ++i) {
                    const int x = c.left + i;
                    const int y = c.top + j;
                    const auto at = std::size_t(j * c.side + i);
                    const std::string where = name + " at " + std::to_string(x) + "," + std::to_string(y);
                    // Cells off the picture must hold the marker in each array. The loop then
                    // moves on, because x and y may be negative or past the end and would index
                    // outside the picture's pixels.
                    if (x < 0 || y < 0 || x >= picture.Width || y >= picture.Height) {
                        EXPECT_EQ(surround.Original[at], block::kOutsidePicture) << where;
                        EXPECT_EQ(surround.Rebuilt[at], block::kOutsidePicture) << where;
                        for (const auto& samples : surround.RebuiltSamples)
                            EXPECT_EQ(samples[at], block::kOutsidePicture) << where;
                        continue;
                    }
                    const std::size_t pixel = picture.IndexOf(x, y);
                    EXPECT_EQ(surround.Original[at], block::PackedRgb(picture.Pixels[pixel], picture.Pixels[pixel + 1],
                                                                      picture.Pixels[pixel + 2]))
                        << where;
                    const int luma = decoded.Sample(Channel::Y, x, y);
                    const int cb = decoded.Sample(Channel::Cb, x, y);
                    const int cr = decoded.Sample(Channel::Cr, x, y);
                    const block::Rgb shown = block::RgbOf(std::uint8_t(luma), std::uint8_t(cb), std::uint8_t(cr));
                    EXPECT_EQ(surround.Rebuilt[at], block::PackedRgb(shown.R, shown.G, shown.B)) << where;
                    EXPECT_EQ(surround.RebuiltSamples[0][at], luma) << where;
                    EXPECT_EQ(surround.RebuiltSamples[1][at], cb) << where;
                    EXPECT_EQ(surround.RebuiltSamples[2][at], cr) << where;
                }
        }
    }
}

TEST(ColourSurroundOf, RefusesABlockOutsideASmallSquareAndPlanesOfAnotherPicture)
{
    const block::ColourImage picture = block::MakeColourTestImage(20, 16);
    const block::ColourPlanes planes = block::MakePlanes(picture, ChromaSampling::HalfEachWay);
    const block::ColourTables tables = block::ScaledColourTables(50);
    // Width 20 makes three blocks, columns 0 to 2, so column 3 is the first one outside. Side 7
    // fails because the square could not hold the block's 8 pixels.
    EXPECT_THROW(block::ColourSurroundOf(picture, planes, tables, 3, 0, 16), std::out_of_range);
    EXPECT_THROW(block::ColourSurroundOf(picture, planes, tables, 0, -1, 16), std::out_of_range);
    EXPECT_THROW(block::ColourSurroundOf(picture, planes, tables, 0, 0, 7), std::out_of_range);
    block::ColourTables zero = tables;
    zero.Chrominance[9] = 0;
    EXPECT_THROW(block::ColourSurroundOf(picture, planes, zero, 0, 0, 16), std::invalid_argument);
    // Widths 20 and 24 both pad to 24 luma columns, and their halves, 10 and 12, both to 16.
    // Comparing padded sizes alone would let this picture through; the true width has to be
    // compared.
    const block::ColourImage wider = block::MakeColourTestImage(24, 16);
    EXPECT_THROW(block::ColourSurroundOf(wider, planes, tables, 0, 0, 16), std::invalid_argument);
}

} // namespace
