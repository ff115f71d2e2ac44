// Quantising a row: against a block of eight equal rows transformed in two
// dimensions from the definition, at ties, and back to the row's scale.
#include "dct/jpeg_quality.h"
#include "model_state.h"
#include "dct/quantisation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

using Block2D = std::array<std::array<long double, kBlockLength>, kBlockLength>;

struct SampleSet {
    const char* name;
    SampleBlock samples;
};

const SampleSet kSets[] = {
    {"image row", {52, 55, 61, 66, 70, 61, 64, 73}},
    {"ramp", {0, 32, 64, 96, 128, 160, 192, 224}},
    {"spike", {255, 0, 0, 0, 0, 0, 0, 0}},
    {"mixed", {10, -20, 300, 40, 0, 77, 128, 255}},
    {"level shift", {128, 128, 128, 128, 128, 128, 128, 128}},
    {"ends of int", {-2147483648.0, 2147483647.0, -2147483648.0, 2147483647.0, 0, 1, -1, 2147483647.0}},
};

// C[v][u] = w_v w_u sum_y sum_x (p[y][x] - 128) cos((2x+1)u pi/16) cos((2y+1)v pi/16)
// for the block whose every row is the samples.
Block2D BlockOfEqualRowsDCT(const SampleBlock& row)
{
    const long double pi = std::numbers::pi_v<long double>;
    const auto weight = [](int f) { return f == 0 ? 1.0L / std::sqrt(8.0L) : 0.5L; };
    Block2D coefficients{};
    for (int v = 0; v < kBlockLength; ++v) {
        for (int u = 0; u < kBlockLength; ++u) {
            long double sum = 0.0L;
            for (int y = 0; y < kBlockLength; ++y)
                for (int x = 0; x < kBlockLength; ++x)
                    sum += (row[static_cast<std::size_t>(x)] - 128.0L) * std::cos((2 * x + 1) * u * pi / 16) *
                           std::cos((2 * y + 1) * v * pi / 16);
            coefficients[static_cast<std::size_t>(v)][static_cast<std::size_t>(u)] = weight(v) * weight(u) * sum;
        }
    }
    return coefficients;
}

// A quotient within the double's reach of a tie may fairly round either way:
// both neighbours are then accepted. Elsewhere only the nearest whole number.
void ExpectLevelOf(long double quotient, double level, const std::string& where)
{
    const long double below = std::floor(quotient);
    const long double tolerance = 1e-12L * std::max(1.0L, std::fabs(quotient));
    if (std::fabs(quotient - below - 0.5L) < tolerance)
        EXPECT_TRUE(level == below || level == below + 1) << where << ": " << level << " at a tie";
    else
        EXPECT_EQ(level, static_cast<double>(std::round(quotient))) << where;
}

TEST(QualityQuantisation, RowLevelsAreTheFirstRowOfTheBlocksLevelsAndTheOtherRowsAreZero)
{
    for (const SampleSet& set : kSets) {
        const Block2D block = BlockOfEqualRowsDCT(set.samples);
        const CoefficientBlock coefficients = ForwardDCT(set.samples);
        for (int quality = kLowestQuality; quality <= kHighestQuality; ++quality) {
            const auto table = ScaledLuminanceTable(quality);
            const QuantisedRow row = QuantiseRow(coefficients, QualityQuantisation{quality});
            for (std::size_t v = 0; v < kBlockLength; ++v) {
                for (std::size_t u = 0; u < kBlockLength; ++u) {
                    const std::string where = std::string(set.name) + ", Q " + std::to_string(quality) + ", v " +
                                              std::to_string(v) + ", u " + std::to_string(u);
                    const long double quotient = block[v][u] / table[v * kBlockLength + u];
                    ExpectLevelOf(quotient, v == 0 ? row.levels[u] : 0.0, where);
                }
            }
        }
    }
}

// A coefficient whose sqrt(8) multiple is exactly target, found among the
// doubles next to target / sqrt(8); not every target has one (25 has none).
double CoefficientScaledToExactly(double target)
{
    double coefficient = target / std::sqrt(8.0);
    for (int nudge = 0; nudge < 64 && std::sqrt(8.0) * coefficient != target; ++nudge)
        coefficient = std::nextafter(coefficient, std::sqrt(8.0) * coefficient < target ? HUGE_VAL : -HUGE_VAL);
    return coefficient;
}

TEST(QualityQuantisation, TiesRoundAwayFromZeroOnBothSigns)
{
    // Quality 50 keeps the standard table: steps 16 11 10 16 24 40 51 61.
    const struct {
        double scaled; // sqrt(8) C_k
        double level;
    } ties[kBlockLength] = {{8, 1}, {-16.5, -2}, {35, 4}, {-40, -3}, {12, 1}, {-20, -1}, {178.5, 4}, {-91.5, -2}};
    CoefficientBlock coefficients{};
    for (std::size_t k = 0; k < kBlockLength; ++k) {
        coefficients[k] = CoefficientScaledToExactly(ties[k].scaled);
        ASSERT_EQ(std::sqrt(8.0) * coefficients[k], ties[k].scaled) << k;
    }
    const QuantisedRow row = QuantiseRow(coefficients, QualityQuantisation{50});
    for (std::size_t k = 0; k < kBlockLength; ++k) {
        ASSERT_EQ(std::fmod(std::fabs(ties[k].scaled / row.steps[k]), 1.0), 0.5) << k << " is no tie";
        EXPECT_EQ(row.levels[k], ties[k].level) << k;
    }
}

TEST(StepQuantisation, TiesRoundAwayFromZeroOnBothSigns)
{
    const struct {
        double coefficient;
        double step;
        double level;
    } cases[] = {
        {0.5, 1, 1}, {-0.5, 1, -1}, {2.5, 1, 3}, {-2.5, 1, -3},
        {10, 4, 3}, {-10, 4, -3}, {0.125, 0.25, 1}, {-0.375, 0.25, -2},
        {3.75, 2.5, 2}, {-3.75, 2.5, -2}, // 1.5
        {0.49999999999999994, 1, 0}, {-0.49999999999999994, 1, 0}, // just short of a tie
    };
    for (const auto& c : cases) {
        CoefficientBlock coefficients{};
        coefficients[3] = c.coefficient;
        const QuantisedRow row = QuantiseRow(coefficients, StepQuantisation{c.step});
        EXPECT_EQ(row.levels[3], c.level) << c.coefficient << " / " << c.step;
        EXPECT_EQ(row.dequantised[3], c.level * c.step) << c.coefficient << " / " << c.step;
    }
}

TEST(QualityQuantisation, DequantisesBackToTheRowsScale)
{
    // The image row at quality 50; levels worked out separately.
    const CoefficientBlock coefficients = ForwardDCT({52, 55, 61, 66, 70, 61, 64, 73});
    const QuantisedRow row = QuantiseRow(coefficients, QualityQuantisation{50});
    const LevelBlock levels{-33, -4, -2, -1, 1, 0, 0, 0};
    const StepBlock steps{16, 11, 10, 16, 24, 40, 51, 61};
    EXPECT_EQ(row.levels, levels);
    EXPECT_EQ(row.steps, steps);
    EXPECT_EQ(row.coefficients, coefficients);
    EXPECT_NEAR(row.dequantised[0], -33 * 16 / std::sqrt(8.0), 1e-12); // -186.676...
    EXPECT_NEAR(row.dequantised[4], 6 * std::sqrt(2.0), 1e-12);
    for (std::size_t k = 0; k < kBlockLength; ++k) {
        // Never further from the coefficient than half a step on the row's scale.
        EXPECT_LE(std::fabs(row.dequantised[k] - coefficients[k]), steps[k] / std::sqrt(8.0) / 2) << k;
    }
}

TEST(Quantisation, ZeroLevelsAndTheirValuesCarryNoSign)
{
    const CoefficientBlock coefficients{-0.3, -1e-300, -0.0, 0.0, 0.4, -3.9, -1.0, -30.0};
    for (const Quantisation& quantisation :
        {Quantisation{StepQuantisation{1}}, Quantisation{StepQuantisation{10000}}, Quantisation{QualityQuantisation{50}},
            Quantisation{QualityQuantisation{1}}}) {
        const auto row = QuantiseRow(coefficients, quantisation);
        ASSERT_TRUE(row);
        for (std::size_t k = 0; k < kBlockLength; ++k) {
            if (row->levels[k] != 0.0)
                continue;
            EXPECT_FALSE(std::signbit(row->levels[k])) << k;
            EXPECT_FALSE(std::signbit(row->dequantised[k])) << k;
        }
    }
    // The same coefficients all quantise to nothing at the coarsest step.
    const QuantisedRow coarse = QuantiseRow(coefficients, StepQuantisation{10000});
    EXPECT_EQ(coarse.levels, LevelBlock{});
}

TEST(StepQuantisation, AStepThatDividesEveryCoefficientLosesNothing)
{
    const CoefficientBlock coefficients{-184.5, 14.25, 0, -6.75, 7, -3, 0.5, 2.25};
    const QuantisedRow row = QuantiseRow(coefficients, StepQuantisation{0.25});
    EXPECT_EQ(row.dequantised, coefficients);
    EXPECT_EQ(row.levels, (LevelBlock{-738, 57, 0, -27, 28, -12, 2, 9}));
}

TEST(StepQuantisation, ATinyStepGivesLevelsBeyondAnyIntegerTypeStillWhole)
{
    const CoefficientBlock coefficients = ForwardDCT({-2147483648.0, 2147483647.0, -2147483648.0, 2147483647.0, 0, 1, -1, 2147483647.0});
    const QuantisedRow row = QuantiseRow(coefficients, StepQuantisation{1e-12});
    for (std::size_t k = 0; k < kBlockLength; ++k) {
        EXPECT_EQ(row.levels[k], std::round(row.levels[k])) << k;
        EXPECT_TRUE(std::isfinite(row.dequantised[k])) << k;
        EXPECT_NEAR(row.dequantised[k], coefficients[k], 1e-12) << k;
    }
    EXPECT_GT(std::fabs(row.levels[0]), 9.3e18); // past the 64-bit range
}

TEST(Quantisation, OffLeavesTheModelAsItIs)
{
    const DctModel model = ModelOf({52, 55, 61, 66, 70, 61, 64, 73}, 3);
    EXPECT_FALSE(QuantiseRow(model.Coefficients, Quantisation{}));
    const DctModel same = QuantisedModel(model, Quantisation{});
    EXPECT_EQ(same.Samples, model.Samples);
    EXPECT_EQ(same.Coefficients, model.Coefficients);
    EXPECT_EQ(same.CoefficientCount, 3);
}

TEST(Quantisation, TheQuantisedModelRebuildsFromTheFirstDequantisedCoefficients)
{
    const DctModel model = ModelOf({10, -20, 300, 40, 0, 77, 128, 255}, 3);
    for (const Quantisation& quantisation : {Quantisation{QualityQuantisation{30}}, Quantisation{StepQuantisation{7.5}}}) {
        const auto row = QuantiseRow(model.Coefficients, quantisation);
        ASSERT_TRUE(row);
        const DctModel quantised = QuantisedModel(model, quantisation);
        EXPECT_EQ(quantised.Samples, model.Samples);
        EXPECT_EQ(quantised.CoefficientCount, 3);
        EXPECT_EQ(quantised.Coefficients, row->dequantised);
        // The count still cuts: later dequantised coefficients change nothing.
        DctModel firstThree = quantised;
        for (std::size_t k = 3; k < kBlockLength; ++k)
            firstThree.Coefficients[k] = 1e6;
        for (const double x : {0.0, 2.5, 7.0})
            EXPECT_EQ(EvaluateIDCT(quantised, x), EvaluateIDCT(firstThree, x)) << x;
    }
}

} // namespace
