// The bits a block costs in a baseline scan coded with the standard's Huffman
// tables (its Annex K.3), which is what libjpeg uses unless asked to optimise
// its tables: luminance's, unless a component's own are given.
#pragma once

#include "block/block_types.h"
#include "block/run_length.h"

#include <array>
#include <cstdint>

namespace block {

// A Huffman table as a file carries it: Bits[L - 1] codes of length L, then
// the symbols in the order the codes are assigned.
template <std::size_t SymbolCount>
struct HuffmanTable {
    std::array<std::uint8_t, 16> Bits;
    std::array<std::uint8_t, SymbolCount> Values;
};

inline constexpr HuffmanTable<12> kLuminanceDcTable{
    {0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
};

// Symbol (run << 4) | size.
inline constexpr HuffmanTable<162> kLuminanceAcTable{
    {0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d},
    {0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61,
        0x07, 0x22, 0x71, 0x14, 0x32, 0x81, 0x91, 0xa1, 0x08, 0x23, 0x42, 0xb1, 0xc1, 0x15, 0x52,
        0xd1, 0xf0, 0x24, 0x33, 0x62, 0x72, 0x82, 0x09, 0x0a, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x25,
        0x26, 0x27, 0x28, 0x29, 0x2a, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45,
        0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64,
        0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x83,
        0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99,
        0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6,
        0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3,
        0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe1, 0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8,
        0xe9, 0xea, 0xf1, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa},
};

// The length of each symbol's code, 0 for a symbol the table has no code for.
template <std::size_t SymbolCount>
constexpr std::array<int, 256> CodeLengths(const HuffmanTable<SymbolCount>& table)
{
    std::array<int, 256> lengths{};
    std::size_t next = 0;
    for (int length = 1; length <= 16; ++length)
        for (int i = 0; i < table.Bits[static_cast<std::size_t>(length - 1)]; ++i)
            lengths[table.Values[next++]] = length;
    return lengths;
}

inline constexpr std::array<int, 256> kDcCodeLengths = CodeLengths(kLuminanceDcTable);
inline constexpr std::array<int, 256> kAcCodeLengths = CodeLengths(kLuminanceAcTable);

// The code lengths of one component's pair of tables: a colour scan codes
// its colour differences with tables of their own.
struct CodeLengthTables {
    std::array<int, 256> Dc;
    std::array<int, 256> Ac;
};

inline constexpr CodeLengthTables kLuminanceCodeLengths{kDcCodeLengths, kAcCodeLengths};

// Code and amplitude bits of each symbol, summed.
int DcBits(const DcSymbol& symbol, const CodeLengthTables& tables = kLuminanceCodeLengths);
int AcBits(const AcSymbol& symbol, const CodeLengthTables& tables = kLuminanceCodeLengths);
int BlockBits(const BlockSymbols& symbols, const CodeLengthTables& tables = kLuminanceCodeLengths);

// The same count straight from the levels, without a list of symbols. Throws
// as CheckCodable does.
int BlockBits(const ZigZagLevels& sequence, int previousDc, const CodeLengthTables& tables = kLuminanceCodeLengths);

// The same count for levels known to fit the baseline's codes, as those of
// 8-bit pixels at steps of 1..255 always do: nothing is checked.
int CodableBlockBits(const ZigZagLevels& sequence, int previousDc,
    const CodeLengthTables& tables = kLuminanceCodeLengths);

// The same count from the levels row by row and the set of zig-zag
// positions whose levels are not 0 (bit i for position i; the DC's bit is
// not read), so that a block of few levels costs a few steps rather than 63.
int CodableBlockBitsOf(const LevelGrid& levels, std::uint64_t nonZeroPositions, int previousDc,
    const CodeLengthTables& tables = kLuminanceCodeLengths);

} // namespace block
