// The worksheet texts of the lesson that sets the DCT beside the DFT, the
// same whatever the user's regional settings, lines ending in "\n".
#pragma once

#include "dct/dct.h"

#include <string>

namespace dct {

// Eight lines, X_0 to X_7: the real and the imaginary part, four decimals
// each, separated by a tab.
std::string DftWorksheetText(const SampleBlock& samples);

// Eight lines, N = 1 to 8: N, then the share of the energy the DCT and the
// DFT keep with N real numbers, in percent with two decimals, tab-separated.
// A row without energy reads "-" for both shares.
std::string CompactionWorksheetText(const SampleBlock& samples);

} // namespace dct
