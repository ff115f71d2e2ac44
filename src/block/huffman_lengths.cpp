#include "block/huffman_lengths.h"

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

int DcBits(const DcSymbol& symbol)
{
    return CodeLength(kDcCodeLengths, symbol.Size) + symbol.Size;
}

int AcBits(const AcSymbol& symbol)
{
    // Either half beyond four bits is no symbol of the table.
    if (symbol.Run < 0 || symbol.Run > 15 || symbol.Size < 0 || symbol.Size > 15)
        throw std::out_of_range("a run or size beyond what a symbol holds");
    return CodeLength(kAcCodeLengths, symbol.Run * 16 + symbol.Size) + symbol.Size;
}

int BlockBits(const BlockSymbols& symbols)
{
    int bits = DcBits(symbols.Dc);
    for (const AcSymbol& symbol : symbols.Ac)
        bits += AcBits(symbol);
    return bits;
}

int BlockBits(const ZigZagLevels& sequence, int previousDc)
{
    CheckCodable(sequence, previousDc);
    const int difference = sequence[0] - previousDc;
    int bits = DcBits(DcSymbol{difference, SizeCategory(difference)});
    // CheckCodable has bounded every level, so each symbol has a code.
    ForEachAcSymbol(sequence, [&bits](const AcSymbol& symbol) {
        bits += kAcCodeLengths[static_cast<std::size_t>(symbol.Run * 16 + symbol.Size)] + symbol.Size;
    });
    return bits;
}

} // namespace block
