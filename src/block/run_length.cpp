/*
 * Checks that a block's levels have baseline codes, then lists its DC difference and AC runs as
 * symbols.
 */
#include "block/run_length.h"

namespace block {

void CheckCodable(const ZigZagLevels& sequence, int previousDc)
{
    const long difference = static_cast<long>(sequence[0]) - previousDc;
    if (std::labs(difference) > kLargestDcDifference)
        throw std::out_of_range("a DC difference beyond a baseline scan's codes");
    // From 1, as the DC level is bounded only through its difference: 3000 after 2000 passes.
    for (std::size_t i = 1; i < sequence.size(); ++i)
        if (std::abs(static_cast<long>(sequence[i])) > kLargestAcLevel)
            throw std::out_of_range("an AC level beyond a baseline scan's codes");
}

BlockSymbols RunLengthSymbols(const ZigZagLevels& sequence, int previousDc)
{
    // Before any symbol is built, so a block that throws yields no partial list.
    CheckCodable(sequence, previousDc);
    BlockSymbols symbols;
    symbols.Dc.Difference = sequence[0] - previousDc;
    symbols.Dc.Size = SizeCategory(symbols.Dc.Difference);
    ForEachAcSymbol(sequence, [&symbols](const AcSymbol& symbol) { symbols.Ac.push_back(symbol); });
    return symbols;
}

} // namespace block
