// The coefficients worksheet of a quantised row: what was divided, by what,
// the level kept and what comes back.
#pragma once

#include "dct/quantisation.h"

#include <cstddef>
#include <string>

namespace dct {

// Eight lines, coefficient k on line k: the coefficient with four decimals,
// the table's step whole, in the fewest plain digits that read back as it
// (what ParseStep takes again), the row's step (RowStepText), the level as a
// whole number without a point, and the dequantised value with four
// decimals, separated by TAB and each ended by "\n". So the level is the
// coefficient over the row's step, rounded, and the dequantised value the
// level times it, as a calculator checks them.
std::string QuantisedCoefficientsText(const QuantisedRow& row);

// The step the row's coefficient k is divided by: with four decimals, as the
// coefficients, when it comes from a block's table; the one step whole
// otherwise.
std::string RowStepText(const QuantisedRow& row, std::size_t k);

} // namespace dct
