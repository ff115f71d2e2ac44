// Which frequencies N real numbers keep, and the row the DFT rebuilds from
// them, against the samples and against a trigonometric sum of its own.
#include "dct/dft_rebuild.h"
#include "dft_reference.h"
#include "dct/example_signals.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

// The value -1 for highest means that no frequency is kept. Mirrors are listed as kept too, so
// highest never exceeds 4 although X_7 may be true.
struct KeptCase {
    int realNumbers;
    int highest;
    std::array<bool, dct::kBlockLength> keeps; // X_0 .. X_7
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter in its
// messages.
void PrintTo(const KeptCase& c, std::ostream* out)
{
    *out << "N = " << c.realNumbers;
}

class KeptFrequencies : public testing::TestWithParam<KeptCase> {};

// X_0 costs one real number, each mirrored pair two, and X_4 one. With N = 5 that is X_0, X_1 with
// X_7, and X_2 with X_6. With N = 6 the number left over cannot pay for another pair, so the set
// stays the same, and X_4 enters only at N = 8.
TEST_P(KeptFrequencies, LowestFrequenciesWhileTheyFit)
{
    const KeptCase& c = GetParam();
    EXPECT_EQ(dct::HighestKeptDftFrequency(c.realNumbers), c.highest);
    for (int k = 0; k < dct::kBlockLength; ++k)
        EXPECT_EQ(dct::DftKeepsFrequency(c.realNumbers, k), c.keeps[static_cast<std::size_t>(k)]) << "k " << k;
    // Indices just outside the block are not kept for any count, N = 9 included.
    EXPECT_FALSE(dct::DftKeepsFrequency(c.realNumbers, -1));
    EXPECT_FALSE(dct::DftKeepsFrequency(c.realNumbers, dct::kBlockLength));
}

constexpr bool T = true;
constexpr bool F = false;

INSTANTIATE_TEST_SUITE_P(EveryCount, KeptFrequencies,
    testing::Values(KeptCase{-1, -1, {F, F, F, F, F, F, F, F}}, KeptCase{0, -1, {F, F, F, F, F, F, F, F}},
        KeptCase{1, 0, {T, F, F, F, F, F, F, F}}, KeptCase{2, 0, {T, F, F, F, F, F, F, F}},
        KeptCase{3, 1, {T, T, F, F, F, F, F, T}}, KeptCase{4, 1, {T, T, F, F, F, F, F, T}},
        KeptCase{5, 2, {T, T, T, F, F, F, T, T}}, KeptCase{6, 2, {T, T, T, F, F, F, T, T}},
        KeptCase{7, 3, {T, T, T, T, F, T, T, T}}, KeptCase{8, 4, {T, T, T, T, T, T, T, T}},
        KeptCase{9, 4, {T, T, T, T, T, T, T, T}}),
    [](const testing::TestParamInfo<KeptCase>& test) {
        // Test names may hold only letters, digits and underscores, so the minus sign of -1 cannot
        // appear in one.
        if (test.param.realNumbers < 0)
            return std::string("Negative");
        std::string name = "N";
        name += std::to_string(test.param.realNumbers);
        return name;
    });

std::vector<dct::SampleBlock> TestRows()
{
    // The second row is 128 plus or minus 100 in turn, so all its energy sits in X_4, which is
    // kept only with all eight numbers.
    std::vector<dct::SampleBlock> rows{
        {0, 36, 73, 109, 146, 182, 219, 255},
        {28, 228, 28, 228, 28, 228, 28, 228},
        {-2147483648.0, 2147483647.0, -2147483648.0, 2147483647.0, 0, 1, -1, 2147483647.0},
    };
    std::mt19937 engine(7331);
    for (int i = 0; i < 20; ++i)
        rows.push_back(dct::RandomSamples(engine));
    return rows;
}

// The length of the shifted row as a vector, at least 1, by which tolerances are multiplied. For
// the row with the ends of int it is about 4.8e9, which turns 1e-13 into about 5e-4.
double Scale(const dct::SampleBlock& samples)
{
    return std::max(1.0, static_cast<double>(std::sqrt(ShiftedEnergy(samples))));
}

TEST(DftRebuild, AllEightNumbersGiveTheSamplesBackAtWholePositions)
{
    for (const dct::SampleBlock& samples : TestRows()) {
        const dct::SampleBlock rebuilt = dct::DftRebuiltAtSamplePositions(dct::ForwardDFT(samples), dct::kBlockLength);
        for (std::size_t j = 0; j < samples.size(); ++j)
            EXPECT_NEAR(rebuilt[j], samples[j], 1e-13 * Scale(samples)) << "j " << j;
        // The figures are computed from the samples, not from the transform used above, so both
        // ways to the rebuilt row are checked.
        const dct::ReconstructionFigures figures = dct::DftReconstructionFiguresOf(samples, dct::kBlockLength);
        EXPECT_LE(figures.largestError, 1e-13 * Scale(samples));
        ASSERT_TRUE(figures.energyShare);
        EXPECT_NEAR(*figures.energyShare, 1.0, 1e-15);
    }
}

// The same interpolation from the long-double transform, every kept
// frequency with its mirror written out as a complex exponential, X_4 as
// cos(pi x) alone: its mirror is itself and its sine part would not vanish
// between the samples.
long double ReferenceRebuilt(const ReferenceDft& transform, int realNumbers, long double x)
{
    const long double pi = std::numbers::pi_v<long double>;
    long double sum = 0.0L;
    for (int k = 0; k < dct::kBlockLength; ++k) {
        if (!dct::DftKeepsFrequency(realNumbers, k))
            continue;
        if (k == dct::kDftNyquist) {
            sum += transform[static_cast<std::size_t>(k)].real() * std::cos(pi * x);
            continue;
        }
        // Frequencies 5, 6 and 7 are taken as -3, -2 and -1. At whole positions both readings
        // agree, but between samples X_7 would swing seven times across the row instead of once.
        const int signedFrequency = k > dct::kDftNyquist ? k - dct::kBlockLength : k;
        const std::complex<long double> turn = std::polar(1.0L, 2.0L * pi * signedFrequency * x / dct::kBlockLength);
        // Taking the real part loses nothing, because a frequency and its mirror are conjugates
        // and their imaginary parts cancel.
        sum += (transform[static_cast<std::size_t>(k)] * turn).real();
    }
    return 128.0L + sum / std::sqrt(8.0L);
}

TEST(DftRebuild, AgreesWithTheComplexSumBetweenTheSamples)
{
    // Some positions lie outside 0 to 7, where the sum simply goes on with a period of eight
    // samples.
    const double positions[] = {-1.25, 0, 0.5, 1, 2.3, 3.5, 6.9, 7, 7.5, 11.75};
    for (const dct::SampleBlock& samples : TestRows()) {
        const dct::DftBlock transform = dct::ForwardDFT(samples);
        const ReferenceDft reference = ReferenceDftOf(samples);
        for (int n = 0; n <= dct::kBlockLength; ++n) {
            for (const double x : positions) {
                EXPECT_NEAR(dct::EvaluateIDFT(transform, n, x), static_cast<double>(ReferenceRebuilt(reference, n, x)),
                    1e-13 * Scale(samples))
                    << "N " << n << ", x " << x;
            }
        }
    }
}

TEST(DftRebuild, FewestNumbersGiveTheLevelShiftThenTheMean)
{
    const dct::SampleBlock ramp{0, 36, 73, 109, 146, 182, 219, 255};
    const dct::DftBlock transform = dct::ForwardDFT(ramp);
    for (const double x : {0.0, 3.5, 7.0}) {
        EXPECT_EQ(dct::EvaluateIDFT(transform, 0, x), 128.0) << x;
        // The shifted ramp sums to -4, so its mean is 127.5 and X_4 adds
        // nothing before N = 8.
        EXPECT_NEAR(dct::EvaluateIDFT(transform, 1, x), 127.5, 1e-13) << x;
        // N = 2 keeps the same single frequency as N = 1, so the results must be identical, not
        // just close.
        EXPECT_EQ(dct::EvaluateIDFT(transform, 2, x), dct::EvaluateIDFT(transform, 1, x)) << x;
    }
}

TEST(DftRebuild, TheRampsJumpAtTheEdgeCostsTheDftMoreThanTheDct)
{
    // Three real numbers each: the DCT's first three coefficients against
    // X_0 and X_1; the wrap from 255 back to 0 pulls the DFT's curve away
    // from both ends.
    const dct::SampleBlock ramp{0, 36, 73, 109, 146, 182, 219, 255};
    DctModel model;
    model.Samples = ramp;
    // The coefficients are filled in directly, so they have to be set together with the samples
    // they belong to.
    model.Coefficients = dct::ForwardDCT(ramp);
    model.CoefficientCount = 3;
    const dct::ReconstructionFigures dct = dct::ReconstructionFiguresOf(model);
    // A name in front of :: is looked up among namespaces, types and templates only, so the local
    // variable dct does not hide the namespace here.
    const dct::ReconstructionFigures dft = dct::DftReconstructionFiguresOf(ramp, 3);
    EXPECT_GT(dft.rmsError, 4 * dct.rmsError);
    EXPECT_GT(dft.largestError, 4 * dct.largestError);
    const dct::SampleBlock rebuilt = dct::DftRebuiltAtSamplePositions(dct::ForwardDFT(ramp), 3);
    // X_1 of the ramp is about -51.6188 + 124.6188i. It puts the first sample at 127.5 - 36.5 = 91
    // instead of 0, and the last at 127.5 + 36.5 = 164 instead of 255.
    EXPECT_GT(rebuilt[0], ramp[0] + 50);
    EXPECT_LT(rebuilt[7], ramp[7] - 50);
}

} // namespace
