// Levels and rebuilt pixels of real blocks, against exact arithmetic: at the
// rational positions, where ties are common, and wherever a block's symmetry
// makes a coefficient rational.
#include "block/block_rebuild.h"
#include "block/quantise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>

namespace {

block::StepTable Flat(int step)
{
    block::StepTable steps{};
    steps.fill(step);
    return steps;
}

// The whole number nearest numerator / denominator, halves away from zero.
std::int64_t ExactLevel(std::int64_t numerator, std::int64_t denominator)
{
    const std::int64_t magnitude = (2 * std::llabs(numerator) + denominator) / (2 * denominator);
    return numerator < 0 ? -magnitude : magnitude;
}

// The signs of cos((2j + 1) pi / 4): at (0,0), (0,4), (4,0) and (4,4) eight
// times the coefficient is the sum of the pixels less 128 with these signs
// along each direction of frequency 4.
int Sign(int frequency, int j)
{
    constexpr int kSigns[8] = {1, -1, -1, 1, 1, -1, -1, 1};
    return frequency == 0 ? 1 : kSigns[j];
}

std::int64_t EightTimesRationalCoefficient(const block::PixelBlock& pixels, int v, int u)
{
    std::int64_t sum = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            sum += Sign(v, y) * Sign(u, x) * (pixels[block::CellIndex(y, x)] - 128);
    return sum;
}

// A random block moved, pixel by pixel within 0..255, until eight times its
// coefficient (v, u) is target.
block::PixelBlock BlockWithRationalCoefficient(std::mt19937& engine, int v, int u, std::int64_t target)
{
    block::PixelBlock block{};
    for (auto& pixel : block)
        pixel = static_cast<std::uint8_t>(64 + (engine() >> 25U));
    std::int64_t missing = target - EightTimesRationalCoefficient(block, v, u);
    for (int y = 0; y < 8 && missing != 0; ++y)
        for (int x = 0; x < 8 && missing != 0; ++x) {
            const int sign = Sign(v, y) * Sign(u, x);
            std::uint8_t& pixel = block[block::CellIndex(y, x)];
            const std::int64_t wanted = pixel + sign * missing;
            const std::int64_t moved = std::clamp<std::int64_t>(wanted, 0, 255);
            missing -= sign * (moved - pixel);
            pixel = static_cast<std::uint8_t>(moved);
        }
    EXPECT_EQ(missing, 0) << "target " << target << " out of reach";
    return block;
}

TEST(Quantise, TiesAtEveryRationalPositionRoundAwayFromZeroOnBothSigns)
{
    std::mt19937 engine(31U);
    const int positions[][2] = {{0, 0}, {0, 4}, {4, 0}, {4, 4}};
    for (const int quality : {1, 2, 5, 10, 20, 25, 50, 60, 75, 90, 95, 97, 100}) {
        const block::StepTable steps = dct::ScaledLuminanceTable(quality);
        for (const auto& position : positions) {
            const int v = position[0];
            const int u = position[1];
            const int step = steps[block::CellIndex(v, u)];
            for (const int sign : {1, -1}) {
                for (const std::int64_t odd : {1, 3, 7}) {
                    // 8 C = 4 odd step: C / step is odd / 2 exactly.
                    const std::int64_t target = sign * 4 * odd * step;
                    if (std::llabs(target) > 8 * 64 * 100)
                        continue;
                    const block::PixelBlock block = BlockWithRationalCoefficient(engine, v, u, target);
                    const std::string where = "Q " + std::to_string(quality) + " (" + std::to_string(v) + "," +
                                              std::to_string(u) + ") " + std::to_string(target) + "/8";
                    EXPECT_EQ(block::Quantise(block, steps)[block::CellIndex(v, u)], ExactLevel(target, 8 * step)) << where;
                }
            }
        }
    }
}

// Pixels 128 + K and 128 - K at (0,0) and (0,1), 128 elsewhere: coefficient
// (2,2) is K cos(pi/8) (cos(pi/8) - cos(3pi/8)) / 4, and as
// cos^2(pi/8) = (1 + cos(pi/4)) / 2 and cos(pi/8) cos(3pi/8) = cos(pi/4) / 2,
// that is K / 8 exactly, though no term of its sum is rational.
TEST(Quantise, TiesWhereABlocksSymmetryMakesACoefficientRational)
{
    const struct {
        int k;
        int v;
        int u;
        int step;
    } cases[] = {
        {64, 2, 2, 16}, {-64, 2, 2, 16}, {12, 2, 2, 1}, {-12, 2, 2, 1}, {20, 2, 2, 5}, {-60, 2, 2, 3},
    };
    for (const auto& c : cases) {
        block::PixelBlock block{};
        block.fill(128);
        block[block::CellIndex(0, 0)] = static_cast<std::uint8_t>(128 + c.k);
        block[block::CellIndex(0, 1)] = static_cast<std::uint8_t>(128 - c.k);
        block::StepTable steps = Flat(255);
        steps[block::CellIndex(c.v, c.u)] = c.step;
        EXPECT_EQ(block::Quantise(block, steps)[block::CellIndex(c.v, c.u)], ExactLevel(c.k, 8 * c.step))
            << c.k << " at (" << c.v << "," << c.u << ") over " << c.step;
    }
}

TEST(Quantise, RoundsToTheNearestLevelAwayFromTies)
{
    // Flat blocks: C(0,0) = 8 (p - 128), every other coefficient 0.
    const struct {
        int pixel;
        int step;
        int level;
    } cases[] = {
        {159, 10, 25}, {97, 10, -25}, {255, 1, 1016}, {0, 255, -4}, {128, 1, 0}, {129, 17, 0}, {131, 17, 1},
    };
    for (const auto& c : cases) {
        block::PixelBlock block{};
        block.fill(static_cast<std::uint8_t>(c.pixel));
        const block::LevelGrid levels = block::Quantise(block, Flat(c.step));
        EXPECT_EQ(levels[0], c.level) << c.pixel << " / " << c.step;
        for (std::size_t i = 1; i < levels.size(); ++i)
            EXPECT_EQ(levels[i], 0) << c.pixel << " cell " << i;
    }
}

TEST(Quantise, DividesEachCellByItsOwnStep)
{
    block::StepTable steps = Flat(1);
    steps[0] = 16;
    steps[63] = 99;
    block::PixelBlock block{};
    block.fill(153); // C(0,0) = 200
    const block::LevelGrid levels = block::Quantise(block, steps);
    EXPECT_EQ(levels[0], 13);
    EXPECT_EQ(levels[1], 0);
    EXPECT_EQ(block::Dequantise(levels, steps)[0], 208.0);
}

TEST(Quantise, RejectsStepsNoBaselineFileCarries)
{
    const block::PixelBlock grey{};
    for (const int step : {0, -1, 256})
        EXPECT_THROW(block::Quantise(grey, Flat(step)), std::invalid_argument) << step;
    EXPECT_NO_THROW(block::CheckSteps(Flat(1)));
    EXPECT_NO_THROW(block::CheckSteps(Flat(255)));
}

TEST(Dequantise, CannotOverflowWhateverTheLevels)
{
    block::LevelGrid levels{};
    levels[0] = std::numeric_limits<int>::max();
    levels[1] = std::numeric_limits<int>::min();
    const block::CoefficientGrid values = block::Dequantise(levels, Flat(255));
    EXPECT_EQ(values[0], 255.0 * std::numeric_limits<int>::max());
    EXPECT_EQ(values[1], 255.0 * std::numeric_limits<int>::min());
}

// Levels only at the rational positions rebuild every pixel as a multiple of
// 1/8: 8 (P - 128) = D(0,0) + s_x D(0,4) + s_y D(4,0) + s_y s_x D(4,4), with
// D the level times its step and s the signs of frequency 4.
TEST(RebuildBlock, PixelsOnAHalfRoundAwayFromZero)
{
    const struct {
        int quality;
        int dc;
        int horizontal;
        int vertical;
        int both;
    } cases[] = {
        {1, -4, 0, 0, 0}, // 0.5 everywhere: a flat block at the coarsest table
        {1, -3, 1, 0, 0}, {50, 3, 0, 2, 0}, {25, 1, 1, 1, 1}, {90, 11, -7, 5, 3}, {10, 3, -5, 3, -6},
        {10, -3, 5, 1, 2}, {75, -30, -5, -6, -1}, {75, 20, -3, -6, 1}, {5, 4, -6, 4, 4}, {100, 0, -1, -1, 4},
        {100, 5, -2, 1, -2},
    };
    for (const auto& c : cases) {
        const block::StepTable steps = dct::ScaledLuminanceTable(c.quality);
        block::LevelGrid levels{};
        levels[block::CellIndex(0, 0)] = c.dc;
        levels[block::CellIndex(0, 4)] = c.horizontal;
        levels[block::CellIndex(4, 0)] = c.vertical;
        levels[block::CellIndex(4, 4)] = c.both;
        const block::CoefficientGrid d = block::Dequantise(levels, steps);
        const block::PixelBlock rebuilt = block::RebuildBlock(levels, steps);
        int halves = 0;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const auto eighths = static_cast<std::int64_t>(d[block::CellIndex(0, 0)] + Sign(4, x) * d[block::CellIndex(0, 4)] +
                                                               Sign(4, y) * d[block::CellIndex(4, 0)] +
                                                               Sign(4, y) * Sign(4, x) * d[block::CellIndex(4, 4)]) +
                                     8 * 128;
                halves += std::llabs(eighths) % 8 == 4;
                const std::int64_t expected = std::clamp<std::int64_t>(ExactLevel(eighths, 8), 0, 255);
                EXPECT_EQ(rebuilt[block::CellIndex(y, x)], expected) << "Q " << c.quality << " dc " << c.dc << " at " << y
                                                              << "," << x << ": " << eighths << "/8";
            }
        EXPECT_GT(halves, 0) << "Q " << c.quality << " dc " << c.dc << " puts no pixel on a half";
    }
}

} // namespace
