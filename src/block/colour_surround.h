// A square of a colour picture around one block, as it is and as a decoder
// shows it at the colour tables: what a magnifier shows of the colour that
// shared chroma samples and coarse chroma steps carry across an edge. Only
// the blocks of each plane under the square are rebuilt, so a square costs
// the same on a photograph of any size, and no rebuilt picture is needed.
#pragma once

#include "block/block_surround.h"
#include "block/colour_image.h"
#include "block/colour_pass.h"
#include "block/colour_planes.h"

#include <array>
#include <vector>

namespace block {

// Red, green and blue in one number, as 0xRRGGBB.
constexpr int PackedRgb(int r, int g, int b)
{
    return (r << 16) | (g << 8) | b;
}

// The square as Surround places it, its Original and Rebuilt pixels each
// PackedRgb, Rebuilt as the colour pass rebuilds them.
struct ColourSurround : Surround {
    // In the order of kChannels, each pixel's sample of that plane as the
    // decoder rebuilds it: the one it shares, repeated over the pixels
    // sharing it; kOutsidePicture where the picture is not.
    std::array<std::vector<int>, 3> RebuiltSamples;
};

// The square of side pixels with Y block (col, row) at its middle, placed as
// SurroundOf places it, of picture and its planes (MakePlanes) at tables.
// Throws std::out_of_range for a block outside Y's grid or a side below 8,
// and std::invalid_argument for planes that are not the picture's or a step
// outside 1..255.
ColourSurround ColourSurroundOf(const ColourImage& picture, const ColourPlanes& planes, const ColourTables& tables,
                                int col, int row, int side);

} // namespace block
