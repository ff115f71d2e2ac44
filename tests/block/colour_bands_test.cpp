#include "block/colour_bands.h"
#include "block/colour_pass.h"
#include "block/colour_test_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

namespace {

using block::ChromaSampling;

using SamplingAndBand = std::tuple<ChromaSampling, int>;

class ColourBandsOfRows : public testing::TestWithParam<SamplingAndBand> {};

// Bands of any height hand over the whole pass a piece at a time: their rows
// and levels put together are the whole picture's, and the figures added up
// are the same. 37 x 70 at 4:2:0 ends inside an MCU both ways, its last MCU
// row holding a single row of Y blocks.
TEST_P(ColourBandsOfRows, PutTogetherAreTheWholePass)
{
    const auto [sampling, bandRows] = GetParam();
    const block::ColourImage image = block::MakeColourTestImage(37, 70);
    const block::ColourPlanes planes = block::MakePlanes(image, sampling);
    const block::ColourTables tables = block::ScaledColourTables(40);
    block::ImagePassControl control;
    control.KeepLevels = true;
    const auto whole = block::CompressColour(image, planes, tables, control);
    ASSERT_TRUE(whole.has_value());

    block::ColourBandPass pass(image, planes, tables, control, bandRows);
    std::vector<std::uint8_t> rebuilt;
    std::array<std::vector<block::LevelGrid>, 3> levels;
    int nextRow = 0;
    while (pass.Next()) {
        const block::ColourBand& band = pass.Band();
        ASSERT_EQ(band.FirstMcuRow, nextRow);
        ASSERT_EQ(band.Top, std::min(image.Height, band.FirstMcuRow * 8 * block::SharedBy(sampling).Down));
        nextRow += band.McuRows;
        rebuilt.insert(rebuilt.end(), band.Rebuilt.Pixels.begin(), band.Rebuilt.Pixels.end());
        for (std::size_t c = 0; c < 3; ++c)
            levels[c].insert(levels[c].end(), band.Levels[c].Blocks.begin(), band.Levels[c].Blocks.end());
    }
    EXPECT_FALSE(pass.Cancelled());
    EXPECT_EQ(nextRow, block::McusDown(planes));
    EXPECT_EQ(rebuilt, whole->Rebuilt.Pixels);
    for (std::size_t c = 0; c < 3; ++c)
        EXPECT_EQ(levels[c], whole->Levels[c].Blocks) << c;
    const block::ColourResult figures = pass.Figures();
    EXPECT_EQ(figures.Bits, whole->Bits);
    EXPECT_EQ(figures.NonZeroLevels, whole->NonZeroLevels);
    EXPECT_EQ(figures.Psnr, whole->Psnr);
    EXPECT_EQ(figures.PsnrY, whole->PsnrY);
}

std::string ParamName(const testing::TestParamInfo<SamplingAndBand>& param)
{
    std::string name(block::ChromaSamplingName(std::get<0>(param.param)));
    std::replace(name.begin(), name.end(), ':', '_');
    return "s" + name + "_rows" + std::to_string(std::get<1>(param.param));
}

INSTANTIATE_TEST_SUITE_P(Samplings, ColourBandsOfRows,
    testing::Combine(testing::ValuesIn(block::kChromaSamplings), testing::Values(1, 2, 4)), ParamName);

} // namespace
