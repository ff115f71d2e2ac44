/*
 * Codes one picture at many step tables in a single walk over its blocks and adds up the error and
 * scan size at each. SweepTables checks its input and prepares the steps, then has SweepStretches
 * share the rows of blocks among threads, with RowSweep doing the work of a row. Each row leaves
 * one entry a table, and only when the rows are done are these joined, top to bottom, into the
 * final figures.
 */
#include "block/quality_sweep.h"

#include "block/block_grid.h"
#include "block/psnr.h"
#include "block/quantise.h"
#include "block/scan_bytes.h"

#include <algorithm>

namespace block {

namespace {

// The squared errors of the part of the block inside the picture; the
// padding counts for nothing. At most 64 * 255^2: an int holds the sum.
std::uint64_t SquaredErrorsInside(const PixelBlock& original, const PixelBlock& rebuilt, int width, int height)
{
    int sum = 0;
    // Both paths give a whole block the same sum; this one spares it the index arithmetic.
    if (width == kBlockSide && height == kBlockSide) {
        for (std::size_t i = 0; i < original.size(); ++i) {
            const int difference = rebuilt[i] - original[i];
            sum += difference * difference;
        }
        return static_cast<std::uint64_t>(sum);
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto i = static_cast<std::size_t>(CellIndex(y, x));
            const int difference = rebuilt[i] - original[i];
            sum += difference * difference;
        }
    return static_cast<std::uint64_t>(sum);
}

// Codes one row of blocks at every table. Run keeps its working state in locals and changes no
// member, so one object can serve several threads at once. The image and the tables are held by
// reference and must outlive it.
class RowSweep {
public:
    RowSweep(const GreyImage& image, const std::vector<CoderSteps>& tables, SplitCoder coder)
        : image_(image), tables_(tables), coder_(coder)
    {
    }

    // Each row codes its first DC against the last block of the row above,
    // at every table, so that a row's scan is the scan's own stretch.
    void Run(int row, std::vector<StretchAtTable>& out) const
    {
        const std::size_t count = tables_.size();
        std::vector<int> previousDc(count, 0);
        std::vector<ScanStretchWriter> writers(count);
        std::vector<std::uint64_t> squares(count, 0);
        const int across = BlocksAcross(image_);
        BlockCoefficients coefficients;
        CodedBlock coded;
        // The row above may still be in another thread's hands, so its last block is coded again
        // here just for its DC levels. That costs one extra block a row and lets rows run in any
        // order. The first row starts from 0.
        if (row > 0) {
            const PixelBlock above = SoundBlockAt(image_, across - 1, row - 1);
            coder_.Transform(above, coefficients);
            for (std::size_t t = 0; t < count; ++t) {
                coder_.CodeFrom(above, coefficients, tables_[t], coded);
                previousDc[t] = coded.Levels[0];
            }
        }
        const int height = std::min(kBlockSide, image_.Height - row * kBlockSide);
        for (int col = 0; col < across; ++col) {
            const PixelBlock pixels = SoundBlockAt(image_, col, row);
            // In a picture 20 pixels wide, the block at column 2 has only 4 columns inside.
            const int width = std::min(kBlockSide, image_.Width - col * kBlockSide);
            // The transform does not depend on the table, so it stays outside the inner loop and
            // its coefficients serve every table.
            coder_.Transform(pixels, coefficients);
            for (std::size_t t = 0; t < count; ++t) {
                coder_.CodeFrom(pixels, coefficients, tables_[t], coded);
                writers[t].PutBlock(coded.Levels, coded.NonZeroPositions, previousDc[t]);
                // Kept apart for each table, as the same block has a different DC level at
                // different steps. It must be taken before the next table overwrites coded.
                previousDc[t] = coded.Levels[0];
                squares[t] += SquaredErrorsInside(pixels, coded.Rebuilt, width, height);
            }
        }
        for (std::size_t t = 0; t < count; ++t)
            out[t] = {squares[t], writers[t].Finish()};
    }

private:
    const GreyImage& image_;
    const std::vector<CoderSteps>& tables_;
    SplitCoder coder_;
};

} // namespace

std::optional<std::vector<SweptFigures>> SweepStretches(int stretches, std::size_t tables, std::uint64_t values,
                                                        const SweepControl& control,
                                                        const std::function<void(int stretch, std::vector<StretchAtTable>& out)>& work)
{
    // Every slot is laid out before the threads start, so each stretch fills its own and the outer
    // vector never moves under them.
    std::vector<std::vector<StretchAtTable>> done(static_cast<std::size_t>(stretches), std::vector<StretchAtTable>(tables));
    RowSharing sharing;
    sharing.Rows = stretches;
    sharing.Threads = control.Sharing.Threads;
    sharing.Workers = control.Sharing.Workers;
    sharing.Cancel = control.Cancel;
    sharing.Work = [&](int stretch) { work(stretch, done[static_cast<std::size_t>(stretch)]); };
    if (control.Progress)
        sharing.Report = [&](int count) { return control.Progress(count, stretches); };
    // Cancel is read once more, so that a request arriving during the last stretch still yields
    // nothing.
    if (!ShareRows(sharing) || (control.Cancel != nullptr && control.Cancel->load(std::memory_order_relaxed)))
        return std::nullopt;

    std::vector<SweptFigures> figures(tables);
    for (std::size_t t = 0; t < tables; ++t) {
        ScanBytes scan;
        // The order matters: where a stretch's bits fall within bytes, and so which bytes need
        // stuffing, depends on the stretches before it.
        for (const std::vector<StretchAtTable>& stretch : done) {
            figures[t].SquaredErrors += stretch[t].SquaredErrors;
            scan.Append(stretch[t].Scan);
        }
        // Taken from the total, since the PSNRs of single stretches cannot simply be averaged.
        figures[t].Psnr = PsnrOf(figures[t].SquaredErrors, values);
        figures[t].Bits = scan.Bits();
        figures[t].ScanBytes = scan.Bytes();
    }
    return figures;
}

std::optional<std::vector<SweptFigures>> SweepTables(const GreyImage& image, const std::vector<StepTable>& tables,
                                                     const SweepControl& control)
{
    CheckImage(image);
    std::vector<CoderSteps> coderSteps;
    for (const StepTable& steps : tables) {
        CheckSteps(steps);
        coderSteps.push_back(CoderStepsOf(steps));
    }
    const RowSweep sweep(image, coderSteps, SplitCoderFor(control.Sharing.Widest));
    // Row by row, each row's share of every table: a few kilobytes a row
    // rather than a picture's levels a table.
    return SweepStretches(BlocksDown(image), tables.size(), image.Pixels.size(), control,
                          [&sweep](int row, std::vector<StretchAtTable>& out) { sweep.Run(row, out); });
}

} // namespace block
