#include "block/block_grid.h"
#include "block/block_lesson.h"
#include "block/image_pass.h"
#include "block/psnr.h"
#include "block/test_images.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

class ImagePassAtQuality : public testing::TestWithParam<std::pair<block::TestImage, int>> {};

// The whole-image pass and the one-block lesson are two roads through the
// same steps; every figure of one must add up from the other. 37 x 29 gives
// part blocks on both edges.
TEST_P(ImagePassAtQuality, AddsUpFromTheBlockLessons)
{
    const auto [kind, quality] = GetParam();
    const block::GreyImage image = block::MakeTestImage(kind, 37, 29);
    const block::StepTable steps = dct::ScaledLuminanceTable(quality);
    const auto result = block::CompressImage(image, steps);
    ASSERT_TRUE(result.has_value());
    ASSERT_EQ(result->Rebuilt.Width, 37);
    ASSERT_EQ(result->Rebuilt.Height, 29);

    std::int64_t bits = 0;
    std::int64_t nonZero = 0;
    for (int row = 0; row < block::BlocksDown(image); ++row)
        for (int col = 0; col < block::BlocksAcross(image); ++col) {
            const block::BlockLesson lesson = block::StudyBlock(image, col, row, steps);
            bits += lesson.Bits;
            for (const int level : lesson.Levels)
                nonZero += level != 0 ? 1 : 0;
            for (int y = 0; y < 8 && row * 8 + y < image.Height; ++y)
                for (int x = 0; x < 8 && col * 8 + x < image.Width; ++x)
                    ASSERT_EQ(result->Rebuilt.At(col * 8 + x, row * 8 + y), lesson.Rebuilt[block::CellIndex(y, x)]);
        }
    EXPECT_EQ(result->Bits, bits);
    EXPECT_EQ(result->NonZeroLevels, nonZero);
    EXPECT_DOUBLE_EQ(result->Psnr, block::Psnr(image, result->Rebuilt));
}

INSTANTIATE_TEST_SUITE_P(Images, ImagePassAtQuality,
    testing::Values(std::pair{block::TestImage::Gradient, 50}, std::pair{block::TestImage::Edge, 10},
        std::pair{block::TestImage::Texture, 90}, std::pair{block::TestImage::Strokes, 75}, std::pair{block::TestImage::Texture, 100}));

TEST(CompressImage, ReportsProgressEveryFewRowsAndAfterTheLast)
{
    const block::GreyImage image = block::MakeTestImage(block::TestImage::Edge, 16, 40); // five block rows
    block::ImagePassControl control;
    std::vector<std::pair<int, int>> calls;
    control.Progress = [&calls](int done, int total) { calls.emplace_back(done, total); };
    control.ProgressEvery = 2;
    ASSERT_TRUE(block::CompressImage(image, dct::ScaledLuminanceTable(50), control).has_value());
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{2, 5}, {4, 5}, {5, 5}}));
}

TEST(CompressImage, StopsWithNothingOnceTheCallerCancels)
{
    const block::GreyImage image = block::MakeTestImage(block::TestImage::Texture, 16, 40);
    std::atomic<bool> cancel{false};
    block::ImagePassControl control;
    control.Cancel = &cancel;
    int calls = 0;
    control.ProgressEvery = 1;
    control.Progress = [&](int, int) {
        ++calls;
        cancel = true;
    };
    EXPECT_FALSE(block::CompressImage(image, dct::ScaledLuminanceTable(50), control).has_value());
    EXPECT_EQ(calls, 1);
}

TEST(CompressImage, GivesInfinityWhenNothingDiffersAndRefusesBadSteps)
{
    // A mid-grey picture is a DC of 0 and nothing else, rebuilt exactly.
    block::GreyImage grey = block::BlankImage(20, 12);
    std::fill(grey.Pixels.begin(), grey.Pixels.end(), std::uint8_t{128});
    const auto flat = block::CompressImage(grey, dct::ScaledLuminanceTable(10));
    ASSERT_TRUE(flat.has_value());
    EXPECT_TRUE(std::isinf(flat->Psnr));
    EXPECT_EQ(flat->NonZeroLevels, 0);
    EXPECT_EQ(flat->Bits, 6 * 6); // per block: DC size 0 and end of block

    const auto empty = block::CompressImage(block::BlankImage(0, 0), dct::ScaledLuminanceTable(50));
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(std::isinf(empty->Psnr));
    EXPECT_EQ(empty->Bits, 0);

    block::StepTable zero = dct::ScaledLuminanceTable(50);
    zero[10] = 0;
    EXPECT_THROW(block::CompressImage(grey, zero), std::invalid_argument);
}

TEST(Psnr, FollowsTheDefinitionOverEveryPixel)
{
    block::GreyImage original = block::BlankImage(4, 1);
    block::GreyImage rebuilt = original;
    rebuilt.Pixels[0] = 2;    // squared errors 4 + 0 + 0 + 0 over 4 pixels: MSE 1
    EXPECT_DOUBLE_EQ(block::Psnr(original, rebuilt), 20.0 * std::log10(255.0));
    EXPECT_TRUE(std::isinf(block::Psnr(original, original)));
    EXPECT_THROW(block::Psnr(original, block::BlankImage(2, 2)), std::invalid_argument);
}

TEST(QuantiseImage, ListsEveryBlockInRasterOrder)
{
    const block::GreyImage image = block::MakeTestImage(block::TestImage::Strokes, 24, 17);
    const block::StepTable steps = dct::ScaledLuminanceTable(50);
    const block::ImageLevels levels = block::QuantiseImage(image, steps);
    EXPECT_EQ(levels.Across, 3);
    EXPECT_EQ(levels.Down, 3);
    ASSERT_EQ(levels.Blocks.size(), 9U);
    EXPECT_EQ(levels.Blocks[5], block::StudyBlock(image, 2, 1, steps).Levels);
}

// Asked to, the pass keeps the very levels QuantiseImage lists, and the rest
// of its result is the same either way; not asked, it keeps none.
TEST(CompressImage, KeepsTheLevelsOnlyWhenAsked)
{
    const block::GreyImage image = block::MakeTestImage(block::TestImage::Texture, 43, 29);
    const block::StepTable steps = dct::ScaledLuminanceTable(30);
    block::ImagePassControl keep;
    keep.KeepLevels = true;
    const auto kept = block::CompressImage(image, steps, keep);
    const auto plain = block::CompressImage(image, steps);
    ASSERT_TRUE(kept && plain);
    const block::ImageLevels listed = block::QuantiseImage(image, steps);
    EXPECT_EQ(kept->Levels.Across, listed.Across);
    EXPECT_EQ(kept->Levels.Down, listed.Down);
    EXPECT_EQ(kept->Levels.Blocks, listed.Blocks);
    EXPECT_EQ(kept->Rebuilt.Pixels, plain->Rebuilt.Pixels);
    EXPECT_EQ(kept->Bits, plain->Bits);
    EXPECT_TRUE(plain->Levels.Blocks.empty());
}

// Figures alone leave the rebuilt picture out but keep its size, and are
// the figures the whole pass gives, part blocks and inner ones alike.
TEST(CompressImage, GivesTheSameFiguresWithoutTheRebuiltPicture)
{
    for (const block::TestImage kind : block::kTestImages) {
        const block::GreyImage image = block::MakeTestImage(kind, 45, 27);
        const block::StepTable steps = dct::ScaledLuminanceTable(40);
        block::ImagePassControl figuresOnly;
        figuresOnly.KeepRebuilt = false;
        const auto figures = block::CompressImage(image, steps, figuresOnly);
        const auto whole = block::CompressImage(image, steps);
        ASSERT_TRUE(figures && whole);
        EXPECT_TRUE(figures->Rebuilt.Pixels.empty());
        EXPECT_EQ(figures->Rebuilt.Width, 45);
        EXPECT_EQ(figures->Rebuilt.Height, 27);
        EXPECT_EQ(figures->Psnr, whole->Psnr);
        EXPECT_EQ(figures->NonZeroLevels, whole->NonZeroLevels);
        EXPECT_EQ(figures->Bits, whole->Bits);
    }
}

// Handed over a band at a time, the rebuilt rows are the picture the pass
// keeps, top to bottom in order, with the same figures and progress, whether
// the picture fits one band or many, ends inside a block or not, and on one
// thread or several.
TEST(CompressImage, HandsTheRebuiltRowsOverBandByBand)
{
    struct Case {
        int width;
        int height;
        int threads;
    };
    for (const Case size : {Case{45, 27, 1}, Case{8, 8, 2}, Case{70, 64, 2}, Case{33, 201, 2}, Case{129, 333, 3}}) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height << " on " << size.threads);
        const block::GreyImage image = block::MakeTestImage(block::TestImage::Texture, size.width, size.height);
        const block::StepTable steps = dct::ScaledLuminanceTable(35);
        block::ImagePassControl whole;
        whole.Sharing.Threads = size.threads;
        std::vector<int> wholeProgress;
        whole.Progress = [&](int done, int) { wholeProgress.push_back(done); };
        whole.ProgressEvery = 3;
        block::ImagePassControl banded = whole;
        banded.KeepRebuilt = false;
        std::vector<int> bandedProgress;
        banded.Progress = [&](int done, int) { bandedProgress.push_back(done); };
        std::vector<std::uint8_t> rows;
        std::vector<int> counts;
        banded.RebuiltRows = [&](const std::uint8_t* band, int count) {
            rows.insert(rows.end(), band, band + static_cast<std::size_t>(count) * static_cast<std::size_t>(size.width));
            counts.push_back(count);
        };
        const auto kept = block::CompressImage(image, steps, whole);
        const auto handed = block::CompressImage(image, steps, banded);
        ASSERT_TRUE(kept && handed);
        EXPECT_EQ(rows, kept->Rebuilt.Pixels);
        // Bands of eight block rows, the last one what is left.
        std::vector<int> expectedCounts;
        for (int top = 0; top < size.height; top += 64)
            expectedCounts.push_back(std::min(64, size.height - top));
        EXPECT_EQ(counts, expectedCounts);
        EXPECT_TRUE(handed->Rebuilt.Pixels.empty());
        EXPECT_EQ(handed->Psnr, kept->Psnr);
        EXPECT_EQ(handed->NonZeroLevels, kept->NonZeroLevels);
        EXPECT_EQ(handed->Bits, kept->Bits);
        EXPECT_EQ(bandedProgress, wholeProgress);
    }
}

} // namespace

namespace {

// The DC levels alone are those of the levels kept whole.
TEST(CompressImage, KeepsTheDcLevelsAloneWhenAskedTo)
{
    const block::GreyImage image = block::MakeTestImage(block::TestImage::Texture, 37, 29);
    block::ImagePassControl control;
    control.KeepLevels = true;
    control.KeepDcLevels = true;
    const auto result = block::CompressImage(image, dct::ScaledLuminanceTable(50), control);
    ASSERT_TRUE(result.has_value());
    ASSERT_EQ(result->DcLevels.size(), result->Levels.Blocks.size());
    for (std::size_t b = 0; b < result->DcLevels.size(); ++b)
        EXPECT_EQ(result->DcLevels[b], result->Levels.Blocks[b][0]) << b;
    EXPECT_TRUE(block::CompressImage(image, dct::ScaledLuminanceTable(50))->DcLevels.empty());
}

} // namespace
