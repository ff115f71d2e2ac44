#include "block/quantise.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace {

StepTable Flat(int step)
{
    StepTable steps{};
    steps.fill(step);
    return steps;
}

TEST(Quantise, RoundsHalvesAwayFromZero)
{
    const struct {
        double coefficient;
        int step;
        int level;
    } cases[] = {
        {25.0, 10, 3}, {-25.0, 10, -3}, {24.9, 10, 2}, {-24.9, 10, -2}, {4.99, 10, 0},
        {-5.0, 10, -1}, {-4.99, 10, 0}, {1016.0, 1, 1016}, {-1024.0, 255, -4},
    };
    for (const auto& c : cases) {
        CoefficientGrid coefficients{};
        coefficients[9] = c.coefficient;
        EXPECT_EQ(Quantise(coefficients, Flat(c.step))[9], c.level) << c.coefficient << " / " << c.step;
    }
}

TEST(Quantise, DividesEachCellByItsOwnStep)
{
    StepTable steps = Flat(1);
    steps[0] = 16;
    steps[63] = 99;
    CoefficientGrid coefficients{};
    coefficients.fill(200.0);
    const LevelGrid levels = Quantise(coefficients, steps);
    EXPECT_EQ(levels[0], 13);
    EXPECT_EQ(levels[1], 200);
    EXPECT_EQ(levels[63], 2);
    EXPECT_EQ(Dequantise(levels, steps)[0], 208.0);
    EXPECT_EQ(Dequantise(levels, steps)[63], 198.0);
}

TEST(Quantise, RejectsStepsNoBaselineFileCarriesAndLevelsNoIntHolds)
{
    const CoefficientGrid zeros{};
    for (const int step : {0, -1, 256})
        EXPECT_THROW(Quantise(zeros, Flat(step)), std::invalid_argument) << step;
    EXPECT_NO_THROW(CheckSteps(Flat(1)));
    EXPECT_NO_THROW(CheckSteps(Flat(255)));

    for (const double wild : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
             -1e300, 3e9}) {
        CoefficientGrid coefficients{};
        coefficients[17] = wild;
        EXPECT_THROW(Quantise(coefficients, Flat(1)), std::out_of_range) << wild;
    }
}

TEST(Dequantise, CannotOverflowWhateverTheLevels)
{
    LevelGrid levels{};
    levels[0] = std::numeric_limits<int>::max();
    levels[1] = std::numeric_limits<int>::min();
    const CoefficientGrid values = Dequantise(levels, Flat(255));
    EXPECT_EQ(values[0], 255.0 * std::numeric_limits<int>::max());
    EXPECT_EQ(values[1], 255.0 * std::numeric_limits<int>::min());
}

} // namespace
