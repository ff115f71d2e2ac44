#include "block/block_lesson.h"
#include "block/image_pass.h"
#include "jpeg/jpeg_decode.h"
#include "jpeg/jpeg_encode.h"
#include "jpeg/jpeg_lesson.h"
#include "jpeg/jpeg_levels.h"
#include "jpeg/jpeg_scan.h"
#include "block/psnr.h"
#include "block/test_images.h"
#include "dct/jpeg_quality.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <tuple>

namespace {

// Odd sizes, so that both edges have part blocks.
constexpr int kWidth = 203;
constexpr int kHeight = 131;

using ImageAndQuality = std::tuple<block::TestImage, int>;

std::string ParamName(const testing::TestParamInfo<ImageAndQuality>& param)
{
    return std::string(block::TestImageName(std::get<0>(param.param))) + "_q" + std::to_string(std::get<1>(param.param));
}

class AgainstLibjpeg : public testing::TestWithParam<ImageAndQuality> {
protected:
    block::GreyImage Image() const { return block::MakeTestImage(std::get<0>(GetParam()), kWidth, kHeight); }
    block::StepTable Steps() const { return dct::ScaledLuminanceTable(std::get<1>(GetParam())); }
};

TEST_P(AgainstLibjpeg, WritesAFileThatCarriesTheTableAndDecodes)
{
    const jpeg::JpegBytes file = jpeg::EncodeBaseline(Image(), Steps());
    const jpeg::JpegContents contents = jpeg::ReadContents(file);
    EXPECT_EQ(contents.Width, kWidth);
    EXPECT_EQ(contents.Height, kHeight);
    EXPECT_EQ(contents.Steps, Steps());
    const block::GreyImage decoded = jpeg::DecodeGrey(file);
    EXPECT_EQ(decoded.Width, kWidth);
    EXPECT_EQ(decoded.Height, kHeight);
}

// libjpeg's integer DCT rounds differently from the lesson's exact one, so a
// level that lies close to a half may land one step the other way; never more.
TEST_P(AgainstLibjpeg, StoresLevelsThatAgreeWithTheLessonsOwn)
{
    const block::GreyImage image = Image();
    const block::ImageLevels lesson = block::QuantiseImage(image, Steps());
    const block::ImageLevels stored = jpeg::ReadContents(jpeg::EncodeBaseline(image, Steps())).Levels;
    ASSERT_EQ(stored.Across, lesson.Across);
    ASSERT_EQ(stored.Down, lesson.Down);
    ASSERT_EQ(stored.Blocks.size(), lesson.Blocks.size());
    std::size_t same = 0;
    std::size_t all = 0;
    int farthest = 0;
    for (std::size_t b = 0; b < lesson.Blocks.size(); ++b)
        for (std::size_t k = 0; k < 64; ++k) {
            const int apart = std::abs(stored.Blocks[b][k] - lesson.Blocks[b][k]);
            same += apart == 0 ? 1 : 0;
            ++all;
            farthest = std::max(farthest, apart);
        }
    EXPECT_GE(static_cast<double>(same), 0.99 * static_cast<double>(all)) << same << " of " << all;
    EXPECT_LE(farthest, 1);
}

// The lesson's own file decodes, with libjpeg's fixed-point inverse DCT,
// within one grey of the lesson's exact rebuild at every pixel; it holds
// exactly the lesson's levels and table, and its scan is exactly as long as
// the lesson's bit count says, the last byte padded, the file as long as
// the pass counts it without writing it.
TEST_P(AgainstLibjpeg, TheLessonsFileIsThePictureTheFiguresDescribe)
{
    const block::GreyImage image = Image();
    block::ImagePassControl counting;
    counting.CountScanBytes = true;
    const auto lesson = block::CompressImage(image, Steps(), counting);
    ASSERT_TRUE(lesson.has_value());
    const jpeg::JpegBytes file = jpeg::EncodeLesson(image, Steps());
    const block::GreyImage decoded = jpeg::DecodeGrey(file);
    ASSERT_EQ(decoded.Pixels.size(), lesson->Rebuilt.Pixels.size());
    for (std::size_t i = 0; i < decoded.Pixels.size(); ++i)
        ASSERT_LE(std::abs(decoded.Pixels[i] - lesson->Rebuilt.Pixels[i]), 1) << "pixel " << i;

    const jpeg::JpegContents contents = jpeg::ReadContents(file);
    EXPECT_EQ(contents.Levels.Blocks, block::QuantiseImage(image, Steps()).Blocks);
    EXPECT_EQ(contents.Steps, Steps());
    EXPECT_EQ(jpeg::ScanLength(file), static_cast<std::size_t>((lesson->Bits + 7) / 8));
    EXPECT_EQ(jpeg::GreyLevelFileBytes(lesson->ScanBytes), file.size());
    std::int64_t nonZero = 0;
    for (const block::LevelGrid& block : contents.Levels.Blocks)
        nonZero += std::count_if(block.begin(), block.end(), [](int level) { return level != 0; });
    EXPECT_EQ(nonZero, lesson->NonZeroLevels);
}

// libjpeg's own file given up once cancelled, before any row is coded; one
// never cancelled is the file made without a cancel.
TEST(LibjpegsOwnFile, GivesNothingOnceCancelledAndTheSameFileOtherwise)
{
    const block::GreyImage image = block::MakeTestImage(block::TestImage::Texture, kWidth, kHeight);
    const block::StepTable steps = dct::ScaledLuminanceTable(50);
    const std::atomic<bool> cancelled{true};
    EXPECT_FALSE(jpeg::EncodeBaseline(image, steps, cancelled).has_value());
    const std::atomic<bool> going{false};
    EXPECT_EQ(jpeg::EncodeBaseline(image, steps, going), jpeg::EncodeBaseline(image, steps));
}

// Its size alone is the size of the file, whether the file fits the
// counting buffer once or fills it many times; and nothing once cancelled.
TEST(LibjpegsOwnFile, SizeAloneIsTheFilesSize)
{
    struct Case {
        block::TestImage picture;
        int width;
        int height;
        int quality;
    };
    for (const Case shown : {Case{block::TestImage::Gradient, 8, 8, 50}, Case{block::TestImage::Strokes, 333, 211, 20},
             Case{block::TestImage::Texture, 512, 512, 95}, Case{block::TestImage::Texture, 1001, 997, 100}}) {
        const block::GreyImage image = block::MakeTestImage(shown.picture, shown.width, shown.height);
        const block::StepTable steps = dct::ScaledLuminanceTable(shown.quality);
        const std::atomic<bool> going{false};
        EXPECT_EQ(jpeg::BaselineSize(image, steps, going), jpeg::EncodeBaseline(image, steps).size())
            << shown.width << "x" << shown.height << " at " << shown.quality;
    }
    const std::atomic<bool> cancelled{true};
    EXPECT_FALSE(jpeg::BaselineSize(block::MakeTestImage(block::TestImage::Texture, 64, 64),
        dct::ScaledLuminanceTable(50), cancelled).has_value());
}

// Written band by band as its levels are worked out, the lesson's file is
// byte for byte the file of all its levels at once: over many bands, the
// last one short, on one thread or many.
TEST(LessonFileByBands, IsTheFileOfAllItsLevels)
{
    const block::GreyImage image = block::MakeTestImage(block::TestImage::Strokes, 75, 2003);
    for (const int quality : {5, 50, 100}) {
        const block::StepTable steps = dct::ScaledLuminanceTable(quality);
        const jpeg::JpegBytes whole = jpeg::EncodeLevels(block::QuantiseImage(image, steps), image.Width, image.Height, steps);
        for (const int threads : {1, 5}) {
            block::RowsQuantising sharing;
            sharing.Threads = threads;
            EXPECT_EQ(jpeg::EncodeLesson(image, steps, sharing), whole) << "quality " << quality << ", threads " << threads;
        }
    }
}

// One block alone in a file: the lesson's count for that block, its DC
// difference taken from 0, is the file's scan.
TEST_P(AgainstLibjpeg, CountsTheBitsOfOneBlock)
{
    const block::GreyImage image = Image();
    for (const auto& [col, row] : {std::pair{0, 0}, std::pair{7, 3}, std::pair{25, 16}, std::pair{12, 9}}) {
        block::GreyImage one = block::BlankImage(8, 8);
        const block::PixelBlock block = block::StudyBlock(image, col, row, Steps()).Samples;
        std::copy(block.begin(), block.end(), one.Pixels.begin());
        const block::BlockLesson lesson = block::StudyBlock(one, 0, 0, Steps());
        const jpeg::JpegBytes file = jpeg::EncodeLevels(block::QuantiseImage(one, Steps()), 8, 8, Steps());
        EXPECT_EQ(jpeg::ScanLength(file), static_cast<std::size_t>((lesson.Bits + 7) / 8)) << col << "," << row;
    }
}

INSTANTIATE_TEST_SUITE_P(ImagesAndQualities, AgainstLibjpeg,
    testing::Combine(testing::ValuesIn(block::kTestImages), testing::Values(10, 50, 90)),
    ParamName);

class PsnrAgainstLibjpeg : public AgainstLibjpeg {};

TEST_P(PsnrAgainstLibjpeg, MeasuresThePsnrLibjpegsDecodingGives)
{
    const block::GreyImage image = Image();
    const auto lesson = block::CompressImage(image, Steps());
    ASSERT_TRUE(lesson.has_value());
    const double libjpeg = block::Psnr(image, jpeg::DecodeGrey(jpeg::EncodeBaseline(image, Steps())));
    EXPECT_NEAR(lesson->Psnr, libjpeg, 0.05);
}

// Not the gradient above quality 10: every block of its straight ramp holds
// the same few levels, and one pixel place of each comes out at x.493 in
// exact arithmetic, which libjpeg's fixed point rounds up. Hundreds of
// blocks alike then move its PSNR by 0.06 to 0.27 dB, even when it decodes
// the lesson's own levels; the one-grey test above shows it is only that.
INSTANTIATE_TEST_SUITE_P(ImagesAndQualities, PsnrAgainstLibjpeg,
    testing::Values(ImageAndQuality{block::TestImage::Gradient, 10}, ImageAndQuality{block::TestImage::Edge, 10},
        ImageAndQuality{block::TestImage::Edge, 50}, ImageAndQuality{block::TestImage::Edge, 90},
        ImageAndQuality{block::TestImage::Texture, 10}, ImageAndQuality{block::TestImage::Texture, 50},
        ImageAndQuality{block::TestImage::Texture, 90}, ImageAndQuality{block::TestImage::Strokes, 10},
        ImageAndQuality{block::TestImage::Strokes, 50}, ImageAndQuality{block::TestImage::Strokes, 90}),
    ParamName);

} // namespace
