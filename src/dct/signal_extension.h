// The row as each transform sees it beyond its ends, over three block lengths:
// positions -8..15, the row itself in the middle (entries 8..15).
#pragma once

#include "dct/dct.h"

#include <array>

namespace dct {

inline constexpr int kExtendedBlocks = 3;
inline constexpr int kExtendedLength = kExtendedBlocks * kBlockLength;
// Position of entry 0, so entry i stands at position i + kExtensionStart.
inline constexpr int kExtensionStart = -kBlockLength;

using ExtendedRow = std::array<double, kExtendedLength>;

// The DFT's view: one period of a repeating signal, s0..s7 three times, so a
// row whose ends differ jumps at every block edge.
ExtendedRow PeriodicExtension(const SampleBlock& samples);

// The DCT-II's view: the row mirrored about its ends half a sample out,
// s7..s0 | s0..s7 | s7..s0, so it meets itself with no jump.
ExtendedRow MirroredExtension(const SampleBlock& samples);

} // namespace dct
