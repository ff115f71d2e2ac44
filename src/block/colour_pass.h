// The whole colour picture through a baseline coder's steps: each plane's
// blocks at its table, the interleaved scan's bits with a DC predictor per
// component and each component's Huffman tables, and what a decoder shows;
// followed through the same control as the grey pass.
#pragma once

#include "block/block_lesson.h"
#include "block/colour_bands.h"
#include "block/colour_image.h"
#include "block/colour_planes.h"
#include "block/colour_tables.h"
#include "block/image_pass.h"

#include <optional>

namespace block {

// image and the planes made of it (MakePlanes). Each MCU holds the Y blocks
// that share its colour (1, 2 or 4), then one Cb and one Cr; where the Y
// plane ends inside an MCU, the missing blocks are coded as libjpeg codes
// them, every AC level 0 and the DC level of the block before them, so each
// costs a zero difference and an end of block. Each plane goes through the
// grey pass in turn, with control's sharing; progress counts the rows of
// blocks of all three planes. Throws std::invalid_argument for planes that are not the
// image's or a step outside 1..255.
std::optional<ColourResult> CompressColour(const ColourImage& image, const ColourPlanes& planes,
    const ColourTables& tables, const ImagePassControl& control = {});

// The DC level of the block of the channel's plane coded before (col, row)
// in the scan, 0 for the first; the filling blocks in between change nothing.
int PreviousDcInScan(const ColourPlanes& planes, Channel channel, int col, int row, const StepTable& steps);

// The block at (col, row) of the channel's plane through every step, with
// the DC difference and the tables the scan codes it with. Throws
// std::out_of_range for a block outside the plane.
BlockLesson StudyColourBlock(const ColourPlanes& planes, Channel channel, int col, int row, const ColourTables& tables);

} // namespace block
