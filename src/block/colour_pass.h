// The whole colour picture through a baseline coder's steps: each plane's
// blocks at its table, the interleaved scan's bits with a DC predictor per
// component and each component's Huffman tables, and what a decoder shows;
// followed through the same control as the grey pass.
#pragma once

#include "block/block_lesson.h"
#include "block/colour_image.h"
#include "block/colour_planes.h"
#include "block/image_pass.h"

#include <array>
#include <cstdint>
#include <optional>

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

struct ColourResult {
    ColourImage Rebuilt;       // the original size
    ColourPlanes RebuiltPlanes; // every plane as a decoder rebuilds it
    double Psnr = 0.0;         // dB over R, G and B together; +infinity when nothing differs
    double PsnrY = 0.0;        // dB of the Y plane alone
    std::int64_t NonZeroLevels = 0; // over every plane's own blocks
    // The scan's bits of each component, in the order of kChannels, the
    // blocks that only fill out an MCU counted with Y; before the last byte
    // is padded.
    std::array<std::int64_t, 3> Bits{};
    // Each plane's blocks, when the pass was asked to keep them.
    std::array<ImageLevels, 3> Levels;

    std::int64_t ScanBits() const { return Bits[0] + Bits[1] + Bits[2]; }
};

// The MCUs across and down a scan of the planes has.
int McusAcross(const ColourPlanes& planes);
int McusDown(const ColourPlanes& planes);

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
