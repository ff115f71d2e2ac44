#include "block/colour_pass.h"

#include "block/block_grid.h"
#include "block/block_rebuild.h"
#include "block/chrominance_tables.h"
#include "block/psnr.h"
#include "block/quantise.h"
#include "block/zigzag.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace block {

namespace {

// A component's blocks in one MCU: Y's as many as share one colour sample.
SharedPixels BlocksInMcu(const ColourPlanes& planes, Channel channel)
{
    return channel == Channel::Y ? SharedBy(planes.Sampling) : SharedPixels{};
}

bool RealBlock(const ColourPlane& plane, int col, int row)
{
    return col < PlaneBlocksAcross(plane) && row < PlaneBlocksDown(plane);
}

std::int64_t NonZeroCount(const LevelGrid& levels)
{
    return std::count_if(levels.begin(), levels.end(), [](int level) { return level != 0; });
}

void CheckPlanes(const ColourImage& image, const ColourPlanes& planes)
{
    const SharedPixels shared = SharedBy(planes.Sampling);
    const auto fits = [](const ColourPlane& plane, int width, int height) {
        CheckImage(plane.Padded);
        return plane.Width == width && plane.Height == height && plane.Padded.Width == PlaneBlocksAcross(plane) * kBlockSide
            && plane.Padded.Width >= width && plane.Padded.Height >= height
            && plane.Padded.Width - width < kBlockSide && plane.Padded.Height - height < kBlockSide;
    };
    const int chromaWidth = (image.Width + shared.Across - 1) / shared.Across;
    const int chromaHeight = (image.Height + shared.Down - 1) / shared.Down;
    if (!fits(planes.Planes[0], image.Width, image.Height) || !fits(planes.Planes[1], chromaWidth, chromaHeight)
        || !fits(planes.Planes[2], chromaWidth, chromaHeight) || planes.Planes[0].Padded.Height % kBlockSide != 0
        || planes.Planes[1].Padded.Height % kBlockSide != 0 || planes.Planes[2].Padded.Height % kBlockSide != 0)
        throw std::invalid_argument("the planes are not those of the picture");
}

void PlaceBlock(GreyImage& plane, int col, int row, const PixelBlock& block)
{
    for (int y = 0; y < kBlockSide; ++y) {
        const std::size_t start = static_cast<std::size_t>(row * kBlockSide + y) * static_cast<std::size_t>(plane.Width)
            + static_cast<std::size_t>(col * kBlockSide);
        std::copy_n(block.begin() + y * kBlockSide, kBlockSide, plane.Pixels.begin() + static_cast<std::ptrdiff_t>(start));
    }
}

// One component's blocks of one MCU row: quantised, rebuilt into the
// decoder's plane, and kept if asked.
struct ComponentRow {
    int Across = 0;
    std::vector<LevelGrid> Levels; // row by row of the MCU row's block rows
};

ComponentRow QuantiseRow(const ColourPlane& plane, ColourPlane& rebuilt, int firstRow, int rows, const StepTable& steps,
    ColourResult& result, ImageLevels* kept)
{
    ComponentRow row;
    row.Across = PlaneBlocksAcross(plane);
    for (int r = firstRow; r < firstRow + rows && r < PlaneBlocksDown(plane); ++r)
        for (int col = 0; col < row.Across; ++col) {
            const LevelGrid levels = Quantise(BlockAt(plane.Padded, col, r), steps);
            result.NonZeroLevels += NonZeroCount(levels);
            PlaceBlock(rebuilt.Padded, col, r, RebuildBlock(levels, steps));
            row.Levels.push_back(levels);
            if (kept != nullptr)
                kept->Blocks.push_back(levels);
        }
    return row;
}

// Adds the bits of one component's blocks in one MCU, in the scan's order.
void CountMcu(const ComponentRow& row, SharedPixels inMcu, int mcuCol, const CodeLengthTables& lengths,
    int& predictor, std::int64_t& bits)
{
    const auto rowsHere = static_cast<int>(row.Levels.size()) / std::max(row.Across, 1);
    for (int y = 0; y < inMcu.Down; ++y)
        for (int x = 0; x < inMcu.Across; ++x) {
            const int col = mcuCol * inMcu.Across + x;
            LevelGrid filler{};
            filler[0] = predictor;
            const LevelGrid& levels = col < row.Across && y < rowsHere
                ? row.Levels[static_cast<std::size_t>(y * row.Across + col)]
                : filler;
            bits += BlockBits(InZigZagOrder(levels), predictor, lengths);
            predictor = levels[0];
        }
}

bool Cancelled(const ImagePassControl& control)
{
    return control.Cancel != nullptr && control.Cancel->load(std::memory_order_relaxed);
}

std::uint64_t SquaredErrors(const std::vector<std::uint8_t>& one, const std::vector<std::uint8_t>& other)
{
    std::uint64_t squares = 0;
    for (std::size_t i = 0; i < one.size(); ++i) {
        const int difference = one[i] - other[i];
        squares += static_cast<std::uint64_t>(difference * difference);
    }
    return squares;
}

std::uint64_t PlaneSquaredErrors(const ColourPlane& one, const ColourPlane& other)
{
    std::uint64_t squares = 0;
    for (int y = 0; y < one.Height; ++y)
        for (int x = 0; x < one.Width; ++x) {
            const int difference = one.Padded.At(x, y) - other.Padded.At(x, y);
            squares += static_cast<std::uint64_t>(difference * difference);
        }
    return squares;
}

} // namespace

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

int McusAcross(const ColourPlanes& planes)
{
    return PlaneBlocksAcross(planes.Planes[1]);
}

int McusDown(const ColourPlanes& planes)
{
    return PlaneBlocksDown(planes.Planes[1]);
}

std::optional<ColourResult> CompressColour(const ColourImage& image, const ColourPlanes& planes,
    const ColourTables& tables, const ImagePassControl& control)
{
    CheckImage(image);
    CheckPlanes(image, planes);
    CheckSteps(tables.Luminance);
    CheckSteps(tables.Chrominance);
    ColourResult result;
    result.RebuiltPlanes = planes;
    if (control.KeepLevels)
        for (const Channel channel : kChannels) {
            ImageLevels& kept = result.Levels[ChannelIndex(channel)];
            kept.Across = PlaneBlocksAcross(planes.Of(channel));
            kept.Down = PlaneBlocksDown(planes.Of(channel));
            kept.Blocks.reserve(static_cast<std::size_t>(kept.Across) * static_cast<std::size_t>(kept.Down));
        }
    std::array<int, 3> predictors{};
    const int down = McusDown(planes);
    const int across = McusAcross(planes);
    const int every = std::max(control.ProgressEvery, 1);
    std::array<ComponentRow, 3> rows;
    for (int mcuRow = 0; mcuRow < down; ++mcuRow) {
        if (Cancelled(control))
            return std::nullopt;
        for (const Channel channel : kChannels) {
            const std::size_t c = ChannelIndex(channel);
            const int rowsInMcu = BlocksInMcu(planes, channel).Down;
            rows[c] = QuantiseRow(planes.Planes[c], result.RebuiltPlanes.Planes[c], mcuRow * rowsInMcu, rowsInMcu,
                StepsOf(tables, channel), result, control.KeepLevels ? &result.Levels[c] : nullptr);
        }
        for (int mcuCol = 0; mcuCol < across; ++mcuCol)
            for (const Channel channel : kChannels) {
                const std::size_t c = ChannelIndex(channel);
                CountMcu(rows[c], BlocksInMcu(planes, channel), mcuCol, CodeLengthsOf(channel), predictors[c],
                    result.Bits[c]);
            }
        if (control.Progress && ((mcuRow + 1) % every == 0 || mcuRow + 1 == down))
            control.Progress(mcuRow + 1, down);
    }
    result.Rebuilt = PlanesToColour(result.RebuiltPlanes, image.Width, image.Height);
    result.Psnr = PsnrOf(SquaredErrors(image.Pixels, result.Rebuilt.Pixels), image.Pixels.size());
    result.PsnrY = PsnrOf(PlaneSquaredErrors(planes.Planes[0], result.RebuiltPlanes.Planes[0]),
        static_cast<std::uint64_t>(image.Width) * static_cast<std::uint64_t>(image.Height));
    return result;
}

int PreviousDcInScan(const ColourPlanes& planes, Channel channel, int col, int row, const StepTable& steps)
{
    const ColourPlane& plane = planes.Of(channel);
    const SharedPixels inMcu = BlocksInMcu(planes, channel);
    const int perMcu = inMcu.Across * inMcu.Down;
    // The block's place in the component's scan order, then back from it
    // past the filling blocks, which repeat the DC before them.
    const auto mcu = static_cast<std::int64_t>(row / inMcu.Down) * McusAcross(planes) + col / inMcu.Across;
    std::int64_t place = mcu * perMcu + (row % inMcu.Down) * inMcu.Across + col % inMcu.Across;
    while (--place >= 0) {
        const std::int64_t mcuIndex = place / perMcu;
        const auto within = static_cast<int>(place % perMcu);
        const int c = static_cast<int>(mcuIndex % McusAcross(planes)) * inMcu.Across + within % inMcu.Across;
        const int r = static_cast<int>(mcuIndex / McusAcross(planes)) * inMcu.Down + within / inMcu.Across;
        if (RealBlock(plane, c, r))
            return Quantise(BlockAt(plane.Padded, c, r), steps)[0];
    }
    return 0;
}

BlockLesson StudyColourBlock(const ColourPlanes& planes, Channel channel, int col, int row, const ColourTables& tables)
{
    const ColourPlane& plane = planes.Of(channel);
    const StepTable& steps = StepsOf(tables, channel);
    const PixelBlock samples = BlockAt(plane.Padded, col, row);
    return StudyPixels(samples, PreviousDcInScan(planes, channel, col, row, steps), steps, CodeLengthsOf(channel));
}

} // namespace block
