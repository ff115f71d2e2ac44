#include "block/colour_bands.h"

#include "block/block_grid.h"
#include "block/psnr.h"
#include "block/quantise.h"
#include "block/shared_rows.h"

#include <algorithm>
#include <stdexcept>

namespace block {

namespace {

} // namespace

void CheckColourPlanes(const ColourImage& image, const ColourPlanes& planes)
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

namespace {

std::int64_t DcCost(int difference, const CodeLengthTables& tables)
{
    return DcBits(DcSymbol{difference, SizeCategory(difference)}, tables);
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
    const auto dcBits = [](int difference) { return DcCost(difference, kLuminanceCodeLengths); };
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

// The squared differences of count values from one and the other.
std::uint64_t SquaredErrors(const std::uint8_t* one, const std::uint8_t* other, std::size_t count)
{
    std::uint64_t squares = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const int difference = one[i] - other[i];
        squares += static_cast<std::uint64_t>(difference * difference);
    }
    return squares;
}

// The squared errors of a piece of a band's rows, over R, G and B and of Y.
struct PieceSquares {
    std::uint64_t Colour = 0;
    std::uint64_t Y = 0;
};

// Block rows first to first + rows - 1 of a plane, as a picture of their own.
GreyImage BlockRowsOf(const GreyImage& plane, int first, int rows)
{
    GreyImage part;
    part.Width = plane.Width;
    part.Height = rows * kBlockSide;
    const auto begin = plane.Pixels.begin()
        + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(first) * kBlockSide * static_cast<std::size_t>(plane.Width));
    part.Pixels.assign(begin, begin + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(part.Height) * static_cast<std::size_t>(part.Width)));
    return part;
}

} // namespace

ColourBandPass::ColourBandPass(const ColourImage& image, const ColourPlanes& planes, const ColourTables& tables,
                               const ImagePassControl& control, int bandMcuRows)
    : image_(image), planes_(planes), tables_(tables), control_(control), bandMcuRows_(std::max(bandMcuRows, 1))
{
    CheckImage(image);
    CheckColourPlanes(image, planes);
    CheckSteps(tables.Luminance);
    CheckSteps(tables.Chrominance);
    band_.RebuiltPlanes.Sampling = planes.Sampling;
    for (const ColourPlane& plane : planes.Planes)
        rowsInAll_ += PlaneBlocksDown(plane);
}

int ColourBandPass::McuRows() const
{
    return McusDown(planes_);
}

bool ColourBandPass::PassPlane(Channel channel, int firstRow, int rows)
{
    const ColourPlane& plane = planes_.Of(channel);
    const std::size_t c = ChannelIndex(channel);
    // Each component's DC predictor runs through its plane in raster order,
    // as the grey pass codes a picture, but for Y with two rows of blocks in
    // an MCU, whose DC bits are counted again in the scan's order; so every
    // plane's band goes through the grey pass, shared among the cores as it is.
    const bool whole = firstRow == 0 && rows == PlaneBlocksDown(plane);
    GreyImage part;
    if (!whole)
        part = BlockRowsOf(plane.Padded, firstRow, rows);
    ImagePassControl pass = control_;
    pass.KeepDcLevels = true;
    pass.KeepRebuilt = true;
    pass.CodeLengths = &CodeLengthsOf(channel);
    if (control_.Progress)
        pass.Progress = [this](int done, int) { control_.Progress(rowsDone_ + done, rowsInAll_); };
    std::optional<ImageResult> result = CompressImage(whole ? plane.Padded : part, StepsOf(tables_, channel), pass);
    if (!result)
        return false;
    rowsDone_ += rows;
    nonZero_ += result->NonZeroLevels;
    bits_[c] += result->Bits;
    const std::vector<int>& dc = result->DcLevels;
    if (!dc.empty()) {
        // The band's first DC difference is from the band before's last block.
        if (firstRow > 0)
            bits_[c] += DcCost(dc.front() - lastDc_[c], CodeLengthsOf(channel)) - DcCost(dc.front(), CodeLengthsOf(channel));
        lastDc_[c] = dc.back();
        if (channel == Channel::Y && BlocksInMcu(planes_, channel).Down > 1)
            dcY_.insert(dcY_.end(), dc.begin(), dc.end());
    }
    ColourPlane& rebuilt = band_.RebuiltPlanes.Planes[c];
    rebuilt.Width = plane.Width;
    rebuilt.Height = std::clamp(plane.Height - firstRow * kBlockSide, 0, rows * kBlockSide);
    rebuilt.Padded = std::move(result->Rebuilt);
    band_.FirstBlockRow[c] = firstRow;
    band_.Levels[c] = std::move(result->Levels);
    return true;
}

bool ColourBandPass::Next()
{
    if (cancelled_ || nextMcuRow_ >= McuRows())
        return false;
    const int first = nextMcuRow_;
    const int count = std::min(bandMcuRows_, McuRows() - first);
    for (const Channel channel : kChannels) {
        const int inMcu = BlocksInMcu(planes_, channel).Down;
        const int firstRow = first * inMcu;
        const int rows = std::min((first + count) * inMcu, PlaneBlocksDown(planes_.Of(channel))) - firstRow;
        if (!PassPlane(channel, firstRow, rows)) {
            cancelled_ = true;
            return false;
        }
    }
    band_.FirstMcuRow = first;
    band_.McuRows = count;
    const int pixelRows = kBlockSide * SharedBy(planes_.Sampling).Down;
    band_.Top = first * pixelRows;
    const int rows = std::min(image_.Height - band_.Top, count * pixelRows);
    band_.Rebuilt = BlankColourImage(image_.Width, rows);
    // The band's rows shared among the cores a few at a time, each piece
    // turned to RGB and its errors added up on its own: one thread would
    // take longer over them than every core over the band's blocks.
    const int piece = SharedBy(planes_.Sampling).Down;
    std::vector<PieceSquares> pieces(static_cast<std::size_t>((rows + piece - 1) / piece));
    RowSharing sharing;
    sharing.Rows = static_cast<int>(pieces.size());
    sharing.Threads = control_.Sharing.Threads;
    sharing.Workers = control_.Sharing.Workers;
    sharing.Cancel = control_.Cancel;
    const GreyImage& y = planes_.Of(Channel::Y).Padded;
    const GreyImage& rebuiltY = band_.RebuiltPlanes.Planes[0].Padded;
    const auto width = static_cast<std::size_t>(image_.Width);
    const auto rowOf = [](const GreyImage& plane, int row) {
        return plane.Pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(plane.Width);
    };
    sharing.Work = [&](int p) {
        const int top = p * piece;
        const int some = std::min(piece, rows - top);
        std::uint8_t* out = band_.Rebuilt.Pixels.data() + band_.Rebuilt.IndexOf(0, top);
        PlanesToColourRows(band_.RebuiltPlanes, image_.Width, top, some, out);
        PieceSquares& squares = pieces[static_cast<std::size_t>(p)];
        squares.Colour = SquaredErrors(image_.Pixels.data() + image_.IndexOf(0, band_.Top + top), out,
                                       3 * width * static_cast<std::size_t>(some));
        for (int r = top; r < top + some; ++r)
            squares.Y += SquaredErrors(rowOf(y, band_.Top + r), rowOf(rebuiltY, r), width);
    };
    if (!ShareRows(sharing)) {
        cancelled_ = true;
        return false;
    }
    for (const PieceSquares& squares : pieces) {
        squares_ += squares.Colour;
        squaresY_ += squares.Y;
    }
    nextMcuRow_ += count;
    return true;
}

ColourResult ColourBandPass::Figures() const
{
    ColourResult result;
    result.NonZeroLevels = nonZero_;
    result.Bits = bits_;
    if (!dcY_.empty())
        result.Bits[0] += DcBitsInScanLessRaster(planes_, dcY_);
    result.Bits[0] += FillerBits(planes_);
    result.Psnr = PsnrOf(squares_, image_.Pixels.size());
    result.PsnrY = PsnrOf(squaresY_, static_cast<std::uint64_t>(image_.Width) * static_cast<std::uint64_t>(image_.Height));
    result.Rebuilt.Width = image_.Width;
    result.Rebuilt.Height = image_.Height;
    return result;
}

ColourBand ColourBandPass::TakeBand()
{
    return std::move(band_);
}

} // namespace block
