// Scoring the row a student builds, its answer, and the built row as samples.
#include "dct/signal_exercise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

const dct::SampleBlock kImageRow{52, 55, 61, 66, 70, 61, 64, 73};

TEST(SignalExercise, TheAnswerBuildsTheTargetAndMatchesAtEveryThreshold)
{
    const DctModel start = dct::ExerciseModel(kImageRow, dct::CoefficientBlock{});
    const dct::CoefficientBlock answer = dct::AnswerOf(start);
    EXPECT_EQ(answer, dct::ForwardDCT(kImageRow));
    const DctModel solved = dct::ExerciseModel(kImageRow, answer);
    EXPECT_EQ(solved.CoefficientCount, dct::kBlockLength);
    for (const double threshold : dct::kMatchThresholds) {
        const dct::ExerciseScore score = dct::ScoreOf(solved, threshold);
        EXPECT_LT(score.rmsError, 1e-12) << threshold;
        EXPECT_TRUE(score.matched) << threshold;
    }
    EXPECT_EQ(dct::BuiltRowAsSamples(solved), kImageRow);
}

TEST(SignalExercise, AllZeroCoefficientsBuildTheLevelShift)
{
    const DctModel start = dct::ExerciseModel(kImageRow, dct::CoefficientBlock{});
    EXPECT_EQ(dct::BuiltRow(start), dct::SampleBlock({128, 128, 128, 128, 128, 128, 128, 128}));
    const dct::ExerciseScore score = dct::ScoreOf(start);
    EXPECT_EQ(score.largestError, 128 - 52);
    EXPECT_FALSE(score.matched);
}

TEST(SignalExercise, MatchedOnlyWhenTheRmsErrorFallsUnderTheThreshold)
{
    // The answer with C_1 off by e moves sample j by e/2 cos((2j+1) pi/16):
    // an RMS of e / (2 sqrt 2) and a largest error of e/2 cos(pi/16).
    const struct {
        double rms;
        double threshold;
        bool matched;
    } cases[] = {
        {1.9, 2, true}, {2.1, 2, false}, {0.49, 0.5, true}, {0.51, 0.5, false},
        {0.99, 1, true}, {4.9, 5, true}, {5.2, 5, false}, {9.9, 10, true}, {10.1, 10, false},
    };
    for (const auto& c : cases) {
        dct::CoefficientBlock chosen = dct::ForwardDCT(kImageRow);
        const double off = c.rms * 2 * std::sqrt(2.0);
        chosen[1] += off;
        const dct::ExerciseScore score = dct::ScoreOf(dct::ExerciseModel(kImageRow, chosen), c.threshold);
        const std::string where = std::to_string(c.rms) + " against " + std::to_string(c.threshold);
        EXPECT_NEAR(score.rmsError, c.rms, 1e-12) << where;
        EXPECT_NEAR(score.largestError, off / 2 * std::cos(std::acos(-1.0) / 16), 1e-12) << where;
        EXPECT_EQ(score.matched, c.matched) << where;
    }
}

TEST(SignalExercise, TheDefaultThresholdIsOneOfThoseOffered)
{
    EXPECT_NE(std::find(dct::kMatchThresholds.begin(), dct::kMatchThresholds.end(), dct::kDefaultMatchThreshold), dct::kMatchThresholds.end());
    EXPECT_TRUE(std::is_sorted(dct::kMatchThresholds.begin(), dct::kMatchThresholds.end()));
    // Equal to the threshold is not under it.
    dct::CoefficientBlock chosen{};
    chosen[0] = (130 - 128) * std::sqrt(8.0); // every sample built as 130, an RMS of exactly 2
    const DctModel exercise = dct::ExerciseModel({128, 128, 128, 128, 128, 128, 128, 128}, chosen);
    ASSERT_EQ(dct::ScoreOf(exercise).rmsError, 2.0);
    EXPECT_FALSE(dct::ScoreOf(exercise).matched);
    EXPECT_TRUE(dct::ScoreOf(exercise, 5).matched);
}

// The coefficient C_0 alone that builds every sample as exactly value, from
// the doubles next to the obvious one; NaN when none does.
double FirstCoefficientBuilding(double value)
{
    double coefficient = (value - dct::kLevelShift) * std::sqrt(8.0);
    DctModel exercise = dct::ExerciseModel(dct::SampleBlock{}, dct::CoefficientBlock{});
    for (int nudge = 0; nudge < 64; ++nudge) {
        exercise.Coefficients[0] = coefficient;
        const double built = EvaluateIDCT(exercise, 0);
        if (built == value)
            return coefficient;
        coefficient = std::nextafter(coefficient, built < value ? HUGE_VAL : -HUGE_VAL);
    }
    return std::numeric_limits<double>::quiet_NaN();
}

TEST(SignalExercise, TheBuiltRowAsSamplesRoundsHalvesAwayFromZeroAndStaysInRange)
{
    const struct {
        double built;
        double sample;
    } cases[] = {
        {2.5, 3}, {-2.5, -3}, {0.5, 1}, {-0.5, -1}, {100.4, 100}, {-100.6, -101}, {0.25, 0}, {-0.25, 0},
        {2147483644.5, 2147483645}, {2147483647.5, 2147483647}, {-2147483647.5, -2147483648.0},
        {-2147483648.5, -2147483648.0},
        {3e9, 2147483647}, {-3e9, -2147483648.0},
    };
    for (const auto& c : cases) {
        const double first = FirstCoefficientBuilding(c.built);
        ASSERT_FALSE(std::isnan(first)) << c.built << " cannot be built exactly";
        dct::CoefficientBlock chosen{};
        chosen[0] = first;
        const dct::SampleBlock samples = dct::BuiltRowAsSamples(dct::ExerciseModel(dct::SampleBlock{}, chosen));
        for (const double sample : samples) {
            EXPECT_EQ(sample, c.sample) << c.built;
            EXPECT_FALSE(sample == 0 && std::signbit(sample)) << c.built;
        }
    }
}

TEST(SignalExercise, TheBuiltRowAsSamplesOfCoefficientsOutOfAllRange)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        dct::CoefficientBlock chosen;
        double sample;
    } cases[] = {
        {{infinity}, 2147483647}, {{-infinity}, -2147483648.0},
        {{std::numeric_limits<double>::quiet_NaN()}, 0},
    };
    for (const auto& c : cases)
        for (const double sample : dct::BuiltRowAsSamples(dct::ExerciseModel(dct::SampleBlock{}, c.chosen)))
            EXPECT_EQ(sample, c.sample) << c.chosen[0];

    // Infinite C_0 and C_1 cancel where the first cosine of C_1 is positive,
    // the first half of the row, and add up in the other.
    const dct::SampleBlock mixed = dct::BuiltRowAsSamples(dct::ExerciseModel(dct::SampleBlock{}, {infinity, -infinity}));
    EXPECT_EQ(mixed, dct::SampleBlock({0, 0, 0, 0, 2147483647, 2147483647, 2147483647, 2147483647}));
}

} // namespace
