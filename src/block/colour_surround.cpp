/*
 * Builds a small square of a picture, original beside decoded, by rebuilding just the blocks under
 * it. ColourSurroundOf checks the planes, the block and the steps, clips the square to the
 * picture, then makes a RebuiltPatch for each channel and reads it pixel by pixel. The patches are
 * kept in kChannels order, because they are looked up by ChannelIndex. Places outside the picture
 * keep the values they were given before the clipping.
 */
#include "block/colour_surround.h"

#include "block/block_grid.h"
#include "block/block_rebuild.h"
#include "block/colour_conversion.h"
#include "block/quantise.h"

#include <algorithm>
#include <stdexcept>

namespace block {

namespace {

// The rebuilt samples of the whole blocks of one plane that hold the
// samples first to last each way.
class RebuiltPatch {
public:
    // Widens the range to block edges: firstX 10 and lastX 20 give left_ 8 and width_ (2 + 1) * 8
    // - 8 = 16, which is blocks 1 and 2. width_ is worked out from left_, so left_ must stay
    // declared before it. The blocks must lie inside the plane.
    RebuiltPatch(const ColourPlane& plane, const StepTable& steps, int firstX, int firstY, int lastX, int lastY)
        : left_(firstX / kBlockSide * kBlockSide), top_(firstY / kBlockSide * kBlockSide),
          width_((lastX / kBlockSide + 1) * kBlockSide - left_)
    {
        const int height = (lastY / kBlockSide + 1) * kBlockSide - top_;
        samples_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height));
        for (int blockRow = top_ / kBlockSide; blockRow <= lastY / kBlockSide; ++blockRow)
            for (int blockCol = left_ / kBlockSide; blockCol <= lastX / kBlockSide; ++blockCol) {
                const PixelBlock rebuilt = RebuildBlock(Quantise(BlockAt(plane.Padded, blockCol, blockRow), steps), steps);
                for (int v = 0; v < kBlockSide; ++v)
                    for (int u = 0; u < kBlockSide; ++u)
                        samples_[Index(blockCol * kBlockSide + u, blockRow * kBlockSide + v)] = rebuilt[CellIndex(v, u)];
            }
    }

    // Here x and y are places in the plane, not in the patch, and the caller keeps them within the
    // blocks rebuilt.
    std::uint8_t At(int x, int y) const { return samples_[Index(x, y)]; }

private:
    std::size_t Index(int x, int y) const
    {
        return static_cast<std::size_t>(y - top_) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x - left_);
    }

    int left_;
    int top_;
    int width_;
    std::vector<std::uint8_t> samples_;
};

// Counts the pixels that share one sample, where BlocksInMcu counts blocks: with 2x2 sharing this
// gives 1x1 for Y and 2x2 for Cb, the other way round from there.
SharedPixels SharingOf(const ColourPlanes& planes, Channel channel)
{
    return channel == Channel::Y ? SharedPixels{} : SharedBy(planes.Sampling);
}

void CheckPlanesOf(const ColourImage& picture, const ColourPlanes& planes)
{
    CheckImage(picture);
    for (const Channel channel : kChannels) {
        const SharedPixels shared = SharingOf(planes, channel);
        const ColourPlane& plane = planes.Of(channel);
        // The same rounding up as in MakePlanes: 5 pixels with 2 sharing need (5 + 1) / 2 = 3
        // samples.
        if (plane.Width != (picture.Width + shared.Across - 1) / shared.Across ||
            plane.Height != (picture.Height + shared.Down - 1) / shared.Down ||
            plane.Padded.Width < plane.Width || plane.Padded.Height < plane.Height)
            throw std::invalid_argument("the planes are not those of the picture");
        CheckImage(plane.Padded);
    }
}

} // namespace

ColourSurround ColourSurroundOf(const ColourImage& picture, const ColourPlanes& planes, const ColourTables& tables,
                                int col, int row, int side)
{
    CheckPlanesOf(picture, planes);
    if (col < 0 || row < 0 || col >= PlaneBlocksAcross(planes.Of(Channel::Y)) ||
        row >= PlaneBlocksDown(planes.Of(Channel::Y)))
        throw std::out_of_range("no such block in the picture");
    ColourSurround surround{EmptySurround(col, row, side), {}};
    // A step out of range is refused before a block is quantised with it.
    CheckSteps(tables.Luminance);
    CheckSteps(tables.Chrominance);
    for (std::vector<int>& samples : surround.RebuiltSamples)
        samples.assign(surround.Original.size(), kOutsidePicture);
    // The pixels of the square that the picture holds.
    const int left = std::max(surround.Left, 0);
    const int top = std::max(surround.Top, 0);
    // The last pixels inside, not one past them: a square from -4 with side 16 on a picture 10
    // wide gives left 0 and right min(12, 10) - 1 = 9.
    const int right = std::min(surround.Left + side, picture.Width) - 1;
    const int bottom = std::min(surround.Top + side, picture.Height) - 1;
    if (left > right || top > bottom)
        return surround;
    std::vector<RebuiltPatch> patches;
    for (const Channel channel : kChannels) {
        const SharedPixels shared = SharingOf(planes, channel);
        patches.emplace_back(planes.Of(channel), StepsOf(tables, channel), left / shared.Across, top / shared.Down,
                             right / shared.Across, bottom / shared.Down);
    }
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            // Counted from the square's own corner, not the clipped one: with Left at -4, pixel x
            // = 0 lands in column 4.
            const auto at = static_cast<std::size_t>(y - surround.Top) * static_cast<std::size_t>(side) +
                            static_cast<std::size_t>(x - surround.Left);
            std::array<std::uint8_t, 3> samples{};
            for (const Channel channel : kChannels) {
                const std::size_t c = ChannelIndex(channel);
                const SharedPixels shared = SharingOf(planes, channel);
                samples[c] = patches[c].At(x / shared.Across, y / shared.Down);
                surround.RebuiltSamples[c][at] = samples[c];
            }
            // As the pass rebuilds its picture: the shared sample's offsets added to Y.
            const ColourOffsets offsets = OffsetsOf(samples[1], samples[2]);
            surround.Rebuilt[at] = PackedRgb(WithOffset(samples[0], offsets.R), WithOffset(samples[0], offsets.G),
                                             WithOffset(samples[0], offsets.B));
            const std::size_t pixel = picture.IndexOf(x, y);
            surround.Original[at] = PackedRgb(picture.Pixels[pixel], picture.Pixels[pixel + 1], picture.Pixels[pixel + 2]);
        }
    return surround;
}

} // namespace block
