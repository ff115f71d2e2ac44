// The curve worked out for every quality at once, on any number of threads,
// is the Image Block's figures worked out quality by quality, the bytes of
// libjpeg's file of the levels among them; its progress, cancel and
// failures reach the caller.
#include "block/test_images.h"
#include "lessons/compare/cli/quality_curve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <stdexcept>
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
    // Rows enough that a cancel at the first report stops it part way.
    const ComparedPicture tall = Noise(16, 800);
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
        EXPECT_LT(last, 100);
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
