/*
 * Checks the eight-point cosine transform and the signal rebuilt from its first coefficients,
 * against fixed texts and worked values, a textbook transform in long double, and the samples
 * themselves. Most tests share one model: Compute stores the samples, runs the transform and
 * returns the captions it reported, and At then sets a coefficient count and evaluates the signal
 * from the same model. At therefore needs a Compute before it in the same test, and the count it
 * sets stays in the model. The cosine table is checked on its own, without the model.
 */
#include "captions_recorder.h"
#include "dct/dct.h"
#include "model_state.h"
#include "dct/number_text.h"
#include "dct/row_cosines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

namespace {

using Block = std::array<double, dct::kBlockLength>;
using Captions = std::array<std::string, dct::kBlockLength>;

class Transform : public ::testing::Test {
protected:
    DctModel model_;

    // Besides returning the captions, this leaves the coefficients in model_ for At. The call
    // count catches a caption that is skipped or reported twice, which the array alone might hide.
    Captions Compute(const Block& samples)
    {
        model_.Samples = samples;
        CaptionsRecorder recorder;
        ComputeDCT(model_, recorder);
        EXPECT_EQ(recorder.calls, dct::kBlockLength);
        return recorder.captions;
    }

    // The count is passed on unclamped, so tests can see how EvaluateIDCT itself treats values
    // outside 1 to 8.
    double At(int count, double x)
    {
        model_.CoefficientCount = count;
        return EvaluateIDCT(model_, x);
    }
};

constexpr double kIntMin = -2147483648.0;
constexpr double kIntMax = 2147483647.0;

const Block kZeros{};
const Block kSpike{255, 0, 0, 0, 0, 0, 0, 0};
const Block kRamp{0, 32, 64, 96, 128, 160, 192, 224};
const Block kMixed{10, -20, 300, 40, 0, 77, 128, 255};

struct CaptionCase {
    const char* name;
    Block samples;
    Captions expected;
};

// The written-out cosines are the C library's, bit for bit, at the angles
// the transform forms; between sample positions the curve asks the library.
TEST(RowCosines, AreTheLibrarysCosinesBitForBit)
{
    const double pi = 3.141592653589793;
    for (int k = 0; k < dct::kBlockLength; ++k)
        for (int j = 0; j < dct::kBlockLength; ++j) {
            // The table is matched to the library's result at run time; a cosine folded during
            // compilation might differ in the last bit.
            volatile double n = (2 * j + 1) * k; // computed here, not by the compiler
            // Only n * pi rounds here. The factors 0.5 and 0.125 are powers of two and scale the
            // product exactly, so the angle is the same to the last bit as long as this order is
            // kept.
            EXPECT_EQ(dct::RowCosine(k, j), std::cos(n * pi * 0.5 * 0.125)) << k << ", " << j;
            EXPECT_EQ(dct::BasisCosine(k, j), dct::RowCosine(k, j)) << k << ", " << j;
        }
    volatile double between = 2.5;
    EXPECT_EQ(dct::BasisCosine(3, 2.5), std::cos((2.0 * between + 1.0) * 3 * pi * 0.5 * 0.125));
}

// The "-0.0000" entries are tiny negative rounding residues, so these texts depend on the order in
// which the transform sums. For zeros the first label is 8 * -128 * sqrt(1/8) = -362.0387. The
// level row has nothing to sum and shows no sign at all.
TEST_F(Transform, LabelsShowEachCoefficientWithFourDecimalsAndItsSign)
{
    const CaptionCase cases[] = {
        {"zeros", kZeros,
         {"-362.0387", "-0.0000", "0.0000", "-0.0000", "-0.0000", "-0.0000", "0.0000", "0.0000"}},
        {"level", Block{128, 128, 128, 128, 128, 128, 128, 128},
         {"0.0000", "0.0000", "0.0000", "0.0000", "0.0000", "0.0000", "0.0000", "0.0000"}},
        {"spike", kSpike,
         {"-271.8826", "125.0501", "117.7946", "106.0124", "90.1561", "70.8352", "48.7921", "24.8740"}},
        {"ramp", kRamp,
         {"-45.2548", "-206.1543", "-0.0000", "-21.5506", "-0.0000", "-6.4289", "0.0000", "-1.6225"}},
        {"mixed", kMixed,
         {"-82.7315", "-115.8271", "52.4655", "-207.8873", "-63.6396", "42.9027", "167.3137", "90.3068"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Compute(c.samples), c.expected) << c.name;
}

// Eight equal samples put everything into the first coefficient, which is sqrt(8) times the
// shifted sample. For the low end that is sqrt(8) * -2147483776, a text of 16 characters with its
// sign.
TEST_F(Transform, ExtremeSamplesGiveTheLongestTexts)
{
    Block low;
    low.fill(kIntMin);
    EXPECT_EQ(Compute(low)[0], "-6074001361.9908");
    Block high;
    high.fill(kIntMax);
    EXPECT_EQ(Compute(high)[0], "6074000635.0850");
}

TEST_F(Transform, LevelSamplesGiveExactZeroCoefficientsAndExactLevel)
{
    Block level;
    level.fill(128);
    Compute(level);
    for (double c : model_.Coefficients)
        EXPECT_EQ(c, 0.0);
    for (int count = 1; count <= 8; ++count)
        for (double x : {0.0, 0.3, 3.5, 7.0})
            EXPECT_EQ(At(count, x), 128.0);
}

TEST_F(Transform, ZeroSamplesRebuildToZeroForEveryCount)
{
    Compute(kZeros);
    // One coefficient already rebuilds 128 - 128 = 0, and the higher ones hold only rounding
    // residues, hence a tolerance here. The step 0.25 is exact in binary, so the loop does reach
    // 7.0.
    for (int count = 1; count <= 8; ++count)
        for (double x = 0.0; x <= 7.0; x += 0.25)
            EXPECT_NEAR(At(count, x), 0.0, 1e-12) << count << " at " << x;
}

struct RebuildCase {
    const Block* samples;
    int count;
    double x;
    const char* expected; // rounded to six decimals
};

// Comparing six-decimal texts ignores differences in the last bits. As an example, the spike with
// two coefficients at x = 0 gives its mean 31.875 plus 0.5 * 125.0501 * cos(pi / 16), about
// 61.3237, together 93.198660.
TEST_F(Transform, RebuiltSignalMatchesWorkedValues)
{
    const RebuildCase cases[] = {
        {&kSpike, 8, 0.5, "109.277257"},
        {&kSpike, 2, 0.0, "93.198660"},
        {&kRamp, 2, 0.5, "16.769114"},
        {&kRamp, 2, 7.0, "213.096569"},
        {&kRamp, 8, 0.5, "14.625195"},
        {&kMixed, 4, 0.0, "-20.240815"},
        {&kMixed, 4, 1.0, "80.913904"},
        {&kMixed, 4, 2.0, "158.482528"},
        {&kMixed, 4, 3.0, "120.963718"},
        {&kMixed, 4, 4.0, "28.064457"},
        {&kMixed, 4, 5.0, "18.939784"},
        {&kMixed, 4, 6.0, "136.663784"},
        {&kMixed, 4, 7.0, "266.212640"},
        {&kMixed, 8, 3.5, "-42.959410"},
    };
    for (const auto& c : cases) {
        Compute(*c.samples);
        EXPECT_EQ(dct::FormatFixed(At(c.count, c.x), 6), c.expected) << "count " << c.count << " at " << c.x;
    }
}

TEST_F(Transform, OneCoefficientGivesTheMeanEverywhere)
{
    for (const auto& [samples, mean] : {std::pair{kSpike, 31.875}, std::pair{kRamp, 112.0}}) {
        Compute(samples);
        for (double x = 0.0; x <= 7.0; x += 0.5)
            EXPECT_NEAR(At(1, x), mean, 1e-12);
    }
    // At 3.5, the middle of the row, the second basis cosine is cos(pi / 2) = 0, so a second
    // coefficient leaves the mean unchanged.
    Compute(kRamp);
    EXPECT_NEAR(At(2, 3.5), 112.0, 1e-12);
}

// Counts of 0 and below give the level shift alone, and counts above 8 act like 8 instead of
// reading past the coefficients. The smallest int is written as a difference because 2147483648
// does not fit an int.
TEST_F(Transform, CountOutsideOneToEightStaysDefined)
{
    Compute(kMixed);
    for (int count : {0, -1, -2147483647 - 1})
        EXPECT_EQ(At(count, 2.5), 128.0) << count;
    const double all = At(8, 2.5);
    for (int count : {9, 100, 2147483647})
        EXPECT_EQ(At(count, 2.5), all) << count;
}

// The transform runs once, and changing the count must neither touch the stored coefficients nor
// require a new Compute.
TEST_F(Transform, CountChangesOnlyTheRebuiltSignal)
{
    Compute(kMixed);
    const Block coefficients = model_.Coefficients;
    const double withFour = At(4, 1.5);
    EXPECT_NE(At(3, 1.5), withFour);
    EXPECT_EQ(model_.Coefficients, coefficients);
}

// The orthonormal DCT-II written the textbook way, in long double.
Block ReferenceDct(const Block& samples)
{
    const long double pi = std::acos(-1.0L);
    Block result{};
    for (int k = 0; k < dct::kBlockLength; ++k) {
        long double sum = 0;
        for (int j = 0; j < dct::kBlockLength; ++j)
            sum += (static_cast<long double>(samples[static_cast<std::size_t>(j)]) - 128) *
                   std::cos(pi * (2 * j + 1) * k / 16);
        // These are the orthonormal weights sqrt(1/8) and sqrt(2/8). The sum stays in long double
        // until the product is converted, so the reference rounds to double only once.
        const long double weight = k == 0 ? std::sqrt(1.0L / 8) : std::sqrt(2.0L / 8);
        result[static_cast<std::size_t>(k)] = static_cast<double>(weight * sum);
    }
    return result;
}

TEST_F(Transform, AgreesWithAnIndependentTransformAndRoundTrips)
{
    // A fixed seed gives the same rows in each run, so a reported trial number can be reproduced.
    std::mt19937 random(20261222);
    std::uniform_int_distribution<std::int32_t> small(-300, 600);
    std::uniform_int_distribution<std::int32_t> any(INT32_MIN, INT32_MAX);
    for (int trial = 0; trial < 2000; ++trial) {
        // Odd trials draw from -300 to 600, even ones from the whole int32 range.
        auto& distribution = trial % 2 ? small : any;
        Block samples;
        double largest = 0;
        for (double& s : samples) {
            s = distribution(random);
            largest = std::max(largest, std::abs(s - 128));
        }
        Compute(samples);
        const Block reference = ReferenceDct(samples);
        // The tolerance follows the largest shifted sample, about 2e-5 at the ends of int32, and
        // the added 1e-12 keeps it from vanishing for rows close to 128.
        for (std::size_t k = 0; k < dct::kBlockLength; ++k)
            ASSERT_NEAR(model_.Coefficients[k], reference[k], 1e-14 * largest + 1e-12) << "trial " << trial;
        for (int j = 0; j < dct::kBlockLength; ++j)
            ASSERT_NEAR(At(8, j), samples[static_cast<std::size_t>(j)], 2e-15 * largest + 1e-12)
                << "trial " << trial << " position " << j;
    }
}

} // namespace
