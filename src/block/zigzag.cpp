#include "block/zigzag.h"

namespace block {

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
    for (std::size_t i = 0; i < sequence.size(); ++i)
        levels[static_cast<std::size_t>(kZigZag[i])] = sequence[i];
    return levels;
}

} // namespace block
