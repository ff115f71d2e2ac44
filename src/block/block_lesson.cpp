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
    if (previousCol < 0) {
        previousCol = BlocksAcross(image) - 1;
        --previousRow;
    }
    if (previousRow < 0)
        return 0;
    return Quantise(BlockAt(image, previousCol, previousRow), steps)[0];
}

BlockLesson StudyBlock(const GreyImage& image, int col, int row, const StepTable& steps)
{
    BlockLesson lesson;
    lesson.Samples = BlockAt(image, col, row);
    lesson.Coefficients = ForwardDCT2D(lesson.Samples);
    lesson.Levels = Quantise(lesson.Samples, steps);
    lesson.Sequence = InZigZagOrder(lesson.Levels);
    lesson.Symbols = RunLengthSymbols(lesson.Sequence, PreviousDcLevel(image, col, row, steps));
    lesson.Bits = BlockBits(lesson.Symbols);
    lesson.Rebuilt = RebuildBlock(lesson.Levels, steps);
    lesson.Errors = CompareBlocks(lesson.Samples, lesson.Rebuilt);
    return lesson;
}

} // namespace block
