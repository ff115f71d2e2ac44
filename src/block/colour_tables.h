// The tables each plane of a colour picture is coded with: Y's quantisation
// and Huffman tables the luminance ones, Cb's and Cr's the chrominance ones.
#pragma once

#include "block/block_types.h"
#include "block/colour_planes.h"
#include "block/huffman_lengths.h"

namespace block {

// The luminance table quantises Y, the chrominance table Cb and Cr.
struct ColourTables {
    StepTable Luminance{};
    StepTable Chrominance{};
};

// Both standard tables at one quality.
ColourTables ScaledColourTables(int quality);

const StepTable& StepsOf(const ColourTables& tables, Channel channel);
const CodeLengthTables& CodeLengthsOf(Channel channel);

} // namespace block
