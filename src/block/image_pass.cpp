#include "block/image_pass.h"

#include "block/block_grid.h"
#include "block/block_rebuild.h"
#include "block/dct_2d.h"
#include "block/huffman_lengths.h"
#include "block/psnr.h"
#include "block/quantise.h"
#include "block/zigzag.h"

#include <algorithm>

namespace block {

namespace {

struct PassTotals {
    std::uint64_t SquaredErrors = 0;
    std::int64_t NonZeroLevels = 0;
    std::int64_t Bits = 0;
    int PreviousDc = 0;
};

std::int64_t NonZeroCount(const LevelGrid& levels)
{
    return std::count_if(levels.begin(), levels.end(), [](int level) { return level != 0; });
}

// Writes the part of the rebuilt block that lies inside the picture and adds
// up its squared errors there; the padding counts for nothing.
void PlaceBlock(const GreyImage& original, GreyImage& rebuilt, int col, int row, const PixelBlock& block,
    PassTotals& totals)
{
    const int left = col * kBlockSide;
    const int top = row * kBlockSide;
    const int width = std::min(kBlockSide, original.Width - left);
    const int height = std::min(kBlockSide, original.Height - top);
    for (int y = 0; y < height; ++y) {
        const std::size_t start = static_cast<std::size_t>(top + y) * static_cast<std::size_t>(original.Width)
            + static_cast<std::size_t>(left);
        for (int x = 0; x < width; ++x) {
            const std::size_t at = start + static_cast<std::size_t>(x);
            const std::uint8_t value = block[CellIndex(y, x)];
            rebuilt.Pixels[at] = value;
            const int difference = value - original.Pixels[at];
            totals.SquaredErrors += static_cast<std::uint64_t>(difference * difference);
        }
    }
}

void PassBlock(const GreyImage& image, GreyImage& rebuilt, int col, int row, const StepTable& steps,
    PassTotals& totals, ImageLevels* kept)
{
    const LevelGrid levels = Quantise(BlockAt(image, col, row), steps);
    if (kept != nullptr)
        kept->Blocks.push_back(levels);
    totals.NonZeroLevels += NonZeroCount(levels);
    totals.Bits += BlockBits(InZigZagOrder(levels), totals.PreviousDc);
    totals.PreviousDc = levels[0];
    PlaceBlock(image, rebuilt, col, row, RebuildBlock(levels, steps), totals);
}

bool Cancelled(const ImagePassControl& control)
{
    return control.Cancel != nullptr && control.Cancel->load(std::memory_order_relaxed);
}

} // namespace

std::optional<ImageResult> CompressImage(const GreyImage& image, const StepTable& steps,
    const ImagePassControl& control)
{
    CheckImage(image);
    CheckSteps(steps);
    ImageResult result;
    result.Rebuilt = BlankImage(image.Width, image.Height);
    PassTotals totals;
    const int across = BlocksAcross(image);
    const int down = BlocksDown(image);
    const int every = std::max(control.ProgressEvery, 1);
    ImageLevels* kept = nullptr;
    if (control.KeepLevels) {
        kept = &result.Levels;
        kept->Across = across;
        kept->Down = down;
        kept->Blocks.reserve(static_cast<std::size_t>(across) * static_cast<std::size_t>(down));
    }
    for (int row = 0; row < down; ++row) {
        if (Cancelled(control))
            return std::nullopt;
        for (int col = 0; col < across; ++col)
            PassBlock(image, result.Rebuilt, col, row, steps, totals, kept);
        if (control.Progress && ((row + 1) % every == 0 || row + 1 == down))
            control.Progress(row + 1, down);
    }
    result.Psnr = PsnrOf(totals.SquaredErrors, image.Pixels.size());
    result.NonZeroLevels = totals.NonZeroLevels;
    result.Bits = totals.Bits;
    return result;
}

ImageLevels QuantiseImage(const GreyImage& image, const StepTable& steps)
{
    CheckImage(image);
    CheckSteps(steps);
    ImageLevels levels;
    levels.Across = BlocksAcross(image);
    levels.Down = BlocksDown(image);
    levels.Blocks.reserve(static_cast<std::size_t>(levels.Across) * static_cast<std::size_t>(levels.Down));
    for (int row = 0; row < levels.Down; ++row)
        for (int col = 0; col < levels.Across; ++col)
            levels.Blocks.push_back(Quantise(BlockAt(image, col, row), steps));
    return levels;
}

} // namespace block
