// The symbols a baseline JPEG scan codes for one block: the change of its DC
// level from the block before, then the AC levels in zig-zag order as runs of
// zeros ended by a non-zero level.
#pragma once

#include "block/block_types.h"
#include "block/zigzag.h"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace block {

// The largest magnitudes a baseline scan has codes for: 11 bits of DC
// difference, 10 bits of AC level.
inline constexpr int kLargestDcDifference = 2047;
inline constexpr int kLargestAcLevel = 1023;

// The number of bits of a value's magnitude: 0 for 0, 1 for ±1, 2 for ±2..3,
// 3 for ±4..7, and so on.
constexpr int SizeCategory(int value)
{
    // Through unsigned, so that even the lowest int has a magnitude.
    const unsigned magnitude = value < 0 ? 0U - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    return static_cast<int>(std::bit_width(magnitude));
}

struct DcSymbol {
    int Difference = 0; // this block's DC level less the previous block's
    int Size = 0;       // SizeCategory(Difference)
};

// (Run, Size) with Amplitude, the level itself. Two pairs carry no level:
// (0, 0) ends the block and (15, 0) stands for sixteen zeros.
struct AcSymbol {
    int Run = 0;
    int Size = 0;
    int Amplitude = 0;

    bool operator==(const AcSymbol&) const = default;
};

inline constexpr AcSymbol kEndOfBlock{0, 0, 0};
inline constexpr AcSymbol kSixteenZeros{15, 0, 0};

struct BlockSymbols {
    DcSymbol Dc;
    std::vector<AcSymbol> Ac;
};

// Throws std::out_of_range unless the DC difference and every AC level fit
// the baseline's codes; levels of 8-bit pixels with steps of 1..255 always do.
void CheckCodable(const ZigZagLevels& sequence, int previousDc);

// The AC symbols of a block in zig-zag order, handed to visit one by one.
// A run of more than fifteen zeros before a level is coded as (15, 0) pairs
// first; zeros up to the end of the block are one end-of-block, left out when
// the last level is not zero. In the header so the whole-image pass can count
// bits without building a list.
template <typename Visit>
void ForEachAcSymbol(const ZigZagLevels& sequence, Visit&& visit)
{
    int run = 0;
    for (std::size_t i = 1; i < sequence.size(); ++i) {
        const int level = sequence[i];
        if (level == 0) {
            ++run;
            continue;
        }
        for (; run > 15; run -= 16)
            visit(kSixteenZeros);
        visit(AcSymbol{run, SizeCategory(level), level});
        run = 0;
    }
    if (run > 0)
        visit(kEndOfBlock);
}

// The same from the levels row by row and the set of zig-zag positions whose
// levels are not 0 (bit i for position i; the DC's bit is not read), so that
// a block of few levels costs a few steps rather than 63.
template <typename Visit>
void ForEachAcSymbolOf(const LevelGrid& levels, std::uint64_t nonZeroPositions, Visit&& visit)
{
    std::uint64_t rest = nonZeroPositions & ~std::uint64_t{1};
    int last = 0;
    while (rest != 0) {
        const int at = std::countr_zero(rest);
        rest &= rest - 1;
        const int level = levels[static_cast<std::size_t>(kZigZag[static_cast<std::size_t>(at)])];
        int run = at - last - 1;
        for (; run > 15; run -= 16)
            visit(kSixteenZeros);
        visit(AcSymbol{run, SizeCategory(level), level});
        last = at;
    }
    if (last < dct::kBlockCells - 1)
        visit(kEndOfBlock);
}

// previousDc is the DC level of the block before in raster order, 0 for the
// first block. Throws as CheckCodable does.
BlockSymbols RunLengthSymbols(const ZigZagLevels& sequence, int previousDc);

} // namespace block
