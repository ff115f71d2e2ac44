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
    for (const TestImage kind : kTestImages) {
        const GreyImage first = MakeTestImage(kind, 70, 45);
        EXPECT_EQ(first.Width, 70);
        EXPECT_EQ(first.Height, 45);
        EXPECT_EQ(first.Pixels.size(), 70U * 45U);
        EXPECT_EQ(first.Pixels, MakeTestImage(kind, 70, 45).Pixels) << TestImageName(kind);
        const auto [low, high] = std::minmax_element(first.Pixels.begin(), first.Pixels.end());
        EXPECT_GE(*high - *low, 100) << TestImageName(kind) << " has too little contrast";
    }
    for (const TestImage kind : kTestImages)
        for (const int size : {0, 1, 3})
            EXPECT_EQ(MakeTestImage(kind, size, size).Pixels.size(), static_cast<std::size_t>(size * size));
}

TEST(TestImages, HaveDistinctNames)
{
    std::set<std::string> names;
    for (const TestImage kind : kTestImages)
        names.insert(std::string(TestImageName(kind)));
    EXPECT_EQ(names, (std::set<std::string>{"gradient", "edge", "texture", "strokes"}));
}

// Each picture is there to show a different side of the lesson: the smooth
// one needs only the lowest frequencies, the fine texture the most levels.
TEST(TestImages, RangeFromSmoothToBusy)
{
    const StepTable steps = dct::ScaledLuminanceTable(50);
    const ImageLevels gradient = QuantiseImage(MakeTestImage(TestImage::Gradient, 128, 128), steps);
    for (const LevelGrid& levels : gradient.Blocks) {
        const ZigZagLevels sequence = InZigZagOrder(levels);
        ASSERT_TRUE(std::all_of(sequence.begin() + 3, sequence.end(), [](int level) { return level == 0; }));
    }
    std::int64_t nonZero[4]{};
    for (std::size_t i = 0; i < kTestImages.size(); ++i)
        nonZero[i] = CompressImage(MakeTestImage(kTestImages[i], 128, 128), steps)->NonZeroLevels;
    EXPECT_EQ(*std::max_element(std::begin(nonZero), std::end(nonZero)), nonZero[2]);
}

} // namespace
