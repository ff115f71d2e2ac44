/*
 * Counts the bits a block takes in the scan: for each symbol, the length of its code plus its
 * amplitude bits. The functions given symbols throw where the table has no code. Those given
 * levels end in CodableBlockBitsOf, which indexes the tables unchecked, so levels not known to fit
 * must enter through BlockBits, which runs CheckCodable first.
 */
#include "block/huffman_lengths.h"

#include "block/zigzag.h"

#include <bit>
#include <stdexcept>

namespace block {

namespace {

int CodeLength(const std::array<int, 256>& lengths, int symbol)
{
    const int length = symbol >= 0 && symbol < 256 ? lengths[static_cast<std::size_t>(symbol)] : 0;
    if (length == 0)
        throw std::out_of_range("a symbol without a code in the standard table");
    return length;
}

} // namespace

int DcBits(const DcSymbol& symbol, const CodeLengthTables& tables)
{
    return CodeLength(tables.Dc, symbol.Size) + symbol.Size;
}

int AcBits(const AcSymbol& symbol, const CodeLengthTables& tables)
{
    // Either half beyond four bits is no symbol of the table.
    if (symbol.Run < 0 || symbol.Run > 15 || symbol.Size < 0 || symbol.Size > 15)
        throw std::out_of_range("a run or size beyond what a symbol holds");
    // Run 2 with size 3 is entry 35, whose luminance code has 10 bits: 13 in all.
    return CodeLength(tables.Ac, symbol.Run * 16 + symbol.Size) + symbol.Size;
}

int BlockBits(const BlockSymbols& symbols, const CodeLengthTables& tables)
{
    int bits = DcBits(symbols.Dc, tables);
    for (const AcSymbol& symbol : symbols.Ac)
        bits += AcBits(symbol, tables);
    return bits;
}

int BlockBits(const ZigZagLevels& sequence, int previousDc, const CodeLengthTables& tables)
{
    CheckCodable(sequence, previousDc);
    return CodableBlockBits(sequence, previousDc, tables);
}

int CodableBlockBits(const ZigZagLevels& sequence, int previousDc, const CodeLengthTables& tables)
{
    std::uint64_t nonZero = 0;
    // The widening must come before the shift, since positions run up to 63, beyond the bits of an
    // int.
    for (std::size_t i = 1; i < sequence.size(); ++i)
        nonZero |= static_cast<std::uint64_t>(sequence[i] != 0) << i;
    return CodableBlockBitsOf(FromZigZagOrder(sequence), nonZero, previousDc, tables);
}

int CodableBlockBitsOf(const LevelGrid& levels, std::uint64_t nonZeroPositions, int previousDc,
    const CodeLengthTables& tables)
{
    // From 5 down to 2 the difference is -3, of size 2: with the luminance table, 3 code bits and
    // 2 amplitude bits.
    const int difference = levels[0] - previousDc;
    const int dcSize = SizeCategory(difference);
    int bits = tables.Dc[static_cast<std::size_t>(dcSize)] + dcSize;
    ForEachAcSymbolOf(levels, nonZeroPositions, [&](const AcSymbol& symbol) {
        bits += tables.Ac[static_cast<std::size_t>(symbol.Run * 16 + symbol.Size)] + symbol.Size;
    });
    return bits;
}

} // namespace block
