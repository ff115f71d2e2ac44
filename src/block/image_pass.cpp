#include "block/image_pass.h"

#include "block/block_grid.h"
#include "block/huffman_lengths.h"
#include "block/psnr.h"
#include "block/quantise.h"
#include "block/quantise_rows.h"
#include "block/scan_bytes.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace block {

namespace {

// The figures of one piece of a row of blocks, its first block's DC
// difference taken from 0: the piece before may be done by another thread,
// so the difference from its last block is settled once every piece is done.
struct PieceFigures {
    std::uint64_t SquaredErrors = 0;
    std::int64_t NonZeroLevels = 0;
    std::int64_t Bits = 0;
    int FirstDc = 0;
    int LastDc = 0;
    // When the scan's bytes are counted: the first block's levels, coded
    // once the DC before it is known, and the codes of the blocks after it.
    LevelGrid FirstLevels{};
    std::uint64_t FirstNonZero = 0;
    ScanStretch Rest;
};

int DcCost(int difference, const CodeLengthTables& tables)
{
    return DcBits(DcSymbol{difference, SizeCategory(difference)}, tables);
}

// Where the pass writes the rebuilt pixels: the whole picture, or a band of
// it whose first row is the picture's row top; nowhere when it keeps only
// the figures.
struct RebuiltTarget {
    std::uint8_t* pixels = nullptr;
    int top = 0;
};

// An inner block, in loops of known length the compiler can vectorise.
std::uint64_t PlaceWholeBlock(const GreyImage& original, RebuiltTarget rebuilt, int left, int top, const PixelBlock& block)
{
    const auto stride = static_cast<std::size_t>(original.Width);
    const std::size_t start = static_cast<std::size_t>(top) * stride + static_cast<std::size_t>(left);
    const std::size_t out = static_cast<std::size_t>(top - rebuilt.top) * stride + static_cast<std::size_t>(left);
    PixelBlock before{};
    for (std::size_t y = 0; y < static_cast<std::size_t>(kBlockSide); ++y) {
        if (rebuilt.pixels != nullptr)
            std::memcpy(rebuilt.pixels + out + y * stride, block.data() + y * kBlockSide, kBlockSide);
        std::memcpy(before.data() + y * kBlockSide, original.Pixels.data() + start + y * stride, kBlockSide);
    }
    // At most 64 * 255^2 a block: an int holds the sum.
    int sum = 0;
    for (std::size_t i = 0; i < block.size(); ++i) {
        const int difference = block[i] - before[i];
        sum += difference * difference;
    }
    return static_cast<std::uint64_t>(sum);
}

// Writes the part of the rebuilt block that lies inside the picture and adds
// up its squared errors there; the padding counts for nothing.
std::uint64_t PlaceBlock(const GreyImage& original, RebuiltTarget rebuilt, int col, int row, const PixelBlock& block)
{
    const int left = col * kBlockSide;
    const int top = row * kBlockSide;
    const auto width = static_cast<std::size_t>(std::min(kBlockSide, original.Width - left));
    const int height = std::min(kBlockSide, original.Height - top);
    std::uint64_t squares = 0;
    if (width == static_cast<std::size_t>(kBlockSide) && height == kBlockSide)
        return PlaceWholeBlock(original, rebuilt, left, top, block);
    for (int y = 0; y < height; ++y) {
        const auto stride = static_cast<std::size_t>(original.Width);
        const std::size_t start = static_cast<std::size_t>(top + y) * stride + static_cast<std::size_t>(left);
        const std::uint8_t* source = block.data() + CellIndex(y, 0);
        if (rebuilt.pixels != nullptr)
            std::memcpy(rebuilt.pixels + static_cast<std::size_t>(top + y - rebuilt.top) * stride
                    + static_cast<std::size_t>(left), source, width);
        const std::uint8_t* before = original.Pixels.data() + start;
        // At most 64 * 255^2 a block: an int holds the sum.
        int sum = 0;
        for (std::size_t x = 0; x < width; ++x) {
            const int difference = source[x] - before[x];
            sum += difference * difference;
        }
        squares += static_cast<std::uint64_t>(sum);
    }
    return squares;
}

// The blocks of a row from one column up to another: everything they write
// (their pixels of the rebuilt picture, their levels, their figures) belongs
// to them alone.
void PassBlocks(const GreyImage& image, RebuiltTarget rebuilt, int row, int from, int to, const CoderSteps& steps,
    BlockCoder code, const CodeLengthTables& tables, LevelGrid* kept, int* keptDc, bool countScan,
    PieceFigures& written)
{
    // Added up here and written once: the figures of neighbouring pieces
    // share a cache line, and other threads write those.
    PieceFigures figures;
    CodedBlock coded;
    ScanStretchWriter scan;
    int previousDc = 0;
    for (int col = from; col < to; ++col) {
        const PixelBlock pixels = SoundBlockAt(image, col, row);
        code(pixels, steps, coded);
        if (kept != nullptr)
            kept[col - from] = coded.Levels;
        if (keptDc != nullptr)
            keptDc[col - from] = coded.Levels[0];
        figures.NonZeroLevels += std::popcount(coded.NonZeroPositions);
        // Where the codes are written, their bits are counted with them.
        if (countScan && col != from)
            scan.PutBlock(coded.Levels, coded.NonZeroPositions, previousDc);
        else
            figures.Bits += CodableBlockBitsOf(coded.Levels, coded.NonZeroPositions, previousDc, tables);
        if (countScan && col == from) {
            figures.FirstLevels = coded.Levels;
            figures.FirstNonZero = coded.NonZeroPositions;
        }
        previousDc = coded.Levels[0];
        if (col == from)
            figures.FirstDc = previousDc;
        figures.SquaredErrors += PlaceBlock(image, rebuilt, col, row, coded.Rebuilt);
    }
    figures.LastDc = previousDc;
    if (countScan) {
        figures.Rest = scan.Finish();
        figures.Bits += figures.Rest.Bits;
    }
    written = figures;
}

// The pieces each row of blocks is cut into for the threads: enough pieces
// that the last one each thread takes is short beside the whole pass (a
// 512 x 512 picture has only 64 rows for up to 15 threads), each long
// enough that taking it costs nothing beside its blocks.
int PiecesPerRow(int across, int down)
{
    constexpr int kPiecesWanted = 256;
    constexpr int kFewestBlocks = 16;
    const int wanted = (kPiecesWanted + std::max(down, 1) - 1) / std::max(down, 1);
    return std::max(1, std::min(wanted, across / kFewestBlocks));
}

// Progress at every multiple of the interval and at the end, in order,
// whatever counts of rows done the sharing reports; false once the caller
// has cancelled in one of them, after which it is never called again.
class ProgressReport {
public:
    ProgressReport(const ImagePassControl& control, int total)
        : control_(control)
        , total_(total)
        , every_(std::max(control.ProgressEvery, 1))
    {
    }

    bool operator()(int done)
    {
        if (!control_.Progress)
            return true;
        // reported_ is always a multiple of the interval, or the total.
        for (;;) {
            const int next = std::min(reported_ + every_, total_);
            if (next > done || next <= reported_)
                return true;
            reported_ = next;
            control_.Progress(reported_, total_);
            if (reported_ < total_ && control_.Cancel != nullptr && control_.Cancel->load(std::memory_order_relaxed))
                return false;
        }
    }

private:
    const ImagePassControl& control_;
    int total_;
    int every_;
    int reported_ = 0;
};

} // namespace

std::optional<ImageResult> CompressImage(const GreyImage& image, const StepTable& steps,
    const ImagePassControl& control)
{
    CheckImage(image);
    CheckSteps(steps);
    // Before the tens of megabytes of a large picture's results are laid
    // out: a window restarts passes faster than they finish.
    if (control.Cancel != nullptr && control.Cancel->load(std::memory_order_relaxed))
        return std::nullopt;
    const CoderSteps coderSteps = CoderStepsOf(steps);
    const BlockCoder code = CoderFor(control.Sharing.Widest);
    ImageResult result;
    if (control.KeepRebuilt) {
        result.Rebuilt = BlankImage(image.Width, image.Height);
    } else {
        result.Rebuilt.Width = image.Width;
        result.Rebuilt.Height = image.Height;
    }
    std::uint8_t* const rebuilt = control.KeepRebuilt ? result.Rebuilt.Pixels.data() : nullptr;
    const int across = BlocksAcross(image);
    const int down = BlocksDown(image);
    if (control.KeepLevels) {
        result.Levels.Across = across;
        result.Levels.Down = down;
        result.Levels.Blocks.resize(static_cast<std::size_t>(across) * static_cast<std::size_t>(down));
    }
    if (control.KeepDcLevels)
        result.DcLevels.resize(static_cast<std::size_t>(across) * static_cast<std::size_t>(down));
    const int perRow = PiecesPerRow(across, down);
    std::vector<PieceFigures> pieces(static_cast<std::size_t>(down) * static_cast<std::size_t>(perRow));
    ProgressReport report(control, down);
    // A band of block rows at a time when the rows go out as they are made,
    // enough rows that every thread has its share; else all of them at once.
    const bool banded = control.RebuiltRows && !control.KeepRebuilt;
    const int threads = control.Sharing.Threads > 0 ? control.Sharing.Threads : ThreadsAvailable();
    const int bandRows = banded ? std::max(8, 2 * threads) : std::max(down, 1);
    std::vector<std::uint8_t> band(banded ? static_cast<std::size_t>(bandRows) * kBlockSide * static_cast<std::size_t>(image.Width) : 0);
    RowSharing sharing;
    sharing.Threads = control.Sharing.Threads;
    sharing.Cancel = control.Cancel;
    sharing.Workers = control.Sharing.Workers;
    for (int firstRow = 0; firstRow < down; firstRow += bandRows) {
        const int rows = std::min(bandRows, down - firstRow);
        const RebuiltTarget target = banded ? RebuiltTarget{band.data(), firstRow * kBlockSide} : RebuiltTarget{rebuilt, 0};
        sharing.Rows = rows * perRow;
        sharing.Work = [&, firstRow, target](int index) {
            const int piece = firstRow * perRow + index;
            const int row = piece / perRow;
            const int part = piece % perRow;
            const int from = static_cast<int>(static_cast<std::int64_t>(across) * part / perRow);
            const int to = static_cast<int>(static_cast<std::int64_t>(across) * (part + 1) / perRow);
            const std::size_t first = static_cast<std::size_t>(row) * static_cast<std::size_t>(across) + static_cast<std::size_t>(from);
            LevelGrid* kept = control.KeepLevels ? result.Levels.Blocks.data() + first : nullptr;
            int* keptDc = control.KeepDcLevels ? result.DcLevels.data() + first : nullptr;
            PassBlocks(image, target, row, from, to, coderSteps, code, *control.CodeLengths, kept, keptDc,
                control.CountScanBytes, pieces[static_cast<std::size_t>(piece)]);
        };
        // Progress counts whole rows: as many as the pieces done would fill.
        sharing.Report = [&report, perRow, firstRow](int done) { return report(firstRow + done / perRow); };
        if (!ShareRows(sharing))
            return std::nullopt;
        if (banded)
            control.RebuiltRows(band.data(), std::min(rows * kBlockSide, image.Height - firstRow * kBlockSide));
    }

    // The pieces in raster order, each one's first DC difference now from
    // the last block of the piece before.
    std::uint64_t squares = 0;
    ScanBytes scan;
    for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
        const PieceFigures& figures = pieces[piece];
        if (control.CountScanBytes && across > 0) {
            ScanStretchWriter first;
            first.PutBlock(figures.FirstLevels, figures.FirstNonZero, piece > 0 ? pieces[piece - 1].LastDc : 0);
            scan.Append(first.Finish());
            scan.Append(figures.Rest);
        }
        squares += figures.SquaredErrors;
        result.NonZeroLevels += figures.NonZeroLevels;
        result.Bits += figures.Bits;
        if (piece > 0 && across > 0)
            result.Bits += DcCost(figures.FirstDc - pieces[piece - 1].LastDc, *control.CodeLengths)
                - DcCost(figures.FirstDc, *control.CodeLengths);
    }
    result.Psnr = PsnrOf(squares, image.Pixels.size());
    if (control.CountScanBytes)
        result.ScanBytes = scan.Bytes();
    return result;
}

ImageLevels QuantiseImage(const GreyImage& image, const StepTable& steps, const PassSharing& sharing)
{
    CheckImage(image);
    CheckSteps(steps);
    ImageLevels levels;
    levels.Across = BlocksAcross(image);
    levels.Down = BlocksDown(image);
    levels.Blocks.resize(static_cast<std::size_t>(levels.Across) * static_cast<std::size_t>(levels.Down));
    QuantiseRows(image, CoderStepsOf(steps), 0, levels.Down, levels.Blocks.data(),
        {sharing.Widest, sharing.Threads, sharing.Workers});
    return levels;
}

} // namespace block
