/*
 * Checks the built-in pictures by making them afresh in each test. Two calls must give equal
 * pixels that fill the size asked for and span a wide range of greys, and the set of names must be
 * exactly the expected four. The last test puts the pictures through quantisation with the quality
 * 50 table and looks at which levels survive, so it also depends on the zig-zag order and the
 * image pass.
 */
#include "block/image_pass.h"
#include "block/test_images.h"
#include "block/zigzag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

TEST(TestImages, AreTheSameEveryTimeAndFillTheSize)
{
    for (const block::TestImage kind : block::kTestImages) {
        const block::GreyImage first = block::MakeTestImage(kind, 70, 45);
        EXPECT_EQ(first.Width, 70);
        EXPECT_EQ(first.Height, 45);
        EXPECT_EQ(first.Pixels.size(), 70U * 45U);
        EXPECT_EQ(first.Pixels, block::MakeTestImage(kind, 70, 45).Pixels) << block::TestImageName(kind);
        const auto [low, high] = std::minmax_element(first.Pixels.begin(), first.Pixels.end());
        EXPECT_GE(*high - *low, 100) << block::TestImageName(kind) << " has too little contrast";
    }
    // Sizes below one 8 by 8 block, the empty picture included, must still give exactly size *
    // size pixels: 0, 1 and 9.
    for (const block::TestImage kind : block::kTestImages)
        for (const int size : {0, 1, 3})
            EXPECT_EQ(block::MakeTestImage(kind, size, size).Pixels.size(), static_cast<std::size_t>(size * size));
}

TEST(TestImages, HaveDistinctNames)
{
    std::set<std::string> names;
    for (const block::TestImage kind : block::kTestImages)
        names.insert(std::string(block::TestImageName(kind)));
    EXPECT_EQ(names, (std::set<std::string>{"gradient", "edge", "texture", "strokes"}));
}

// Each picture is there to show a different side of the lesson: the smooth
// one needs only the lowest frequencies, the fine texture the most levels.
TEST(TestImages, RangeFromSmoothToBusy)
{
    const block::StepTable steps = dct::ScaledLuminanceTable(50);
    const block::ImageLevels gradient = block::QuantiseImage(block::MakeTestImage(block::TestImage::Gradient, 128, 128), steps);
    // Zig-zag positions 0, 1 and 2 hold the DC level and the two lowest frequencies; from position
    // 3 on each level must be zero.
    for (const block::LevelGrid& levels : gradient.Blocks) {
        const block::ZigZagLevels sequence = block::InZigZagOrder(levels);
        ASSERT_TRUE(std::all_of(sequence.begin() + 3, sequence.end(), [](int level) { return level == 0; }));
    }
    // One slot for each entry of kTestImages, so the array must grow with that list.
    std::int64_t nonZero[4]{};
    for (std::size_t i = 0; i < block::kTestImages.size(); ++i)
        nonZero[i] = block::CompressImage(block::MakeTestImage(block::kTestImages[i], 128, 128), steps)->NonZeroLevels;
    // Slot 2 follows the order of kTestImages, so reordering that list changes which picture must
    // come out busiest. A tie for the largest count passes too.
    EXPECT_EQ(*std::max_element(std::begin(nonZero), std::end(nonZero)), nonZero[2]);
}

} // namespace
