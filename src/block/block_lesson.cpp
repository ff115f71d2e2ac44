/*
 * Takes one block through transform, quantising, zig-zag order, run-length symbols, bit count and
 * rebuilding, keeping the result of each stage. StudyBlock draws the pixels and the preceding DC
 * level from the picture; StudyPixels does the rest without one.
 */
#include "block/block_lesson.h"

#include "block/block_grid.h"
#include "block/dct_2d.h"
#include "block/huffman_lengths.h"
#include "block/quantise.h"
#include "block/zigzag.h"

namespace block {

int PreviousDcLevel(const GreyImage& image, int col, int row, const StepTable& steps)
{
    int previousCol = col - 1;
    int previousRow = row;
    // Before a row's first block comes the last block of the row above: with 5 across, (0, 2)
    // follows (4, 1).
    if (previousCol < 0) {
        previousCol = BlocksAcross(image) - 1;
        --previousRow;
    }
    if (previousRow < 0)
        return 0;
    return Quantise(BlockAt(image, previousCol, previousRow), steps)[0];
}

BlockLesson StudyPixels(const PixelBlock& samples, int previousDc, const StepTable& steps,
    const CodeLengthTables& tables)
{
    BlockLesson lesson;
    lesson.Samples = samples;
    lesson.Coefficients = ForwardDCT2D(lesson.Samples);
    lesson.Levels = Quantise(lesson.Samples, steps);
    lesson.Sequence = InZigZagOrder(lesson.Levels);
    lesson.Symbols = RunLengthSymbols(lesson.Sequence, previousDc);
    lesson.Bits = BlockBits(lesson.Symbols, tables);
    lesson.Rebuilt = RebuildBlock(lesson.Levels, steps);
    lesson.Errors = CompareBlocks(lesson.Samples, lesson.Rebuilt);
    return lesson;
}

BlockLesson StudyBlock(const GreyImage& image, int col, int row, const StepTable& steps)
{
    // Read first, so that a position outside the grid throws before PreviousDcLevel works from it.
    const PixelBlock samples = BlockAt(image, col, row);
    return StudyPixels(samples, PreviousDcLevel(image, col, row, steps), steps);
}

} // namespace block
