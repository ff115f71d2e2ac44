// Quantising a row: against a block of eight equal rows transformed in two
// dimensions from the definition, at ties, and back to the row's scale.
#include "dct/jpeg_quality.h"
#include "model_state.h"
#include "dct/quantisation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <string>

namespace {

using Block2D = std::array<std::array<long double, dct::kBlockLength>, dct::kBlockLength>;

struct SampleSet {
    const char* name;
    dct::SampleBlock samples;
    bool whole = true;
};

const SampleSet kSets[] = {
    {"image row", {52, 55, 61, 66, 70, 61, 64, 73}},
    {"ramp", {0, 32, 64, 96, 128, 160, 192, 224}},
    {"spike", {255, 0, 0, 0, 0, 0, 0, 0}},
    {"mixed", {10, -20, 300, 40, 0, 77, 128, 255}},
    {"level shift", {128, 128, 128, 128, 128, 128, 128, 128}},
    {"ends of int", {-2147483648.0, 2147483647.0, -2147483648.0, 2147483647.0, 0, 1, -1, 2147483647.0}},
    // Samples no field gives keep the double's rounding, well clear of halves.
    {"fractions", {10.3, 200.7, 0.1, 99.9, 128.2, 64.6, 3.3, 250.25}, false},
};

// C[v][u] = w_v w_u sum_y sum_x (p[y][x] - 128) cos((2x+1)u pi/16) cos((2y+1)v pi/16)
// for the block whose every row is the samples.
Block2D BlockOfEqualRowsDCT(const dct::SampleBlock& row)
{
    const long double pi = std::numbers::pi_v<long double>;
    const auto weight = [](int f) { return f == 0 ? 1.0L / std::sqrt(8.0L) : 0.5L; };
    Block2D coefficients{};
    for (int v = 0; v < dct::kBlockLength; ++v) {
        for (int u = 0; u < dct::kBlockLength; ++u) {
            long double sum = 0.0L;
            for (int y = 0; y < dct::kBlockLength; ++y)
                for (int x = 0; x < dct::kBlockLength; ++x)
                    sum += (row[static_cast<std::size_t>(x)] - 128.0L) * std::cos((2 * x + 1) * u * pi / 16) *
                           std::cos((2 * y + 1) * v * pi / 16);
            coefficients[static_cast<std::size_t>(v)][static_cast<std::size_t>(u)] = weight(v) * weight(u) * sum;
        }
    }
    return coefficients;
}

// The whole number nearest numerator / denominator, halves away from zero,
// in integer arithmetic (denominator > 0).
std::int64_t ExactLevel(std::int64_t numerator, std::int64_t denominator)
{
    const std::int64_t magnitude = (2 * std::llabs(numerator) + denominator) / (2 * denominator);
    return numerator < 0 ? -magnitude : magnitude;
}

// sqrt(8) C_0 and sqrt(8) C_4 of whole samples are whole sums: the sum of
// the samples less 128, and that sum with the signs of cos((2j + 1) pi / 4).
std::int64_t WholeScaledCoefficient(const dct::SampleBlock& samples, std::size_t k)
{
    constexpr int kSigns[dct::kBlockLength] = {1, -1, -1, 1, 1, -1, -1, 1};
    std::int64_t sum = 0;
    for (std::size_t j = 0; j < dct::kBlockLength; ++j)
        sum += (k == 0 ? 1 : kSigns[j]) * static_cast<std::int64_t>(samples[j] - 128);
    return sum;
}

// Elsewhere the quotient of whole samples is irrational or zero, never a
// half: it is compared with its nearest whole number from long double and
// must lie well clear of the halves.
void ExpectLevelOf(long double quotient, double level, const std::string& where)
{
    const long double below = std::floor(quotient);
    ASSERT_GT(std::fabs(quotient - below - 0.5L), 1e-13L * std::max(1.0L, std::fabs(quotient))) << where;
    EXPECT_EQ(level, static_cast<double>(std::round(quotient))) << where;
}

TEST(QualityQuantisation, RowLevelsAreTheFirstRowOfTheBlocksLevelsAndTheOtherRowsAreZero)
{
    for (const SampleSet& set : kSets) {
        const Block2D block = BlockOfEqualRowsDCT(set.samples);
        for (int quality = dct::kLowestQuality; quality <= dct::kHighestQuality; ++quality) {
            const auto table = dct::ScaledLuminanceTable(quality);
            const dct::QuantisedRow row = dct::QuantiseRow(ModelOf(set.samples), dct::QualityQuantisation{quality});
            for (std::size_t v = 0; v < dct::kBlockLength; ++v) {
                for (std::size_t u = 0; u < dct::kBlockLength; ++u) {
                    const std::string where = std::string(set.name) + ", Q " + std::to_string(quality) + ", v " +
                                              std::to_string(v) + ", u " + std::to_string(u);
                    const int step = table[v * dct::kBlockLength + u];
                    const double level = v == 0 ? row.levels[u] : 0.0;
                    const bool whole = (v == 0 || v == 4) && (u == 0 || u == 4) && set.whole;
                    if (v != 0 && whole)
                        EXPECT_EQ(level, 0.0) << where; // the other rows are exactly zero
                    else if (whole)
                        EXPECT_EQ(level, ExactLevel(WholeScaledCoefficient(set.samples, u), step)) << where;
                    else
                        ExpectLevelOf(block[v][u] / step, level, where);
                }
            }
        }
    }
}

// A coefficient whose sqrt(8) multiple is exactly target, found among the
// doubles next to target / sqrt(8); not every target has one (25 has none).
// Rows whose coefficient 0 or 4 lies exactly on a half at a quality, each of
// which the double lands a hair toward zero from.
const struct {
    dct::SampleBlock samples;
    int quality;
    std::size_t k;
} kRowTies[] = {
    {{128, 128, 128, 128, 128, 128, 128, 131}, 95, 0}, // 3/2
    {{128, 128, 128, 128, 128, 128, 128, 131}, 95, 4}, // 3/2
    {{167, 225, 100, 119, 150, 255, 2, 43}, 95, 0},     // 37/2
    {{167, 225, 100, 119, 150, 255, 2, 43}, 95, 4},     // -103/2
    {{199, 185, 153, 127, 92, 124, 41, 153}, 8, 0},     // 50/100
    {{28, 229, 147, 37, 60, 214, 84, 175}, 8, 0},       // -50/100
    {{96, 47, 138, 242, 33, 31, 158, 228}, 8, 4},       // 225/150
    {{222, 147, 66, 126, 203, 200, 254, 41}, 8, 4},     // -75/150
    {{0, 235, 252, 195, 39, 245, 147, 23}, 25, 0},      // 112/32
    {{100, 12, 81, 1, 251, 230, 207, 154}, 25, 4},      // -24/48
    {{231, 39, 184, 219, 140, 24, 143, 52}, 50, 0},     // 8/16
    {{68, 204, 104, 41, 25, 210, 230, 70}, 50, 0},      // -72/16
    {{33, 38, 106, 254, 112, 231, 170, 230}, 50, 4},    // 84/24
    {{230, 132, 103, 10, 211, 196, 211, 107}, 50, 4},   // -84/24
    {{187, 20, 150, 119, 61, 25, 97, 99}, 75, 4},       // 174/12
    {{208, 24, 244, 3, 192, 223, 238, 41}, 80, 4},      // -285/10
    {{127, 120, 103, 81, 167, 98, 199, 168}, 95, 0},    // 39/2
    {{189, 33, 186, 102, 33, 196, 54, 126}, 95, 0},     // -105/2
};

TEST(QualityQuantisation, TiesOfRealRowsRoundAwayFromZeroOnBothSigns)
{
    for (const auto& c : kRowTies) {
        const dct::QuantisedRow row = dct::QuantiseRow(ModelOf(c.samples, dct::kBlockLength), dct::QualityQuantisation{c.quality});
        const std::int64_t scaled = WholeScaledCoefficient(c.samples, c.k);
        const auto step = static_cast<std::int64_t>(row.steps[c.k]);
        const std::string where = "Q " + std::to_string(c.quality) + ", k " + std::to_string(c.k);
        ASSERT_EQ((2 * std::llabs(scaled)) % (2 * step), step) << where << " is no tie";
        EXPECT_EQ(row.levels[c.k], ExactLevel(scaled, step)) << where;
        EXPECT_EQ(row.dequantised[c.k], row.levels[c.k] * row.steps[c.k] / std::sqrt(8.0)) << where;
    }
}

// Steps put the computed quotient on a half or a hair from one, where the
// exact quotient, irrational for whole samples, lies on one side; long double
// resolves the side, the errors being near 1e-16 and its own near 1e-19.
TEST(StepQuantisation, QuotientsComputedOnAHalfTakeTheExactSide)
{
    const dct::SampleBlock rows[] = {
        {52, 55, 61, 66, 70, 61, 64, 73}, {0, 255, 3, 250, 17, 199, 128, 64}, {255, 0, 0, 0, 0, 0, 0, 0},
        {10, 20, 30, 40, 50, 60, 70, 90}, {-2147483648.0, 2147483647.0, 5, 6, 7, 8, 9, 10},
    };
    int decided = 0;
    for (const dct::SampleBlock& samples : rows) {
        const DctModel model = ModelOf(samples, dct::kBlockLength);
        const Block2D exact = BlockOfEqualRowsDCT(samples);
        for (std::size_t k = 0; k < dct::kBlockLength; ++k) {
            const long double coefficient = exact[0][k] / std::sqrt(8.0L);
            for (const double half : {0.5, 1.5, 2.5, 7.5, 100.5, 12345.5}) {
                for (const int nudge : {-1, 0, 1}) {
                    double step = std::fabs(model.Coefficients[k]) / half;
                    step = nudge < 0 ? std::nextafter(step, 0.0) : nudge > 0 ? std::nextafter(step, HUGE_VAL) : step;
                    if (!(step > 0.0))
                        continue;
                    const long double quotient = coefficient / step;
                    if (std::fabs(std::fabs(quotient) - half) > 1e-12L * half)
                        continue;
                    ++decided;
                    const dct::QuantisedRow row = dct::QuantiseRow(model, dct::StepQuantisation{step});
                    EXPECT_EQ(row.levels[k], static_cast<double>(std::round(quotient)))
                        << "k " << k << ", step " << step << ", quotient " << static_cast<double>(quotient);
                }
            }
        }
    }
    EXPECT_GT(decided, 100);
}

TEST(QualityQuantisation, DequantisesBackToTheRowsScale)
{
    // The image row at quality 50; levels worked out separately.
    const dct::CoefficientBlock coefficients = dct::ForwardDCT({52, 55, 61, 66, 70, 61, 64, 73});
    const dct::QuantisedRow row = dct::QuantiseRow(ModelOf({52, 55, 61, 66, 70, 61, 64, 73}), dct::QualityQuantisation{50});
    const dct::LevelBlock levels{-33, -4, -2, -1, 1, 0, 0, 0};
    const dct::StepBlock steps{16, 11, 10, 16, 24, 40, 51, 61};
    EXPECT_EQ(row.levels, levels);
    EXPECT_EQ(row.steps, steps);
    EXPECT_EQ(row.coefficients, coefficients);
    EXPECT_NEAR(row.dequantised[0], -33 * 16 / std::sqrt(8.0), 1e-12); // -186.676...
    EXPECT_NEAR(row.dequantised[4], 6 * std::sqrt(2.0), 1e-12);
    for (std::size_t k = 0; k < dct::kBlockLength; ++k) {
        // Never further from the coefficient than half a step on the row's scale.
        EXPECT_LE(std::fabs(row.dequantised[k] - coefficients[k]), steps[k] / std::sqrt(8.0) / 2) << k;
    }
}

TEST(Quantisation, ZeroLevelsAndTheirValuesCarryNoSign)
{
    // Coefficients a little below zero, exactly zero and far below it.
    const dct::SampleBlock rows[] = {{127, 128, 128, 128, 128, 128, 128, 128}, {128, 128, 128, 128, 128, 128, 128, 128},
        {100, 101, 102, 103, 104, 105, 106, 107}, {0, 0, 0, 0, 0, 0, 0, 0}};
    for (const dct::SampleBlock& samples : rows) {
        for (const dct::Quantisation& quantisation : {dct::Quantisation{dct::StepQuantisation{1}}, dct::Quantisation{dct::StepQuantisation{10000}},
                 dct::Quantisation{dct::QualityQuantisation{50}}, dct::Quantisation{dct::QualityQuantisation{1}}}) {
            const auto row = dct::QuantiseRow(ModelOf(samples), quantisation);
            ASSERT_TRUE(row);
            for (std::size_t k = 0; k < dct::kBlockLength; ++k) {
                if (row->levels[k] != 0.0)
                    continue;
                EXPECT_FALSE(std::signbit(row->levels[k])) << k;
                EXPECT_FALSE(std::signbit(row->dequantised[k])) << k;
            }
        }
        // Everything quantises to nothing at the coarsest step.
        EXPECT_EQ(dct::QuantiseRow(ModelOf(samples), dct::StepQuantisation{10000}).levels, dct::LevelBlock{});
    }
}

TEST(StepQuantisation, DequantisesToTheLevelTimesTheStepWithinHalfAStep)
{
    const dct::SampleBlock samples{0, 255, 3, 250, 17, 199, 128, 64};
    const dct::CoefficientBlock coefficients = dct::ForwardDCT(samples);
    for (const double step : {0.25, 3.0, 7.5}) {
        const dct::QuantisedRow row = dct::QuantiseRow(ModelOf(samples), dct::StepQuantisation{step});
        for (std::size_t k = 0; k < dct::kBlockLength; ++k) {
            EXPECT_EQ(row.dequantised[k], row.levels[k] * step) << k;
            EXPECT_LE(std::fabs(row.dequantised[k] - coefficients[k]), step / 2) << k;
        }
    }
}

TEST(StepQuantisation, ATinyStepGivesLevelsBeyondAnyIntegerTypeStillWhole)
{
    const dct::SampleBlock samples{-2147483648.0, 2147483647.0, -2147483648.0, 2147483647.0, 0, 1, -1, 2147483647.0};
    const dct::CoefficientBlock coefficients = dct::ForwardDCT(samples);
    const dct::QuantisedRow row = dct::QuantiseRow(ModelOf(samples), dct::StepQuantisation{1e-12});
    for (std::size_t k = 0; k < dct::kBlockLength; ++k) {
        EXPECT_EQ(row.levels[k], std::round(row.levels[k])) << k;
        EXPECT_TRUE(std::isfinite(row.dequantised[k])) << k;
        EXPECT_NEAR(row.dequantised[k], coefficients[k], 1e-12) << k;
    }
    EXPECT_GT(std::fabs(row.levels[0]), 9.3e18); // past the 64-bit range
}

TEST(Quantisation, OffLeavesTheModelAsItIs)
{
    const DctModel model = ModelOf({52, 55, 61, 66, 70, 61, 64, 73}, 3);
    EXPECT_FALSE(dct::QuantiseRow(model, dct::Quantisation{}));
    const DctModel same = dct::QuantisedModel(model, dct::Quantisation{});
    EXPECT_EQ(same.Samples, model.Samples);
    EXPECT_EQ(same.Coefficients, model.Coefficients);
    EXPECT_EQ(same.CoefficientCount, 3);
}

TEST(Quantisation, TheQuantisedModelRebuildsFromTheFirstDequantisedCoefficients)
{
    const DctModel model = ModelOf({10, -20, 300, 40, 0, 77, 128, 255}, 3);
    for (const dct::Quantisation& quantisation : {dct::Quantisation{dct::QualityQuantisation{30}}, dct::Quantisation{dct::StepQuantisation{7.5}}}) {
        const auto row = dct::QuantiseRow(model, quantisation);
        ASSERT_TRUE(row);
        const DctModel quantised = dct::QuantisedModel(model, quantisation);
        EXPECT_EQ(quantised.Samples, model.Samples);
        EXPECT_EQ(quantised.CoefficientCount, 3);
        EXPECT_EQ(quantised.Coefficients, row->dequantised);
        // The count still cuts: later dequantised coefficients change nothing.
        DctModel firstThree = quantised;
        for (std::size_t k = 3; k < dct::kBlockLength; ++k)
            firstThree.Coefficients[k] = 1e6;
        for (const double x : {0.0, 2.5, 7.0})
            EXPECT_EQ(EvaluateIDCT(quantised, x), EvaluateIDCT(firstThree, x)) << x;
    }
}

} // namespace
