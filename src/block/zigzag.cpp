/*
 * Carries a block between row-by-row and zig-zag order, as levels or as a 64-bit set of cells.
 * Levels move one at a time through kZigZag, while sets go a row at a time through a table built
 * from it at compile time.
 */
#include "block/zigzag.h"

namespace block {

namespace {

// [v][cells] is the zig-zag positions of the cells of row v whose bits are
// set in cells: eight lookups place a whole block.
using RowPositions = std::array<std::array<std::uint64_t, 256>, kBlockSide>;

constexpr RowPositions MakeRowPositions()
{
    // The inverse of kZigZag: its entry 2 is cell 8, so position[8] is 2, and kRowPositions[1][1]
    // has just bit 2 set.
    std::array<int, dct::kBlockCells> position{};
    for (std::size_t i = 0; i < kZigZag.size(); ++i)
        position[static_cast<std::size_t>(kZigZag[i])] = static_cast<int>(i);
    RowPositions positions{};
    for (std::size_t v = 0; v < positions.size(); ++v)
        for (std::size_t cells = 0; cells < positions[v].size(); ++cells)
            for (std::size_t u = 0; u < static_cast<std::size_t>(kBlockSide); ++u)
                if ((cells >> u & 1U) != 0)
                    positions[v][cells] |= std::uint64_t{1} << position[v * kBlockSide + u];
    return positions;
}

constexpr RowPositions kRowPositions = MakeRowPositions();

} // namespace

std::uint64_t InZigZagBits(std::uint64_t cells)
{
    std::uint64_t positions = 0;
    // Byte v of cells is row v. No two cells share a position, so the rows' sets never overlap:
    // cells 0x101 gives bit 0 from row 0 and bit 2 from row 1, together 5.
    for (std::size_t v = 0; v < kRowPositions.size(); ++v)
        positions |= kRowPositions[v][(cells >> (v * kBlockSide)) & 0xFFU];
    return positions;
}

ZigZagLevels InZigZagOrder(const LevelGrid& levels)
{
    ZigZagLevels sequence{};
    for (std::size_t i = 0; i < sequence.size(); ++i)
        sequence[i] = levels[static_cast<std::size_t>(kZigZag[i])];
    return sequence;
}

LevelGrid FromZigZagOrder(const ZigZagLevels& sequence)
{
    LevelGrid levels{};
    // Writes through the index that InZigZagOrder reads through; kZigZag names each cell once, so
    // every level is set.
    for (std::size_t i = 0; i < sequence.size(); ++i)
        levels[static_cast<std::size_t>(kZigZag[i])] = sequence[i];
    return levels;
}

} // namespace block
