// The colour file written while the pass works out its bands, against the
// file of the levels of the whole picture kept at once.
#include "block/colour_bands.h"
#include "block/colour_pass.h"
#include "block/colour_test_image.h"
#include "jpeg/jpeg_colour_bands.h"
#include "jpeg/jpeg_levels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <tuple>

namespace {

using block::ChromaSampling;

using SamplingAndBand = std::tuple<ChromaSampling, int>;

class ColourFileInBands : public testing::TestWithParam<SamplingAndBand> {};

// 197 x 131 ends inside an MCU both ways, so the writer reads filling
// blocks at the right and, at 4:2:0, a filling row of Y blocks at the bottom,
// with bands that end anywhere among the MCU rows.
TEST_P(ColourFileInBands, IsTheFileOfTheWholePicturesLevels)
{
    const auto [sampling, bandRows] = GetParam();
    const block::ColourImage image = block::MakeColourTestImage(197, 131);
    const block::ColourPlanes planes = block::MakePlanes(image, sampling);
    for (const int quality : {10, 90}) {
        const block::ColourTables tables = block::ScaledColourTables(quality);
        block::ImagePassControl control;
        control.KeepLevels = true;
        const auto whole = block::CompressColour(image, planes, tables, control);
        ASSERT_TRUE(whole.has_value());
        block::ColourBandPass pass(image, planes, tables, control, bandRows);
        int nextRow = 0;
        const auto file = jpeg::EncodeColourBands(pass, sampling, image.Width, image.Height, tables,
                                                  [&nextRow](const block::ColourBand& band) {
                                                      EXPECT_EQ(band.FirstMcuRow, nextRow);
                                                      nextRow += band.McuRows;
                                                  });
        ASSERT_TRUE(file.has_value());
        EXPECT_EQ(nextRow, block::McusDown(planes));
        EXPECT_EQ(*file, jpeg::EncodeColourLevels(whole->Levels, sampling, image.Width, image.Height, tables))
            << "quality " << quality;
    }
}

std::string ParamName(const testing::TestParamInfo<SamplingAndBand>& param)
{
    std::string name(block::ChromaSamplingName(std::get<0>(param.param)));
    std::replace(name.begin(), name.end(), ':', '_');
    return "s" + name + "_rows" + std::to_string(std::get<1>(param.param));
}

INSTANTIATE_TEST_SUITE_P(Samplings, ColourFileInBands,
    testing::Combine(testing::ValuesIn(block::kChromaSamplings), testing::Values(1, 3, 100)), ParamName);

// A pass cancelled before its first band or in the middle writes no file;
// what a band's taker throws comes out once libjpeg is done.
TEST(ColourFileInBands, StopsWithThePass)
{
    const block::ColourImage image = block::MakeColourTestImage(64, 80);
    const block::ColourPlanes planes = block::MakePlanes(image, ChromaSampling::HalfEachWay);
    const block::ColourTables tables = block::ScaledColourTables(50);
    std::atomic<bool> cancel{true};
    block::ImagePassControl control;
    control.KeepLevels = true;
    control.Cancel = &cancel;
    block::ColourBandPass cancelled(image, planes, tables, control, 1);
    EXPECT_FALSE(jpeg::EncodeColourBands(cancelled, ChromaSampling::HalfEachWay, 64, 80, tables, [](const block::ColourBand&) {}));

    cancel = false;
    block::ColourBandPass halfway(image, planes, tables, control, 1);
    EXPECT_FALSE(jpeg::EncodeColourBands(halfway, ChromaSampling::HalfEachWay, 64, 80, tables,
                                         [&cancel](const block::ColourBand& band) { cancel = band.FirstMcuRow >= 2; }));

    control.Cancel = nullptr;
    block::ColourBandPass refused(image, planes, tables, control, 2);
    EXPECT_THROW(jpeg::EncodeColourBands(refused, ChromaSampling::HalfEachWay, 64, 80, tables,
                                         [](const block::ColourBand&) { throw std::length_error("taken"); }),
                 std::length_error);
}

} // namespace
