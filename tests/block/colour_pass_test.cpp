#include "block/block_grid.h"
#include "block/colour_pass.h"
#include "block/colour_test_image.h"
#include "block/image_pass.h"
#include "block/psnr.h"
#include "block/test_images.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <tuple>

namespace {

using block::Channel;
using block::ChromaSampling;

// A block that only fills out an MCU: the luminance DC code of a zero
// difference (2 bits) and an end of block (4 bits).
constexpr int kFillerBits = 6;

using SamplingAndQuality = std::tuple<ChromaSampling, int>;

class ColourPassAtQuality : public testing::TestWithParam<SamplingAndQuality> {};

// The pass and the one-block lessons are two roads through the same steps:
// every figure of one adds up from the other, the filling blocks included.
// 37 x 29 ends inside a block and inside an MCU both ways.
TEST_P(ColourPassAtQuality, AddsUpFromTheBlockLessons)
{
    const auto [sampling, quality] = GetParam();
    const block::ColourImage image = block::MakeColourTestImage(37, 29);
    const block::ColourPlanes planes = block::MakePlanes(image, sampling);
    const block::ColourTables tables = block::ScaledColourTables(quality);
    block::ImagePassControl control;
    control.KeepLevels = true;
    const auto result = block::CompressColour(image, planes, tables, control);
    ASSERT_TRUE(result.has_value());

    const block::SharedPixels shared = block::SharedBy(sampling);
    std::int64_t nonZero = 0;
    for (const Channel channel : block::kChannels) {
        const block::ColourPlane& plane = planes.Of(channel);
        const block::ColourPlane& rebuilt = result->RebuiltPlanes.Of(channel);
        const block::ImageLevels& kept = result->Levels[block::ChannelIndex(channel)];
        ASSERT_EQ(kept.Across, block::PlaneBlocksAcross(plane));
        ASSERT_EQ(kept.Down, block::PlaneBlocksDown(plane));
        std::int64_t bits = 0;
        for (int row = 0; row < kept.Down; ++row)
            for (int col = 0; col < kept.Across; ++col) {
                const block::BlockLesson lesson = block::StudyColourBlock(planes, channel, col, row, tables);
                bits += lesson.Bits;
                nonZero += std::count_if(lesson.Levels.begin(), lesson.Levels.end(), [](int level) { return level != 0; });
                ASSERT_EQ(kept.Blocks[static_cast<std::size_t>(row * kept.Across + col)], lesson.Levels);
                ASSERT_EQ(block::BlockAt(rebuilt.Padded, col, row), lesson.Rebuilt);
            }
        if (channel == Channel::Y) {
            const int blocks = block::McusAcross(planes) * block::McusDown(planes) * shared.Across * shared.Down;
            bits += kFillerBits * (blocks - kept.Across * kept.Down);
        }
        EXPECT_EQ(result->Bits[block::ChannelIndex(channel)], bits) << block::ChannelName(channel);
    }
    EXPECT_EQ(result->NonZeroLevels, nonZero);
    EXPECT_EQ(result->Rebuilt.Pixels, block::PlanesToColour(result->RebuiltPlanes, 37, 29).Pixels);
}

std::string ParamName(const testing::TestParamInfo<SamplingAndQuality>& param)
{
    std::string name(block::ChromaSamplingName(std::get<0>(param.param)));
    std::replace(name.begin(), name.end(), ':', '_');
    return "s" + name + "_q" + std::to_string(std::get<1>(param.param));
}

INSTANTIATE_TEST_SUITE_P(Samplings, ColourPassAtQuality,
    testing::Combine(testing::ValuesIn(block::kChromaSamplings), testing::Values(10, 50, 90)), ParamName);

// A grey picture in colour is the grey lesson: its Y plane is the grey
// picture, its colour differences all 128, so at full chroma resolution Y
// costs what the grey scan costs, and every channel is rebuilt as the grey.
TEST(CompressColour, GivesAGreyPictureTheGreyLessonsFigures)
{
    const block::GreyImage grey = block::MakeTestImage(block::TestImage::Texture, 45, 27);
    block::ColourImage image = block::BlankColourImage(45, 27);
    for (std::size_t i = 0; i < grey.Pixels.size(); ++i)
        std::fill_n(image.Pixels.begin() + static_cast<std::ptrdiff_t>(3 * i), 3, grey.Pixels[i]);
    const block::ColourTables tables = block::ScaledColourTables(50);
    const auto colour = block::CompressColour(image, block::MakePlanes(image, ChromaSampling::Full), tables);
    const auto lesson = block::CompressImage(grey, tables.Luminance);
    ASSERT_TRUE(colour.has_value());
    ASSERT_TRUE(lesson.has_value());
    EXPECT_EQ(colour->Bits[0], lesson->Bits);
    EXPECT_EQ(colour->NonZeroLevels, lesson->NonZeroLevels);
    EXPECT_DOUBLE_EQ(colour->PsnrY, lesson->Psnr);
    EXPECT_DOUBLE_EQ(colour->Psnr, lesson->Psnr);
    for (std::size_t i = 0; i < grey.Pixels.size(); ++i)
        ASSERT_EQ(colour->Rebuilt.Pixels[3 * i + 1], lesson->Rebuilt.Pixels[i]) << i;
}

// The DC difference the lesson shows is the scan's: at 4:2:0 the Y block
// after (1, 0) is (0, 1), and after the last column's top block the next
// MCU's first, past the filling block.
TEST(PreviousDcInScan, FollowsTheMcuOrder)
{
    const block::ColourImage image = block::MakeColourTestImage(37, 29);
    const block::ColourPlanes planes = block::MakePlanes(image, ChromaSampling::HalfEachWay);
    const block::StepTable steps = block::ScaledColourTables(50).Luminance;
    const auto dc = [&](int col, int row) { return block::StudyColourBlock(planes, Channel::Y, col, row, {steps, steps}).Levels[0]; };
    EXPECT_EQ(block::PreviousDcInScan(planes, Channel::Y, 0, 0, steps), 0);
    EXPECT_EQ(block::PreviousDcInScan(planes, Channel::Y, 0, 1, steps), dc(1, 0));
    EXPECT_EQ(block::PreviousDcInScan(planes, Channel::Y, 2, 0, steps), dc(1, 1));
    // Column 4 is the last; its MCU's right half only fills out.
    EXPECT_EQ(block::PreviousDcInScan(planes, Channel::Y, 4, 1, steps), dc(4, 0));
    EXPECT_EQ(block::PreviousDcInScan(planes, Channel::Y, 0, 2, steps), dc(4, 1));
    EXPECT_EQ(block::PreviousDcInScan(planes, Channel::Cb, 1, 0, block::ScaledColourTables(50).Chrominance),
        block::StudyColourBlock(planes, Channel::Cb, 0, 0, block::ScaledColourTables(50)).Levels[0]);
    EXPECT_THROW(block::StudyColourBlock(planes, Channel::Cb, 3, 0, block::ScaledColourTables(50)), std::out_of_range);
}

TEST(CompressColour, StopsWhenCancelledAndReportsTheRowsOfEveryPlane)
{
    const block::ColourImage image = block::MakeColourTestImage(20, 40);
    const block::ColourPlanes planes = block::MakePlanes(image, ChromaSampling::HalfEachWay);
    std::vector<std::pair<int, int>> calls;
    block::ImagePassControl control;
    control.ProgressEvery = 2;
    control.Progress = [&calls](int done, int total) { calls.emplace_back(done, total); };
    ASSERT_TRUE(block::CompressColour(image, planes, block::ScaledColourTables(50), control).has_value());
    // Five rows of Y blocks, then three of Cb and three of Cr.
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{2, 11}, {4, 11}, {5, 11}, {7, 11}, {8, 11}, {10, 11}, {11, 11}}));

    const std::atomic<bool> cancel{true};
    control.Cancel = &cancel;
    EXPECT_FALSE(block::CompressColour(image, planes, block::ScaledColourTables(50), control).has_value());
    EXPECT_THROW(block::CompressColour(block::MakeColourTestImage(21, 40), planes, block::ScaledColourTables(50)),
        std::invalid_argument);
}

} // namespace
