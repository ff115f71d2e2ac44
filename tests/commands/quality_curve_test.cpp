// The curve worked out for every quality at once, on any number of threads,
// is the Image Block's figures worked out quality by quality, the bytes of
// libjpeg's file of the levels among them, in grey and in colour at every
// sampling; its progress, cancel and failures reach the caller.
#include "block/test_images.h"
#include "lessons/compare/cli/quality_curve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

using lessons::compare::ComparedPicture;
using lessons::compare::CurveControl;
using lessons::compare::FiguresAt;
using lessons::compare::QualityCurve;
using lessons::compare::QualityFigures;

namespace {

ComparedPicture Texture()
{
    return {std::make_shared<const block::GreyImage>(block::MakeTestImage(block::TestImage::Texture, 41, 27))};
}

// Noise, so that the scans are full of 0xFF bytes to stuff.
ComparedPicture Noise(int width, int height)
{
    block::GreyImage image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height))};
    std::uint32_t state = 12345;
    for (std::uint8_t& pixel : image.Pixels) {
        state = state * 1664525u + 1013904223u;
        pixel = static_cast<std::uint8_t>(state >> 24);
    }
    return {std::make_shared<const block::GreyImage>(std::move(image))};
}

TEST(QualityCurveTest, EveryQualityIsTheImageBlocksFiguresOnAnyPictureAndThreads)
{
    struct Case {
        const char* name;
        ComparedPicture picture;
    };
    const Case cases[] = {
        {"texture with part blocks", Texture()},
        {"noise", Noise(67, 35)},
        // A scan of a few bits, shorter than a byte at low qualities.
        {"one block", {std::make_shared<const block::GreyImage>(block::MakeTestImage(block::TestImage::Edge, 8, 8))}},
        {"one pixel", Noise(1, 1)},
        {"one column of blocks", Noise(5, 40)},
    };
    for (const Case& test : cases) {
        std::vector<QualityFigures> alone;
        for (int quality = 1; quality <= 100; ++quality)
            alone.push_back(FiguresAt(test.picture, quality));
        for (const int threads : {1, 3, 8}) {
            CurveControl control;
            control.threads = threads;
            const std::optional<std::vector<QualityFigures>> curve = QualityCurve(test.picture, control);
            ASSERT_TRUE(curve);
            ASSERT_EQ(curve->size(), 100u);
            for (int quality = 1; quality <= 100; ++quality) {
                const QualityFigures& row = (*curve)[static_cast<std::size_t>(quality - 1)];
                const QualityFigures& expected = alone[static_cast<std::size_t>(quality - 1)];
                EXPECT_EQ(row.quality, quality);
                EXPECT_EQ(row.bytes, expected.bytes) << test.name << ", threads " << threads << ", quality " << quality;
                EXPECT_EQ(row.pixels, test.picture.Pixels());
                EXPECT_EQ(row.psnr, expected.psnr) << test.name << ", threads " << threads << ", quality " << quality;
            }
        }
    }
}

// Colour noise of that size, so that the scans stuff 0xFF bytes and every
// channel loses something.
std::shared_ptr<const block::ColourImage> ColourNoise(int width, int height)
{
    block::ColourImage image = block::BlankColourImage(width, height);
    std::uint32_t state = 777;
    for (std::uint8_t& value : image.Pixels) {
        state = state * 1664525u + 1013904223u;
        value = static_cast<std::uint8_t>(state >> 24);
    }
    return std::make_shared<const block::ColourImage>(std::move(image));
}

// Smooth colours with a sharp edge, whose scans are short at low qualities.
std::shared_ptr<const block::ColourImage> ColourEdge(int width, int height)
{
    block::ColourImage image = block::BlankColourImage(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t at = image.IndexOf(x, y);
            image.Pixels[at] = static_cast<std::uint8_t>(x < width / 2 ? 220 : 30);
            image.Pixels[at + 1] = static_cast<std::uint8_t>(4 * y);
            image.Pixels[at + 2] = static_cast<std::uint8_t>(3 * x + y);
        }
    return std::make_shared<const block::ColourImage>(std::move(image));
}

TEST(QualityCurveTest, InColourEveryQualityIsTheColourPassAtEverySampling)
{
    struct Case {
        const char* name;
        std::shared_ptr<const block::ColourImage> colour;
    };
    // Odd sizes leave part blocks, part pairs of pixels and, where Y has an
    // odd number of blocks, blocks that only fill out an MCU.
    const Case cases[] = {
        {"noise with part blocks", ColourNoise(37, 21)},
        {"edge over three MCU rows", ColourEdge(45, 40)},
        {"one pixel", ColourNoise(1, 1)},
        {"one column of blocks", ColourNoise(5, 40)},
        {"one row of odd blocks", ColourEdge(24, 9)},
    };
    for (const Case& test : cases)
        for (const block::ChromaSampling sampling : block::kChromaSamplings) {
            const ComparedPicture picture{std::make_shared<const block::GreyImage>(block::GreyOfColour(*test.colour)),
                                          test.colour, sampling};
            std::vector<QualityFigures> alone;
            for (int quality = 1; quality <= 100; ++quality)
                alone.push_back(FiguresAt(picture, quality));
            for (const int threads : {1, 4}) {
                CurveControl control;
                control.threads = threads;
                const std::optional<std::vector<QualityFigures>> curve = QualityCurve(picture, control);
                ASSERT_TRUE(curve);
                ASSERT_EQ(curve->size(), 100u);
                for (int quality = 1; quality <= 100; ++quality) {
                    const QualityFigures& row = (*curve)[static_cast<std::size_t>(quality - 1)];
                    const QualityFigures& expected = alone[static_cast<std::size_t>(quality - 1)];
                    const std::string where = std::string(test.name) + " at " +
                                              std::string(block::ChromaSamplingName(sampling)) + ", threads " +
                                              std::to_string(threads) + ", quality " + std::to_string(quality);
                    EXPECT_EQ(row.quality, quality);
                    EXPECT_EQ(row.bytes, expected.bytes) << where;
                    EXPECT_EQ(row.pixels, picture.Pixels());
                    EXPECT_EQ(row.psnr, expected.psnr) << where;
                }
            }
        }
}

TEST(QualityCurveTest, ProgressRisesToEveryRowOfBlocks)
{
    std::vector<int> done;
    CurveControl control;
    control.threads = 4;
    control.progress = [&done](int count, int total) {
        EXPECT_EQ(total, 4) << "the rows of blocks of 27 pixels";
        done.push_back(count);
    };
    ASSERT_TRUE(QualityCurve(Texture(), control));
    ASSERT_FALSE(done.empty());
    EXPECT_TRUE(std::is_sorted(done.begin(), done.end()));
    EXPECT_EQ(done.back(), 4);
}

TEST(QualityCurveTest, ACancelBeforeOrDuringGivesNothing)
{
    // Rows enough that a cancel at the first report stops it part way, in
    // grey and in colour.
    const std::shared_ptr<const block::ColourImage> colour = ColourNoise(16, 800);
    const ComparedPicture tallPictures[] = {
        Noise(16, 800),
        {std::make_shared<const block::GreyImage>(block::GreyOfColour(*colour)), colour, block::ChromaSampling::HalfEachWay},
    };
    for (const ComparedPicture& tall : tallPictures) {
        for (const bool before : {true, false}) {
            std::atomic<bool> cancel{before};
            int last = 0;
            CurveControl control;
            control.threads = 4;
            control.cancel = &cancel;
            control.progress = [&](int count, int) {
                last = count;
                cancel = true;
            };
            EXPECT_FALSE(QualityCurve(tall, control)) << (before ? "cancelled before" : "cancelled during");
            EXPECT_LT(last, tall.InColour() ? 50 : 100);
        }
    }
}

TEST(QualityCurveTest, APassThatFailsIsThrownOnceEveryThreadStopped)
{
    auto broken = std::make_shared<block::GreyImage>(block::MakeTestImage(block::TestImage::Edge, 16, 16));
    broken->Pixels.pop_back();
    CurveControl control;
    control.threads = 4;
    EXPECT_THROW(QualityCurve({broken}, control), std::invalid_argument);
}

} // namespace
