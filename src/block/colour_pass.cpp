#include "block/colour_pass.h"

#include "block/block_grid.h"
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

// The bits of Y's DC differences in the scan's order less those in the
// plane's raster order, which the grey pass counted: with two rows of Y
// blocks in an MCU the predictor runs down each pair of rows, two blocks at
// a time. Every AC symbol costs the same in either order, and a filling
// block repeats the DC before it, so nothing else differs.
std::int64_t DcBitsInScanLessRaster(const ColourPlanes& planes, const std::vector<int>& dcLevels)
{
    const ColourPlane& plane = planes.Of(Channel::Y);
    const int across = PlaneBlocksAcross(plane);
    const int down = PlaneBlocksDown(plane);
    const SharedPixels inMcu = BlocksInMcu(planes, Channel::Y);
    const auto dcBits = [](int difference) {
        return static_cast<std::int64_t>(DcBits(DcSymbol{difference, SizeCategory(difference)}));
    };
    const auto dc = [&](int col, int row) {
        return dcLevels[static_cast<std::size_t>(row) * static_cast<std::size_t>(across) + static_cast<std::size_t>(col)];
    };
    std::int64_t raster = 0;
    int previous = 0;
    for (int row = 0; row < down; ++row)
        for (int col = 0; col < across; ++col) {
            raster += dcBits(dc(col, row) - previous);
            previous = dc(col, row);
        }
    std::int64_t scan = 0;
    previous = 0;
    for (int mcuRow = 0; mcuRow < McusDown(planes); ++mcuRow)
        for (int mcuCol = 0; mcuCol < McusAcross(planes); ++mcuCol)
            for (int y = 0; y < inMcu.Down; ++y)
                for (int x = 0; x < inMcu.Across; ++x) {
                    const int col = mcuCol * inMcu.Across + x;
                    const int row = mcuRow * inMcu.Down + y;
                    if (col < across && row < down) {
                        scan += dcBits(dc(col, row) - previous);
                        previous = dc(col, row);
                    }
                }
    return scan - raster;
}

// The bits of the blocks that only fill out MCUs: a zero DC difference and
// an end of block each, with Y's tables.
std::int64_t FillerBits(const ColourPlanes& planes)
{
    const SharedPixels inMcu = BlocksInMcu(planes, Channel::Y);
    const ColourPlane& y = planes.Of(Channel::Y);
    const std::int64_t all = static_cast<std::int64_t>(McusAcross(planes)) * McusDown(planes) * inMcu.Across * inMcu.Down;
    const std::int64_t own = static_cast<std::int64_t>(PlaneBlocksAcross(y)) * PlaneBlocksDown(y);
    return (all - own) * BlockBits(ZigZagLevels{}, 0);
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
    // Each component's DC predictor runs through its plane in raster order,
    // as the grey pass codes a picture, but for Y with two rows of blocks in
    // an MCU, whose DC bits are counted again in the scan's order; so every
    // plane goes through the grey pass, shared among the cores as it is.
    int rowsDone = 0;
    int rowsInAll = 0;
    for (const ColourPlane& plane : planes.Planes)
        rowsInAll += PlaneBlocksDown(plane);
    for (const Channel channel : kChannels) {
        const std::size_t c = ChannelIndex(channel);
        ImagePassControl pass = control;
        const bool twoRows = channel == Channel::Y && BlocksInMcu(planes, channel).Down > 1;
        pass.KeepDcLevels = twoRows;
        pass.CodeLengths = &CodeLengthsOf(channel);
        if (control.Progress)
            pass.Progress = [&](int done, int) { control.Progress(rowsDone + done, rowsInAll); };
        std::optional<ImageResult> plane = CompressImage(planes.Planes[c].Padded, StepsOf(tables, channel), pass);
        if (!plane)
            return std::nullopt;
        rowsDone += PlaneBlocksDown(planes.Planes[c]);
        result.NonZeroLevels += plane->NonZeroLevels;
        result.Bits[c] = plane->Bits;
        if (channel == Channel::Y) {
            if (twoRows)
                result.Bits[c] += DcBitsInScanLessRaster(planes, plane->DcLevels);
            result.Bits[c] += FillerBits(planes);
        }
        result.RebuiltPlanes.Planes[c].Padded = std::move(plane->Rebuilt);
        if (control.KeepLevels)
            result.Levels[c] = std::move(plane->Levels);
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
