/*
 * Each base chrominance step goes through dct::ScaledStep at the one quality and keeps its place
 * in the table.
 */
#include "block/chrominance_tables.h"

#include <algorithm>

namespace block {

StepTable ScaledChrominanceTable(int quality)
{
    StepTable table{};
    std::transform(kChrominanceTable.begin(), kChrominanceTable.end(), table.begin(),
        [quality](int base) { return dct::ScaledStep(base, quality); });
    return table;
}

} // namespace block
