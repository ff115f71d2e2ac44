// The curve worked out on several threads at once is the one worked out
// quality by quality; its progress, cancel and failures reach the caller.
#include "block/test_images.h"
#include "lessons/compare/cli/quality_curve.h"

#include <gtest/gtest.h>

#include <atomic>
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

TEST(QualityCurveTest, EveryThreadCountGivesEachQualitysFigures)
{
    const ComparedPicture picture = Texture();
    for (const int threads : {1, 3, 8}) {
        CurveControl control;
        control.threads = threads;
        const std::optional<std::vector<QualityFigures>> curve = QualityCurve(picture, control);
        ASSERT_TRUE(curve);
        ASSERT_EQ(curve->size(), 100u);
        for (int quality = 1; quality <= 100; ++quality) {
            const QualityFigures& row = (*curve)[static_cast<std::size_t>(quality - 1)];
            const QualityFigures alone = FiguresAt(picture, quality);
            EXPECT_EQ(row.quality, quality);
            EXPECT_EQ(row.bytes, alone.bytes) << "threads " << threads << ", quality " << quality;
            EXPECT_EQ(row.pixels, 41u * 27u);
            EXPECT_EQ(row.psnr, alone.psnr) << "threads " << threads << ", quality " << quality;
        }
    }
}

TEST(QualityCurveTest, ProgressCountsEveryQualityOnceInOrder)
{
    std::vector<int> done;
    CurveControl control;
    control.threads = 4;
    control.progress = [&done](int count, int total) {
        EXPECT_EQ(total, 100);
        done.push_back(count);
    };
    ASSERT_TRUE(QualityCurve(Texture(), control));
    ASSERT_EQ(done.size(), 100u);
    for (std::size_t i = 0; i < done.size(); ++i)
        EXPECT_EQ(done[i], static_cast<int>(i) + 1);
}

TEST(QualityCurveTest, ACancelBeforeOrDuringGivesNothing)
{
    for (const int cancelAt : {0, 10}) {
        std::atomic<bool> cancel{cancelAt == 0};
        int reports = 0;
        CurveControl control;
        control.threads = 4;
        control.cancel = &cancel;
        control.progress = [&](int count, int) {
            ++reports;
            if (count == cancelAt)
                cancel = true;
        };
        EXPECT_FALSE(QualityCurve(Texture(), control)) << "cancelled at " << cancelAt;
        EXPECT_LT(reports, 100);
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
