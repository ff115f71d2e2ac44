#include "block/huffman_lengths.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

namespace {

// What every JPEG reference lists for the luminance DC codes: 00 for size 0,
// 010..110 for sizes 1 to 5, then one bit longer for each size after.
TEST(HuffmanLengths, DcCodesHaveTheStandardLengths)
{
    const int expected[] = {2, 3, 3, 3, 3, 3, 4, 5, 6, 7, 8, 9};
    for (int size = 0; size < 12; ++size)
        EXPECT_EQ(block::kDcCodeLengths[static_cast<std::size_t>(size)], expected[size]) << size;
    EXPECT_EQ(block::kDcCodeLengths[12], 0);
}

// The AC table codes exactly the end of block, sixteen zeros and every
// (run, size) with size 1..10; some well-known lengths pin the order.
TEST(HuffmanLengths, AcCodesCoverEveryBaselineSymbolAndNothingElse)
{
    for (int run = 0; run < 16; ++run)
        for (int size = 0; size < 16; ++size) {
            const bool coded = (size >= 1 && size <= 10) || (size == 0 && (run == 0 || run == 15));
            EXPECT_EQ(block::kAcCodeLengths[static_cast<std::size_t>(run * 16 + size)] != 0, coded) << run << "/" << size;
        }
    const std::pair<int, int> known[] = {
        {0x00, 4}, {0x01, 2}, {0x02, 2}, {0x03, 3}, {0x04, 4}, {0x11, 4}, {0x05, 5}, {0x21, 5},
        {0xf0, 11}, {0x0a, 16}, {0xfa, 16}, {0x62, 12}};
    for (const auto& [symbol, length] : known)
        EXPECT_EQ(block::kAcCodeLengths[static_cast<std::size_t>(symbol)], length) << std::hex << symbol;

    // A complete prefix code but for the all-ones word JPEG keeps free.
    double kraft = 0.0;
    for (const int length : block::kAcCodeLengths)
        if (length != 0)
            kraft += std::ldexp(1.0, -length);
    EXPECT_EQ(kraft, 1.0 - std::ldexp(1.0, -16));
}

TEST(BlockBits, AddsCodesAndAmplitudesOfEverySymbol)
{
    block::ZigZagLevels sequence{};
    EXPECT_EQ(block::BlockBits(sequence, 0), 2 + 4); // DC size 0, end of block
    sequence[0] = 3;                          // DC 3 over 0: size 2
    sequence[1] = -1;                         // (0,1): 2 + 1
    sequence[20] = 6;                         // 18 zeros: (15,0) 11, then (2,3): 10 + 3
    EXPECT_EQ(block::BlockBits(sequence, 0), (3 + 2) + (2 + 1) + 11 + (10 + 3) + 4);
    EXPECT_THROW(block::BlockBits(sequence, -2045), std::out_of_range);
}

TEST(BlockBits, CountsTheSameFromLevelsAsFromTheSymbolList)
{
    std::mt19937 engine(5U);
    for (int trial = 0; trial < 500; ++trial) {
        block::ZigZagLevels sequence{};
        for (auto& level : sequence) {
            const auto draw = engine();
            // Mostly zeros, as in a real block, with now and then a large level.
            level = draw % 4 != 0 ? 0 : static_cast<int>((draw >> 8U) % 2047U) - 1023;
        }
        const int previous = static_cast<int>(engine() % 2000U) - 1000;
        ASSERT_EQ(block::BlockBits(sequence, previous), block::BlockBits(block::RunLengthSymbols(sequence, previous))) << trial;
    }
}

TEST(AcBits, RefusesSymbolsTheTableHasNoCodeFor)
{
    EXPECT_THROW(block::AcBits(block::AcSymbol{3, 0, 0}), std::out_of_range);
    EXPECT_THROW(block::AcBits(block::AcSymbol{0, 11, 2000}), std::out_of_range);
    EXPECT_THROW(block::AcBits(block::AcSymbol{16, 1, 1}), std::out_of_range);
    EXPECT_THROW(block::AcBits(block::AcSymbol{0, std::numeric_limits<int>::max(), 1}), std::out_of_range);
    EXPECT_THROW(block::DcBits(block::DcSymbol{0, 12}), std::out_of_range);
}

} // namespace
