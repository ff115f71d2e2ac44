/*
 * Checks the 8 x 8 transform, its inverse and the steps built on them: quantising, rebuilding and
 * comparing blocks. The forward transform is held against ReferenceDCT, and the inverse against
 * the forward one by a round trip. The rebuild tests then go from pixels to levels and back, or
 * start from levels set by hand to force overshoot. Random blocks come from engines with fixed
 * seeds, so a failing trial number names the same block on each run.
 */
#include "block/block_rebuild.h"
#include "block/dct_2d.h"
#include "block/quantise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// The definition summed directly in long double, with its own cosines: no
// table, no separation into rows and columns.
block::CoefficientGrid ReferenceDCT(const block::PixelBlock& pixels)
{
    const long double pi = 3.141592653589793238462643383279502884L;
    block::CoefficientGrid result{};
    for (int v = 0; v < 8; ++v)
        for (int u = 0; u < 8; ++u) {
            long double sum = 0.0L;
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    sum += (pixels[block::CellIndex(y, x)] - 128.0L) * std::cos((2 * x + 1) * u * pi / 16)
                        * std::cos((2 * y + 1) * v * pi / 16);
            // These weights make the transform orthonormal: sqrt(1/8) for frequency 0 and 1/2 for
            // the rest. A flat block therefore gives a DC of eight times its shifted grey.
            const long double wv = v == 0 ? std::sqrt(0.125L) : 0.5L;
            const long double wu = u == 0 ? std::sqrt(0.125L) : 0.5L;
            result[block::CellIndex(v, u)] = static_cast<double>(wv * wu * sum);
        }
    return result;
}

// The engine is taken by reference so that each call moves it on; a copy would give the same block
// in each trial. The top 8 of its 32 bits make a grey from 0 to 255.
block::PixelBlock RandomBlock(std::mt19937& engine)
{
    block::PixelBlock block{};
    for (auto& pixel : block)
        pixel = static_cast<std::uint8_t>(engine() >> 24U);
    return block;
}

TEST(ForwardDCT2D, AgreesWithTheDefinitionOnRandomBlocks)
{
    std::mt19937 engine(7U);
    for (int trial = 0; trial < 200; ++trial) {
        const block::PixelBlock block = RandomBlock(engine);
        const block::CoefficientGrid expected = ReferenceDCT(block);
        const block::CoefficientGrid actual = block::ForwardDCT2D(block);
        for (std::size_t i = 0; i < actual.size(); ++i)
            ASSERT_NEAR(actual[i], expected[i], 1e-9) << "trial " << trial << " cell " << i;
    }
}

// Rows are the vertical frequency: a block that changes only from top to
// bottom has energy in column u = 0 alone, and the extremes land exactly.
TEST(ForwardDCT2D, PutsVerticalChangeInTheFirstColumnAndHitsTheExtremes)
{
    block::PixelBlock stripes{};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            stripes[block::CellIndex(y, x)] = static_cast<std::uint8_t>(y < 4 ? 0 : 255);
    const block::CoefficientGrid c = block::ForwardDCT2D(stripes);
    // The dark half comes first, so this coefficient is negative, about -924, and its size is what
    // is compared.
    EXPECT_GT(std::abs(c[block::CellIndex(1, 0)]), 100.0);
    for (int v = 0; v < 8; ++v)
        for (int u = 1; u < 8; ++u)
            EXPECT_NEAR(c[block::CellIndex(v, u)], 0.0, 1e-12) << v << "," << u;

    block::PixelBlock black{};
    block::PixelBlock white{};
    white.fill(255);
    // 64 pixels of -128 over 8 give -1024, and 64 of 127 give 1016.
    EXPECT_NEAR(block::ForwardDCT2D(black)[0], -1024.0, 1e-12);
    EXPECT_NEAR(block::ForwardDCT2D(white)[0], 1016.0, 1e-12);
}

TEST(InverseDCT2D, UndoesTheForwardTransform)
{
    std::mt19937 engine(11U);
    for (int trial = 0; trial < 50; ++trial) {
        const block::PixelBlock block = RandomBlock(engine);
        const block::CoefficientGrid back = block::InverseDCT2D(block::ForwardDCT2D(block));
        // The inverse returns values still shifted down by 128, so the shift is undone here before
        // comparing with the pixels.
        for (std::size_t i = 0; i < back.size(); ++i)
            ASSERT_NEAR(back[i] + 128.0, block[i], 1e-9) << "trial " << trial << " cell " << i;
    }
}

TEST(RebuildBlock, AtQualityHundredStaysWithinOneGrey)
{
    const block::StepTable steps = dct::ScaledLuminanceTable(100);
    std::mt19937 engine(13U);
    for (int trial = 0; trial < 200; ++trial) {
        const block::PixelBlock block = RandomBlock(engine);
        const block::PixelBlock rebuilt = block::RebuildBlock(block::Quantise(block, steps), steps);
        // Bytes are promoted to int before the subtraction, so a rebuilt pixel below the original
        // gives -1, not 255.
        for (std::size_t i = 0; i < block.size(); ++i)
            ASSERT_LE(std::abs(rebuilt[i] - block[i]), 1) << "trial " << trial << " cell " << i;
    }
}

// Coarse steps overshoot beyond black and white; the rebuilt pixels are
// clamped, never wrapped.
TEST(RebuildBlock, ClampsOvershootToTheByteRange)
{
    block::StepTable steps{};
    steps.fill(255);
    block::LevelGrid levels{};
    levels[0] = 8;  // a DC of 2040: far above white
    // The pixels come to 2040 / 8 + 128 = 383, which would wrap to 127. The level of -8 gives -255
    // + 128 = -127, which would wrap to 129.
    block::PixelBlock rebuilt = block::RebuildBlock(levels, steps);
    for (const auto pixel : rebuilt)
        EXPECT_EQ(pixel, 255);
    levels[0] = -8;
    rebuilt = block::RebuildBlock(levels, steps);
    for (const auto pixel : rebuilt)
        EXPECT_EQ(pixel, 0);
}

TEST(CompareBlocks, GivesSignedDifferencesTheirRmsAndTheLargest)
{
    block::PixelBlock original{};
    original.fill(100);
    block::PixelBlock rebuilt = original;
    rebuilt[5] = 104;  // +4
    rebuilt[63] = 97;  // -3
    const block::BlockErrors errors = block::CompareBlocks(original, rebuilt);
    EXPECT_EQ(errors.Difference[5], 4);
    EXPECT_EQ(errors.Difference[63], -3);
    EXPECT_EQ(errors.Difference[0], 0);
    EXPECT_EQ(errors.Largest, 4);
    // The squares 16 and 9 are averaged over all 64 pixels, not over the two that changed, giving
    // 0.625.
    EXPECT_DOUBLE_EQ(errors.Rms, std::sqrt(25.0 / 64.0));
}

// The written-out table is what the row lesson's arithmetic computes, bit
// for bit, so both lessons share every cosine.
TEST(WeightedCosine, IsTheRowLessonsProductBitForBit)
{
    const double pi = 3.141592653589793;
    for (int k = 0; k < 8; ++k)
        for (int j = 0; j < 8; ++j) {
            const double weight = k == 0 ? std::sqrt(0.125) : 0.5;
            const double n = (2 * j + 1) * k;
            // The order of the factors matters to an exact comparison. Multiplying by 0.5 and
            // 0.125 only shifts the exponent, so n * pi is the one product inside the cosine that
            // rounds.
            EXPECT_EQ(block::WeightedCosine(k, j), std::cos(n * pi * 0.5 * 0.125) * weight) << k << ", " << j;
        }
}

} // namespace
