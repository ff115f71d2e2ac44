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

int DcBits(const DcSymbol& symbol, const CodeLengthTables& tables)
{
    return CodeLength(tables.Dc, symbol.Size) + symbol.Size;
}

int AcBits(const AcSymbol& symbol, const CodeLengthTables& tables)
{
    // Either half beyond four bits is no symbol of the table.
    if (symbol.Run < 0 || symbol.Run > 15 || symbol.Size < 0 || symbol.Size > 15)
        throw std::out_of_range("a run or size beyond what a symbol holds");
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
    const int difference = sequence[0] - previousDc;
    int bits = DcBits(DcSymbol{difference, SizeCategory(difference)}, tables);
    // CheckCodable has bounded every level, so each symbol has a code.
    ForEachAcSymbol(sequence, [&bits, &tables](const AcSymbol& symbol) {
        bits += tables.Ac[static_cast<std::size_t>(symbol.Run * 16 + symbol.Size)] + symbol.Size;
    });
    return bits;
}

} // namespace block
