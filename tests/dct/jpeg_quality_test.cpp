#include "dct/jpeg_quality.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct QualityRow {
    int quality;
    std::array<int, 8> firstRow;
};

// First rows written out by hand from the rule, so a slip in the integer
// arithmetic (rounding, the switch at 50, the clamp) shows as a wrong step.
class FirstRowOfTable : public testing::TestWithParam<QualityRow> {};

TEST_P(FirstRowOfTable, MatchesTheStandardScaling)
{
    const auto table = dct::ScaledLuminanceTable(GetParam().quality);
    EXPECT_TRUE(std::equal(GetParam().firstRow.begin(), GetParam().firstRow.end(), table.begin()))
        << "quality " << GetParam().quality;
}

INSTANTIATE_TEST_SUITE_P(Qualities, FirstRowOfTable,
    testing::Values(QualityRow{1, {255, 255, 255, 255, 255, 255, 255, 255}},
        QualityRow{10, {80, 55, 50, 80, 120, 200, 255, 255}},
        QualityRow{50, {16, 11, 10, 16, 24, 40, 51, 61}},
        QualityRow{90, {3, 2, 2, 3, 5, 8, 10, 12}},
        QualityRow{100, {1, 1, 1, 1, 1, 1, 1, 1}}));

TEST(ScaledLuminanceTable, StaysWithinBaselineStepsAtEveryQuality)
{
    for (int quality = dct::kLowestQuality; quality <= dct::kHighestQuality; ++quality) {
        const auto table = dct::ScaledLuminanceTable(quality);
        EXPECT_GE(*std::min_element(table.begin(), table.end()), 1) << quality;
        EXPECT_LE(*std::max_element(table.begin(), table.end()), 255) << quality;
    }
    // Below 50 the scale is 5000 / Q in whole numbers: Q 49 gives 102 %.
    EXPECT_EQ(dct::QualityScale(49), 102);
    EXPECT_EQ(dct::ScaledStep(99, 49), 101);
}

} // namespace
