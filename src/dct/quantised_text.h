// The coefficients worksheet of a quantised row: what was divided, by what,
// the level kept and what comes back.
#pragma once

#include "dct/quantisation.h"

#include <string>

namespace dct {

// Eight lines, coefficient k on line k: the coefficient with four decimals,
// the step whole, in the fewest plain digits that read back as it (what
// ParseStep takes again), the level as a whole number without a
// point, and the dequantised value with four decimals, separated by TAB and
// each ended by "\n".
std::string QuantisedCoefficientsText(const QuantisedRow& row);

} // namespace dct
