// The figures of a quantised row, worked by hand and against the unquantised
// figures a fine enough step must come back to.
#include "dct/basis.h"
#include "model_state.h"
#include "dct/number_text.h"
#include "dct/quantisation_figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(QuantisationFigures, AFlatRowOnACoarseStepWorkedByHand)
{
    // Eight samples of 130: C_0 = 2 sqrt(8), level round(sqrt(2)) = 1, so
    // the dequantised C_0 is 4 and every sample rebuilds as 128 + sqrt(2).
    const DctModel model = ModelOf({130, 130, 130, 130, 130, 130, 130, 130});
    const dct::QuantisedRow row = dct::QuantiseRow(model, dct::StepQuantisation{4});
    const dct::QuantisationFigures figures = dct::QuantisationFiguresOf(model, row);
    const double error = 2 - std::sqrt(2.0);
    EXPECT_NEAR(figures.rmsError, error, 1e-12);
    EXPECT_NEAR(figures.largestError, error, 1e-12);
    ASSERT_TRUE(figures.errorEnergyShare);
    EXPECT_NEAR(*figures.errorEnergyShare, error * error / 4, 1e-12);
    EXPECT_EQ(figures.nonZeroLevels, 1);
}

TEST(QuantisationFigures, AFineStepComesBackToTheFiguresOfTheCountAlone)
{
    // What the first N coefficients lose is the energy of the rest, so the
    // error's share is one minus the kept share.
    const dct::SampleBlock samples{10, -20, 300, 40, 0, 77, 128, 255};
    for (int count = 1; count <= dct::kBlockLength; ++count) {
        const DctModel model = ModelOf(samples, count);
        const dct::QuantisationFigures figures = dct::QuantisationFiguresOf(model, dct::QuantiseRow(model, dct::StepQuantisation{1e-9}));
        const dct::ReconstructionFigures plain = dct::ReconstructionFiguresOf(model);
        const std::string where = "count " + std::to_string(count);
        EXPECT_NEAR(figures.rmsError, plain.rmsError, 1e-8) << where;
        EXPECT_NEAR(figures.largestError, plain.largestError, 1e-8) << where;
        ASSERT_TRUE(figures.errorEnergyShare && plain.energyShare) << where;
        EXPECT_NEAR(*figures.errorEnergyShare, 1 - *plain.energyShare, 1e-12) << where;
        EXPECT_EQ(figures.nonZeroLevels, 8) << where; // of all eight, whatever the count
    }
}

TEST(QuantisationFigures, TheLevelsCountedAreThoseNotZero)
{
    // The image row at quality 50 keeps levels -33 -4 -2 -1 1 0 0 0.
    const DctModel model = ModelOf({52, 55, 61, 66, 70, 61, 64, 73}, 2);
    EXPECT_EQ(dct::QuantisationFiguresOf(model, dct::QuantiseRow(model, dct::QualityQuantisation{50})).nonZeroLevels, 5);
    EXPECT_EQ(dct::QuantisationFiguresOf(model, dct::QuantiseRow(model, dct::QualityQuantisation{1})).nonZeroLevels, 1);
    EXPECT_EQ(dct::QuantisationFiguresOf(model, dct::QuantiseRow(model, dct::StepQuantisation{10000})).nonZeroLevels, 0);
}

TEST(QuantisationFigures, SamplesAtTheLevelShiftHaveNoShare)
{
    const DctModel model = ModelOf({128, 128, 128, 128, 128, 128, 128, 128});
    const dct::QuantisationFigures figures = dct::QuantisationFiguresOf(model, dct::QuantiseRow(model, dct::QualityQuantisation{10}));
    EXPECT_FALSE(figures.errorEnergyShare);
    EXPECT_EQ(figures.rmsError, 0.0);
    EXPECT_EQ(figures.nonZeroLevels, 0);
}

TEST(QuantisationFigures, EverythingThrownAwayLosesAllTheEnergy)
{
    // With every level zero the rebuilt row is the level shift, and the error
    // is the level-shifted signal itself.
    const DctModel model = ModelOf({200, 50, 128, 128, 300, 128, 128, 0}, 5);
    const dct::QuantisationFigures lost = dct::QuantisationFiguresOf(model, dct::QuantiseRow(model, dct::StepQuantisation{10000}));
    ASSERT_EQ(lost.nonZeroLevels, 0);
    ASSERT_TRUE(lost.errorEnergyShare);
    EXPECT_EQ(*lost.errorEnergyShare, 1.0);
    EXPECT_EQ(lost.largestError, 300 - 128);
}

// Rebuilt from the first coefficient at a quality, every rebuilt value is
// 128 + level step / 8, so the error's share of the energy is rational and
// here exactly on a half of its last printed digit.
TEST(QuantisationFigures, ErrorSharesOnAHalfRoundAwayFromZero)
{
    const struct {
        dct::SampleBlock samples;
        int quality;
        const char* printed;
    } cases[] = {
        {{174, 20, 34, 27, 91, 194, 185, 25}, 31, "82.13"},     // 82.125
        {{166, 80, 191, 35, 159, 101, 38, 190}, 67, "98.30"},   // 98.295
        {{191, 128, 172, 135, 103, 96, 122, 109}, 73, "98.43"}, // 98.425
        {{228, 39, 250, 184, 143, 5, 55, 252}, 63, "96.98"},    // 96.975
        {{102, 211, 224, 147, 132, 89, 67, 148}, 21, "95.13"},  // 95.125
        {{233, 143, 83, 152, 162, 191, 156, 188}, 11, "56.88"}, // 56.875
        {{189, 133, 224, 198, 78, 105, 227, 168}, 71, "65.63"}, // 65.625
    };
    int computedPrintsOtherwise = 0;
    for (const auto& c : cases) {
        const DctModel model = ModelOf(c.samples, 1);
        const dct::QuantisationFigures figures =
            dct::QuantisationFiguresOf(model, dct::QuantiseRow(model, dct::QualityQuantisation{c.quality}));
        ASSERT_TRUE(figures.errorEnergyPercent) << c.quality;
        EXPECT_EQ(dct::FormatFixed(*figures.errorEnergyPercent, 2), c.printed) << c.samples[0] << "..., Q " << c.quality;
        // What the computed share alone prints is not always that.
        computedPrintsOtherwise += dct::FormatFixed(*figures.errorEnergyShare * 100.0, 2) != c.printed;
    }
    EXPECT_GT(computedPrintsOtherwise, 0);
}

} // namespace
