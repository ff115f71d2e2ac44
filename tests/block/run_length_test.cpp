/*
 * Checks how a block's zig-zag levels become the symbols to be coded: a DC difference with its
 * size, and AC symbols of zero run, size and level. Sparse maps of position to level are spread
 * into full sequences and run through RunLengthSymbols with a chosen previous DC. The last test
 * goes through StudyBlock instead, where the previous DC has to come from the picture itself.
 */
#include "block/block_lesson.h"
#include "block/run_length.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <stdexcept>
#include <vector>

namespace {

// A zig-zag sequence with the given levels at the given positions, zero elsewhere.
block::ZigZagLevels SequenceWith(const std::map<int, int>& levels)
{
    // The braces zero every position, so a map names only the levels that matter. Position 0 is
    // the DC and 63 the last AC.
    block::ZigZagLevels sequence{};
    for (const auto& [position, level] : levels)
        sequence[static_cast<std::size_t>(position)] = level;
    return sequence;
}

TEST(SizeCategory, CountsTheBitsOfTheMagnitude)
{
    // The sign does not count: -8 has magnitude 1000 in binary, so 4 bits. The lowest int has
    // magnitude 2^31, which takes 32 bits and does not fit an int itself.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {-1, 1}, {2, 2}, {-3, 2}, {4, 3}, {7, 3}, {-8, 4},
        {1023, 10}, {-1024, 11}, {2047, 11}, {std::numeric_limits<int>::min(), 32}};
    for (const auto& [value, size] : cases)
        EXPECT_EQ(block::SizeCategory(value), size) << value;
}

struct SymbolCase {
    // Becomes part of the test's name, so it must be unique among the cases and hold only
    // characters GoogleTest accepts there.
    const char* name;
    std::map<int, int> levels;
    // Taken from the level at position 0: -20 after 12 gives a difference of -32, of size 6.
    int previousDc;
    block::DcSymbol dc;
    std::vector<block::AcSymbol> ac;
};

class RunLengthOfHandMadeBlock : public testing::TestWithParam<SymbolCase> {};

TEST_P(RunLengthOfHandMadeBlock, GivesTheSymbolsAFileCodes)
{
    const SymbolCase& c = GetParam();
    const block::BlockSymbols symbols = block::RunLengthSymbols(SequenceWith(c.levels), c.previousDc);
    EXPECT_EQ(symbols.Dc.Difference, c.dc.Difference);
    EXPECT_EQ(symbols.Dc.Size, c.dc.Size);
    EXPECT_EQ(symbols.Ac, c.ac);
}

// A symbol holds a run of up to 15 zeros. A level at 63 follows 62 zeros: three sixteens, then a
// run of 14. The end of block is left out only when position 63 itself is not zero.
INSTANTIATE_TEST_SUITE_P(Blocks, RunLengthOfHandMadeBlock,
    testing::Values(SymbolCase{"AllZero", {}, 0, {0, 0}, {block::kEndOfBlock}},
        SymbolCase{"DcAgainstThePrevious", {{0, -20}}, 12, {-32, 6}, {block::kEndOfBlock}},
        SymbolCase{"LastPositionNeedsNoEnd", {{63, -2}}, 0, {0, 0}, {block::kSixteenZeros, block::kSixteenZeros, block::kSixteenZeros, {14, 2, -2}}},
        SymbolCase{"FifteenZerosFitOneSymbol", {{16, 5}}, 0, {0, 0}, {{15, 3, 5}, block::kEndOfBlock}},
        SymbolCase{"SixteenZerosTakeAnExtraSymbol", {{17, 1}}, 0, {0, 0}, {block::kSixteenZeros, {0, 1, 1}, block::kEndOfBlock}},
        SymbolCase{"TrailingZerosAreOneEnd", {{1, 3}, {2, -1}, {5, 1}}, 0, {0, 0},
            {{0, 2, 3}, {0, 1, -1}, {2, 1, 1}, block::kEndOfBlock}},
        SymbolCase{"AFullBlockHasNoEnd", {{1, 1}, {62, 1}, {63, 1}}, 0, {0, 0},
            {{0, 1, 1}, block::kSixteenZeros, block::kSixteenZeros, block::kSixteenZeros, {12, 1, 1}, {0, 1, 1}}}),
    [](const testing::TestParamInfo<SymbolCase>& param) { return std::string(param.param.name); });

TEST(RunLengthSymbols, RefusesLevelsNoBaselineCodeHolds)
{
    // Both limits are just met: the DC difference is 1024 + 1023 = 2047, of size 11, and the AC
    // level has size 10. One more on either, as in the next two lines, is refused.
    EXPECT_NO_THROW(block::RunLengthSymbols(SequenceWith({{0, 1024}, {1, -1023}}), -1023));
    EXPECT_THROW(block::RunLengthSymbols(SequenceWith({{0, 1024}}), -1024), std::out_of_range);
    EXPECT_THROW(block::RunLengthSymbols(SequenceWith({{40, 1024}}), 0), std::out_of_range);
    // The difference here lies below the lowest int, so it must be refused without being worked
    // out in plain int.
    EXPECT_THROW(block::RunLengthSymbols(SequenceWith({{0, std::numeric_limits<int>::min()}}), 1), std::out_of_range);
}

// Flat blocks in a 3x2 grid: at quality 50 the DC step is 16, so grey
// 128 + 2k gives DC level k. The difference runs in raster order, across the
// end of a row to the start of the next.
TEST(RunLengthSymbols, TakesTheDcDifferenceFromTheBlockBeforeInRasterOrder)
{
    const int dcLevels[2][3] = {{5, -3, 0}, {10, 10, -40}};
    block::GreyImage image = block::BlankImage(24, 12); // the second row of blocks is cut short
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x)
            image.Pixels[static_cast<std::size_t>(y * image.Width + x)] =
                static_cast<std::uint8_t>(128 + 2 * dcLevels[y / 8][x / 8]);
    const block::StepTable steps = dct::ScaledLuminanceTable(50);
    // Row by row: 5 - 0, -3 - 5, 0 + 3, then 10 - 0 against the end of the first row, 10 - 10 and
    // -40 - 10.
    const int expected[2][3] = {{5, -8, 3}, {10, 0, -50}};
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) {
            const block::BlockLesson lesson = block::StudyBlock(image, col, row, steps);
            EXPECT_EQ(lesson.Levels[0], dcLevels[row][col]);
            EXPECT_EQ(lesson.Symbols.Dc.Difference, expected[row][col]) << col << "," << row;
            EXPECT_EQ(lesson.Symbols.Ac, std::vector<block::AcSymbol>{block::kEndOfBlock});
        }
}

} // namespace
