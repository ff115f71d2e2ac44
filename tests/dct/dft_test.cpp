// The DFT against a direct long-double sum, Parseval's identity for both
// transforms, and the exact zeros the table of eighth turns guarantees.
#include "dct/dft.h"
#include "dft_reference.h"
#include "dct/example_signals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double kIntMin = -2147483648.0;
constexpr double kIntMax = 2147483647.0;

// Random grey rows and the ends of the range a sample may hold.
std::vector<dct::SampleBlock> TestRows()
{
    std::vector<dct::SampleBlock> rows{
        {0, 36, 73, 109, 146, 182, 219, 255},
        {255, 0, 0, 0, 0, 0, 0, 0},
        {kIntMin, kIntMax, kIntMin, kIntMax, 0, 1, -1, kIntMax},
    };
    // The fixed seed keeps the rows the same from run to run.
    std::mt19937 engine(20240611);
    for (int i = 0; i < 50; ++i)
        rows.push_back(dct::RandomSamples(engine));
    return rows;
}

// Serves to identify the row in failure messages. The samples are whole numbers, and the cast
// prints them without the six decimals std::to_string gives a double.
std::string RowText(const dct::SampleBlock& samples)
{
    std::string text;
    for (const double sample : samples)
        text += std::to_string(static_cast<long long>(sample)) + ' ';
    return text;
}

// Real and imaginary parts are compared separately, under one tolerance for the row. With the ends
// of int the row's length is about 4.8e9, so about 5e-5 is allowed.
TEST(ForwardDft, AgreesWithADirectLongDoubleSum)
{
    for (const dct::SampleBlock& samples : TestRows()) {
        const dct::DftBlock transform = dct::ForwardDFT(samples);
        const ReferenceDft expected = ReferenceDftOf(samples);
        // Rounding grows with the row's size, not with each part's.
        const double tolerance = 1e-14 * std::max(1.0, static_cast<double>(std::sqrt(ShiftedEnergy(samples))));
        for (std::size_t k = 0; k < transform.size(); ++k) {
            EXPECT_NEAR(transform[k].real(), static_cast<double>(expected[k].real()), tolerance) << RowText(samples) << "k " << k;
            EXPECT_NEAR(transform[k].imag(), static_cast<double>(expected[k].imag()), tolerance) << RowText(samples) << "k " << k;
        }
    }
}

// Both transforms are orthonormal, so the squares of their outputs add up to the energy of the
// shifted samples. The tolerance is purely relative: the spike's energy of 130817 allows about
// 1.3e-8.
TEST(ForwardDft, BothTransformsKeepTheShiftedSamplesEnergy)
{
    for (const dct::SampleBlock& samples : TestRows()) {
        double dft = 0.0;
        for (const std::complex<double>& frequency : dct::ForwardDFT(samples))
            dft += frequency.real() * frequency.real() + frequency.imag() * frequency.imag();
        double dct = 0.0;
        for (const double coefficient : dct::ForwardDCT(samples))
            dct += coefficient * coefficient;
        const double energy = static_cast<double>(ShiftedEnergy(samples));
        EXPECT_NEAR(dft, energy, 1e-13 * energy) << RowText(samples);
        EXPECT_NEAR(dct, energy, 1e-13 * energy) << RowText(samples);
    }
}

TEST(ForwardDft, MirrorFrequenciesAreExactConjugates)
{
    for (const dct::SampleBlock& samples : TestRows()) {
        const dct::DftBlock transform = dct::ForwardDFT(samples);
        // Starts at 1 because X_0 would pair with index 8, past the end. At k = 4 the frequency is
        // its own mirror, so its imaginary part must equal its own negative, which forces a zero.
        for (std::size_t k = 1; k < transform.size(); ++k) {
            EXPECT_EQ(transform[dct::kBlockLength - k].real(), transform[k].real()) << RowText(samples) << "k " << k;
            EXPECT_EQ(transform[dct::kBlockLength - k].imag(), -transform[k].imag()) << RowText(samples) << "k " << k;
        }
    }
}

// +0.0 and not -0.0, so the worksheet prints "0.0000" and never "-0.0000".
void ExpectPositiveZero(double value, const std::string& where)
{
    EXPECT_EQ(value, 0.0) << where;
    // The comparison above holds for -0.0 as well, so the sign bit has to be looked at separately.
    EXPECT_FALSE(std::signbit(value)) << where;
}

// The sines for X_0 and X_4 are all zero in exact arithmetic, being taken at multiples of pi. A
// library sine of a rounded pi would leave a small residue instead.
TEST(ForwardDft, FirstAndFastestFrequenciesHaveNoImaginaryPartAtAll)
{
    for (const dct::SampleBlock& samples : TestRows()) {
        const dct::DftBlock transform = dct::ForwardDFT(samples);
        ExpectPositiveZero(transform[0].imag(), RowText(samples) + "X_0");
        ExpectPositiveZero(transform[dct::kDftNyquist].imag(), RowText(samples) + "X_4");
    }
}

struct ExactCase {
    const char* name;
    dct::SampleBlock samples;
    dct::DftBlock expected;
};

// The expected values follow by hand with w = sqrt(1/8). The alternating row shifts to -100, 100
// and so on, and X_4 flips each second sign, giving -800 * w. The quarter-turn row shifts to 100,
// 0, -100, 0 twice over, giving 400 * w in X_2 and in X_6.
TEST(ForwardDft, RowsMadeOfOneFrequencyLeaveExactZerosElsewhere)
{
    const double w = std::sqrt(0.125);
    const ExactCase cases[] = {
        {"flat", {128, 128, 128, 128, 128, 128, 128, 128}, {}},
        {"alternating", {28, 228, 28, 228, 28, 228, 28, 228}, {{{}, {}, {}, {}, {-800 * w, 0.0}}}},
        // A period of four samples: all of it in X_2 and its mirror X_6.
        {"quarter turns", {228, 128, 28, 128, 228, 128, 28, 128},
         {{{}, {}, {400 * w, 0.0}, {}, {}, {}, {400 * w, 0.0}}}},
    };
    for (const ExactCase& c : cases) {
        const dct::DftBlock transform = dct::ForwardDFT(c.samples);
        for (std::size_t k = 0; k < transform.size(); ++k) {
            const std::string where = std::string(c.name) + ", k " + std::to_string(k);
            // An expected zero is also checked for its sign. Any other value must match exactly,
            // which allows no rounding beyond that of the single product with w.
            if (c.expected[k].real() == 0.0)
                ExpectPositiveZero(transform[k].real(), where);
            else
                EXPECT_EQ(transform[k].real(), c.expected[k].real()) << where;
            // These rows read the same forwards and backwards around position 0, with sample j
            // equal to sample 8 - j, so the sine parts cancel at each frequency.
            ExpectPositiveZero(transform[k].imag(), where);
        }
    }
}

} // namespace
