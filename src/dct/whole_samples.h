// The samples as whole numbers less the level shift, for the arithmetic that
// decides ties exactly: every field and option gives whole samples.
#pragma once

#include "dct/dct.h"

#include <array>
#include <cstdint>
#include <optional>

namespace dct {

using WholeSamples = std::array<std::int64_t, kBlockLength>;

// The samples less the level shift when every one is a whole number no
// farther than largest from it; none otherwise. Each caller's largest keeps
// its own exact sums within 64 bits.
std::optional<WholeSamples> WholeShifted(const SampleBlock& samples, double largest);

} // namespace dct
