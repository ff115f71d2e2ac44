// Everything the lesson shows of one block of a picture at one table.
#pragma once

#include "block/block_rebuild.h"
#include "block/block_types.h"
#include "block/grey_image.h"
#include "block/huffman_lengths.h"
#include "block/run_length.h"

namespace block {

struct BlockLesson {
    PixelBlock Samples{};
    CoefficientGrid Coefficients{};
    LevelGrid Levels{};
    ZigZagLevels Sequence{};
    BlockSymbols Symbols;
    int Bits = 0; // codes and amplitudes of Symbols with the standard tables
    PixelBlock Rebuilt{};
    BlockErrors Errors;
};

// The DC level of the block that comes before (col, row) in raster order, 0
// for the first block, so that the DC difference is the one a file codes.
int PreviousDcLevel(const GreyImage& image, int col, int row, const StepTable& steps);

// A block's pixels through every step, its DC difference taken from
// previousDc and its symbols coded with the tables' lengths. Throws
// std::invalid_argument for a step outside 1..255.
BlockLesson StudyPixels(const PixelBlock& samples, int previousDc, const StepTable& steps,
    const CodeLengthTables& tables = kLuminanceCodeLengths);

// The block at (col, row) through every step. Throws std::out_of_range for a
// block outside the grid and std::invalid_argument for a step outside 1..255.
BlockLesson StudyBlock(const GreyImage& image, int col, int row, const StepTable& steps);

} // namespace block
