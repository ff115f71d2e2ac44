// The shares of energy each transform keeps with N real numbers.
#include "dct/energy_compaction.h"
#include "dft_reference.h"
#include "dct/example_signals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

namespace {

// The DFT's share summed afresh in long double from the kept frequencies
// and their mirrors, over the samples' own energy.
double ReferenceDftShare(const dct::SampleBlock& samples, int realNumbers)
{
    // Needs realNumbers of at least 1: integer division takes (0 - 1) / 2 to 0, so a count of zero
    // would still keep X_0.
    const ReferenceDft transform = ReferenceDftOf(samples);
    long double kept = 0.0L;
    for (int k = 0; k < dct::kBlockLength; ++k) {
        // Folds the upper half onto its mirrors: k 5, 6 and 7 become 3, 2 and 1. With N 4 the
        // bound below is 3 / 2 = 1, so X_0, X_1 and X_7 count, the same three as with N 3.
        const int frequency = k > dct::kDftNyquist ? dct::kBlockLength - k : k;
        // Up to X_3 a frequency comes with its mirror, two numbers each
        // after X_0's one; X_4 needs the eighth.
        if (realNumbers >= dct::kBlockLength || frequency <= (realNumbers - 1) / 2)
            kept += std::norm(transform[static_cast<std::size_t>(k)]);
    }
    return static_cast<double>(kept / ShiftedEnergy(samples));
}

TEST(EnergyCompaction, DftSharesAgreeWithTheSamplesOwnEnergy)
{
    std::mt19937 engine(424242);
    for (int i = 0; i < 30; ++i) {
        const dct::SampleBlock samples = dct::RandomSamples(engine);
        // Eight samples of 128 have no energy, and the reference would divide zero by zero.
        if (ShiftedEnergy(samples) == 0.0L)
            continue;
        const dct::EnergyCompaction compaction = dct::EnergyCompactionOf(samples);
        for (int n = 1; n <= dct::kBlockLength; ++n) {
            const auto& share = compaction.dft[static_cast<std::size_t>(n - 1)];
            ASSERT_TRUE(share) << "N " << n;
            EXPECT_NEAR(*share, ReferenceDftShare(samples, n), 1e-14) << "N " << n;
        }
    }
}

TEST(EnergyCompaction, SharesGrowWithNAndTheDftsLastEvenNumberAddsNothing)
{
    std::mt19937 engine(99);
    for (int i = 0; i < 30; ++i) {
        const dct::EnergyCompaction compaction = dct::EnergyCompactionOf(dct::RandomSamples(engine));
        for (std::size_t entry = 1; entry < compaction.dct.size(); ++entry) {
            EXPECT_GE(*compaction.dct[entry], *compaction.dct[entry - 1]) << "N " << entry + 1;
            EXPECT_GE(*compaction.dft[entry], *compaction.dft[entry - 1]) << "N " << entry + 1;
        }
        // Entries 1, 3 and 5 are N 2, 4 and 6, where the extra number is only half of a pair, so
        // the share must repeat exactly. Entry 7 is left out because the eighth number brings in
        // X_4.
        for (const std::size_t even : {1u, 3u, 5u})
            EXPECT_EQ(*compaction.dft[even], *compaction.dft[even - 1]) << "N " << even + 1;
        EXPECT_EQ(*compaction.dct.back(), 1.0);
        EXPECT_NEAR(*compaction.dft.back(), 1.0, 1e-15);
    }
}

struct SingleFrequencyCase {
    const char* name;
    dct::SampleBlock samples;
    int fewestNumbers; // the first N that keeps the frequency
};

TEST(EnergyCompaction, ARowOfOneDftFrequencyIsKeptWholeFromItsFirstN)
{
    const double pi = 3.141592653589793;
    dct::SampleBlock slowest{};
    // One period over the eight samples puts the energy in X_1 and its mirror X_7 alone; the 128
    // goes with the level shift.
    for (int j = 0; j < dct::kBlockLength; ++j)
        slowest[static_cast<std::size_t>(j)] = 128.0 + 100.0 * std::cos(pi * j / 4.0 + 0.3);
    // Less 128, the level row is 72 throughout, all of it in X_0. Quarter turns becomes 100, 0,
    // -100, 0 and repeats every four samples, so it lies in X_2 and X_6 and needs 1 + 2 * 2 = 5
    // numbers.
    const SingleFrequencyCase cases[] = {
        {"level", {200, 200, 200, 200, 200, 200, 200, 200}, 1},
        {"one period", slowest, 3},
        {"quarter turns", {228, 128, 28, 128, 228, 128, 28, 128}, 5},
        // Only X_4, which waits for the eighth number.
        {"alternating", {28, 228, 28, 228, 28, 228, 28, 228}, 8},
    };
    for (const SingleFrequencyCase& c : cases) {
        const dct::EnergyCompaction compaction = dct::EnergyCompactionOf(c.samples);
        for (int n = 1; n <= dct::kBlockLength; ++n) {
            const auto& share = compaction.dft[static_cast<std::size_t>(n - 1)];
            ASSERT_TRUE(share) << c.name << ", N " << n;
            EXPECT_NEAR(*share, n >= c.fewestNumbers ? 1.0 : 0.0, 1e-14) << c.name << ", N " << n;
        }
    }
}

TEST(EnergyCompaction, AFlatRowHasNoShareAtAll)
{
    // Every sample equals the level shift, so a share would be 0 / 0; an empty optional stands for
    // that.
    const dct::SampleBlock flat{128, 128, 128, 128, 128, 128, 128, 128};
    const dct::EnergyCompaction compaction = dct::EnergyCompactionOf(flat);
    for (std::size_t entry = 0; entry < compaction.dct.size(); ++entry) {
        EXPECT_FALSE(compaction.dct[entry]) << "N " << entry + 1;
        EXPECT_FALSE(compaction.dft[entry]) << "N " << entry + 1;
    }
    // Having no energy comes before keeping no numbers: N 0 is empty here, but 0.0 for a row with
    // energy.
    EXPECT_FALSE(dct::DftEnergyShare(dct::ForwardDFT(flat), 0));
}

TEST(EnergyCompaction, NothingKeptBelowOneNumber)
{
    const dct::DftBlock transform = dct::ForwardDFT({255, 0, 0, 0, 0, 0, 0, 0});
    for (const int n : {-3, 0}) {
        ASSERT_TRUE(dct::DftEnergyShare(transform, n));
        EXPECT_EQ(*dct::DftEnergyShare(transform, n), 0.0) << n;
    }
    // A count above eight gives the same share as eight.
    EXPECT_EQ(dct::DftEnergyShare(transform, 9), dct::DftEnergyShare(transform, 8));
}

} // namespace
