// The weighted basis values and the figures of a count, against the model's
// own rebuilt signal and against a formulation of their own.
#include "dct/basis.h"
#include "model_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

using Block = std::array<double, dct::kBlockLength>;

struct SampleSet {
    const char* name;
    Block samples;
};

// None of these rows is eight times 128, so each has energy once shifted by 128, and the tests
// that assert a share over this list can do so. A flat row at 128 would fail them; that case has a
// test of its own below. Even "zeros" is not empty after the shift, as it turns into eight times
// -128.
const SampleSet kSets[] = {
    {"zeros", {}},
    {"spike", {255, 0, 0, 0, 0, 0, 0, 0}},
    {"ramp", {0, 32, 64, 96, 128, 160, 192, 224}},
    {"mixed", {10, -20, 300, 40, 0, 77, 128, 255}},
    {"image row", {52, 55, 61, 66, 70, 61, 64, 73}},
    {"ends of int", {-2147483648.0, 2147483647.0, -2147483648.0, 2147483647.0, 0, 1, -1, 2147483647.0}},
};

// Each test fills model_ afresh through ModelOf before reading it, with the samples and the
// coefficient count together.
class BasisTest : public ::testing::Test {
protected:
    DctModel model_;
};

// Double addition is not associative, so equality to the last bit also fixes the order: from k = 0
// upwards, starting at 0.0, with the level shift added last. Adding in another order could miss by
// a rounding error.
TEST_F(BasisTest, FirstWeightedBasisValuesAddUpToTheRebuiltSignalToTheLastBit)
{
    // Whole positions and ones between the samples both occur, and two of the latter are values
    // that a double holds only inexactly.
    const double positions[] = {0, 1, 2, 3, 4, 5, 6, 7, 0.5, 3.3000000000000003, 6.999999999999991};
    for (const SampleSet& set : kSets) {
        // At count 0 the inner loop adds nothing, so the rebuilt signal has to equal the level
        // shift alone.
        for (int count = 0; count <= dct::kBlockLength; ++count) {
            model_ = ModelOf(set.samples, count);
            for (const double x : positions) {
                double sum = 0.0;
                for (int k = 0; k < count; ++k)
                    sum = dct::WeightedBasisValue(model_, k, x) + sum;
                EXPECT_EQ(sum + dct::kLevelShift, EvaluateIDCT(model_, x)) << set.name << ", count " << count << ", x " << x;
            }
        }
    }
}

// The same figures from the closed formulas in long double: the coefficients
// summed afresh, the total energy from the samples themselves (the transform
// keeps it), the rebuilt signal from its own cosine sum.
dct::ReconstructionFigures Independently(const Block& samples, int count)
{
    const long double pi = std::numbers::pi_v<long double>;
    std::array<long double, dct::kBlockLength> coefficients{};
    long double total = 0.0L;
    for (int j = 0; j < dct::kBlockLength; ++j) {
        const long double shifted = samples[static_cast<std::size_t>(j)] - 128.0L;
        total += shifted * shifted;
    }
    long double kept = 0.0L;
    for (int k = 0; k < dct::kBlockLength; ++k) {
        // The weights sqrt(1/8) for k = 0 and 1/2 for the others make the transform orthonormal.
        // Only then may the squared coefficients be divided by the samples' energy to give a
        // share.
        const long double weight = k == 0 ? std::sqrt(0.125L) : 0.5L;
        long double sum = 0.0L;
        for (int j = 0; j < dct::kBlockLength; ++j)
            sum += (samples[static_cast<std::size_t>(j)] - 128.0L) * std::cos((2 * j + 1) * k * pi / 16);
        coefficients[static_cast<std::size_t>(k)] = weight * sum;
        // All eight coefficients are computed, but only the first count of them enter the kept
        // energy.
        if (k < count)
            kept += coefficients[static_cast<std::size_t>(k)] * coefficients[static_cast<std::size_t>(k)];
    }
    dct::ReconstructionFigures figures;
    // A row of eight 128s has no energy, and 0 / 0 would give NaN, so the share stays unset there.
    if (total > 0.0L)
        figures.energyShare = static_cast<double>(kept / total);
    long double squares = 0.0L;
    for (int j = 0; j < dct::kBlockLength; ++j) {
        long double rebuilt = 128.0L;
        for (int k = 0; k < count; ++k)
            rebuilt += (k == 0 ? std::sqrt(0.125L) : 0.5L) * coefficients[static_cast<std::size_t>(k)] *
                       std::cos((2 * j + 1) * k * pi / 16);
        const long double error = std::fabs(rebuilt - samples[static_cast<std::size_t>(j)]);
        squares += error * error;
        // The running maximum starts from the value the struct itself gives the member.
        figures.largestError = std::max(figures.largestError, static_cast<double>(error));
    }
    figures.rmsError = static_cast<double>(std::sqrt(squares / dct::kBlockLength));
    return figures;
}

TEST_F(BasisTest, FiguresAgreeWithTheClosedFormulas)
{
    for (const SampleSet& set : kSets) {
        // The allowed error grows with the largest shifted sample and never drops below that of a
        // scale of 1. The ends of int give 2147483776, hence about 0.002, while the row of zeros
        // gives 128, hence 1.28e-10.
        double scale = 1.0;
        for (const double sample : set.samples)
            scale = std::max(scale, std::abs(sample - 128.0));
        for (int count = 1; count <= dct::kBlockLength; ++count) {
            model_ = ModelOf(set.samples, count);
            const dct::ReconstructionFigures figures = dct::ReconstructionFiguresOf(model_);
            const dct::ReconstructionFigures expected = Independently(set.samples, count);
            const std::string where = std::string(set.name) + ", count " + std::to_string(count);
            // An assertion rather than an expectation, because the next line dereferences the
            // optional, which is undefined when it is empty.
            ASSERT_TRUE(figures.energyShare) << where;
            EXPECT_NEAR(*figures.energyShare, *expected.energyShare, 1e-12) << where;
            EXPECT_NEAR(figures.rmsError, expected.rmsError, 1e-12 * scale) << where;
            EXPECT_NEAR(figures.largestError, expected.largestError, 1e-12 * scale) << where;
        }
    }
}

TEST_F(BasisTest, OneCoefficientOfASpikeKeepsItsMeanWorkedByHand)
{
    // Mean 31.875; the shifted samples sum to -769 and their squares to
    // 130817, so C[0]^2 = 769^2 / 8 = 73920.125.
    model_ = ModelOf({255, 0, 0, 0, 0, 0, 0, 0}, 1);
    const dct::ReconstructionFigures figures = dct::ReconstructionFiguresOf(model_);
    ASSERT_TRUE(figures.energyShare);
    EXPECT_NEAR(*figures.energyShare, 73920.125 / 130817.0, 1e-15);
    // The spike is missed by 255 - 31.875 = 223.125 and each of the seven zeros by 31.875, which
    // is where the terms of the next line come from.
    EXPECT_NEAR(figures.largestError, 223.125, 1e-12);
    EXPECT_NEAR(figures.rmsError, std::sqrt((223.125 * 223.125 + 7 * 31.875 * 31.875) / 8), 1e-12);
}

// The share must be exactly 1.0, not merely near it. A total taken from the samples, as
// Independently does, can differ from the sum of the squared coefficients in the last bits, so it
// would not promise this.
TEST_F(BasisTest, AllCoefficientsKeepExactlyAllTheEnergy)
{
    for (const SampleSet& set : kSets) {
        model_ = ModelOf(set.samples, dct::kBlockLength);
        const dct::ReconstructionFigures figures = dct::ReconstructionFiguresOf(model_);
        ASSERT_TRUE(figures.energyShare) << set.name;
        EXPECT_EQ(*figures.energyShare, 1.0) << set.name;
    }
}

TEST_F(BasisTest, OneCoefficientOfAFlatSignalKeepsAllOfIt)
{
    // The level 128 is left out, since it has no energy and so no share. At 200 each shifted
    // sample is 72, and the first coefficient alone carries all 8 * 72 * 72 = 41472.
    for (const double level : {0.0, 200.0, -5000.0}) {
        model_ = ModelOf({level, level, level, level, level, level, level, level}, 1);
        const dct::ReconstructionFigures figures = dct::ReconstructionFiguresOf(model_);
        ASSERT_TRUE(figures.energyShare) << level;
        EXPECT_NEAR(*figures.energyShare, 1.0, 1e-12) << level;
        EXPECT_NEAR(figures.rmsError, 0.0, 1e-12 * std::abs(level - 128.0)) << level;
        EXPECT_NEAR(figures.largestError, 0.0, 1e-12 * std::abs(level - 128.0)) << level;
    }
}

// Every shifted sample is 0, so the share would be 0 / 0 and has to be empty whatever the count.
// The errors are still defined and come out as exact zeros.
TEST_F(BasisTest, AllZeroCoefficientsHaveNoShareAndNoError)
{
    for (int count = 1; count <= dct::kBlockLength; ++count) {
        model_ = ModelOf({128, 128, 128, 128, 128, 128, 128, 128}, count);
        const dct::ReconstructionFigures figures = dct::ReconstructionFiguresOf(model_);
        EXPECT_FALSE(figures.energyShare) << count;
        EXPECT_EQ(figures.rmsError, 0.0) << count;
        EXPECT_EQ(figures.largestError, 0.0) << count;
    }
}

// The block and the single evaluation must agree bit for bit, so a table of rebuilt values and a
// curve drawn through them cannot differ at a sample.
TEST_F(BasisTest, RebuiltAtSamplePositionsIsTheRebuiltSignalThere)
{
    model_ = ModelOf({10, -20, 300, 40, 0, 77, 128, 255}, 4);
    const Block rebuilt = dct::RebuiltAtSamplePositions(model_);
    for (int j = 0; j < dct::kBlockLength; ++j)
        EXPECT_EQ(rebuilt[static_cast<std::size_t>(j)], EvaluateIDCT(model_, j)) << j;
    EXPECT_NEAR(rebuilt[0], -20.240815, 5e-7); // a worked value of the model
}

} // namespace
