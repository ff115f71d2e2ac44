/*
 * Picks a plane's step table and Huffman code lengths by one test: a channel other than Y gets the
 * chrominance pair, so Cb and Cr share it.
 */
#include "block/colour_tables.h"

#include "block/chrominance_tables.h"

namespace block {

ColourTables ScaledColourTables(int quality)
{
    return {dct::ScaledLuminanceTable(quality), ScaledChrominanceTable(quality)};
}

const StepTable& StepsOf(const ColourTables& tables, Channel channel)
{
    return channel == Channel::Y ? tables.Luminance : tables.Chrominance;
}

const CodeLengthTables& CodeLengthsOf(Channel channel)
{
    return channel == Channel::Y ? kLuminanceCodeLengths : kChrominanceCodeLengths;
}

} // namespace block
