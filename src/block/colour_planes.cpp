/*
 * Splits a colour picture into padded Y, Cb and Cr planes and turns such planes back into pixels.
 * MakePlanes sizes the three planes first, since MakeLuma and MakeChroma take their loop bounds
 * from them; these fill the planes' own rows with the columns already padded and leave the rows
 * below to RepeatLastRow. The block and MCU counts are read off the padded sizes, so they hold
 * only once the padding is in place. The way back finds a pixel's chroma sample by dividing its
 * place by the sharing.
 */
#include "block/colour_planes.h"

#include "block/block_types.h"
#include "block/colour_conversion.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace block {

namespace {

// Rounds up without adding to value first, so a value near the top of int cannot overflow: 17 by 8
// gives 2 + 1 = 3, and 16 by 8 gives 2.
int Ceiling(int value, int divisor)
{
    return value / divisor + (value % divisor != 0 ? 1 : 0);
}

int Padded(int samples)
{
    return Ceiling(samples, kBlockSide) * kBlockSide;
}

// Both factors are widened before the product, so the offset of a late row in a large plane does
// not overflow int.
std::size_t At(int x, int y, int width)
{
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

ColourPlane EmptyPlane(int width, int height)
{
    ColourPlane plane;
    plane.Width = width;
    plane.Height = height;
    plane.Padded = BlankImage(Padded(width), Padded(height));
    return plane;
}

// Fills the rows below the plane's own from its last row.
void RepeatLastRow(ColourPlane& plane)
{
    GreyImage& padded = plane.Padded;
    // An empty plane has no last row, and Height - 1 would point before the pixels.
    if (plane.Height == 0)
        return;
    const auto width = static_cast<std::size_t>(padded.Width);
    const auto last = padded.Pixels.begin() + static_cast<std::ptrdiff_t>(At(0, plane.Height - 1, padded.Width));
    for (int y = plane.Height; y < padded.Height; ++y)
        std::copy(last, last + static_cast<std::ptrdiff_t>(width),
                  padded.Pixels.begin() + static_cast<std::ptrdiff_t>(At(0, y, padded.Width)));
}

void MakeLuma(const ColourImage& image, ColourPlane& plane)
{
    GreyImage& padded = plane.Padded;
    for (int y = 0; y < plane.Height; ++y) {
        for (int x = 0; x < padded.Width; ++x) {
            // Past the right edge the last column is read again: a picture 10 wide has a padded
            // width of 16, and places 10 to 15 take column 9.
            const std::size_t from = image.IndexOf(std::min(x, image.Width - 1), y);
            padded.Pixels[At(x, y, padded.Width)] =
                GreyOf(image.Pixels[from], image.Pixels[from + 1], image.Pixels[from + 2]);
        }
    }
    RepeatLastRow(plane);
}

// One chroma row of both differences from the picture rows that share it,
// the columns padded at full resolution out to the padded plane's width.
void MakeChromaRow(const ColourImage& image, SharedPixels shared, int row, std::vector<int>& cbSums,
                   std::vector<int>& crSums)
{
    std::fill(cbSums.begin(), cbSums.end(), 0);
    std::fill(crSums.begin(), crSums.end(), 0);
    for (int dy = 0; dy < shared.Down; ++dy) {
        // At 5 rows with 2 sharing, chroma row 2 wants rows 4 and 5, and 5 is held back to 4, so
        // the last row counts twice and the divisor stays the same.
        const int y = std::min(row * shared.Down + dy, image.Height - 1);
        const int columns = static_cast<int>(cbSums.size()) * shared.Across;
        for (int x = 0; x < columns; ++x) {
            const std::size_t from = image.IndexOf(std::min(x, image.Width - 1), y);
            const YCbCr colour = YCbCrOf(image.Pixels[from], image.Pixels[from + 1], image.Pixels[from + 2]);
            const auto sample = static_cast<std::size_t>(x / shared.Across);
            cbSums[sample] += colour.Cb;
            crSums[sample] += colour.Cr;
        }
    }
}

void MakeChroma(const ColourImage& image, SharedPixels shared, ColourPlane& cb, ColourPlane& cr)
{
    const auto width = static_cast<std::size_t>(cb.Padded.Width);
    std::vector<int> cbSums(width);
    std::vector<int> crSums(width);
    const int count = shared.Across * shared.Down;
    for (int y = 0; y < cb.Height; ++y) {
        MakeChromaRow(image, shared, y, cbSums, crSums);
        for (std::size_t x = 0; x < width; ++x) {
            const std::size_t at = At(static_cast<int>(x), y, cb.Padded.Width);
            // Adding half the count rounds halves up: a sum of 201 over 2 pixels gives 202 / 2 =
            // 101, and a count of 1 adds nothing.
            cb.Padded.Pixels[at] = static_cast<std::uint8_t>((cbSums[x] + count / 2) / count);
            cr.Padded.Pixels[at] = static_cast<std::uint8_t>((crSums[x] + count / 2) / count);
        }
    }
    RepeatLastRow(cb);
    RepeatLastRow(cr);
}

} // namespace

std::string_view ChannelName(Channel channel)
{
    switch (channel) {
    case Channel::Cb:
        return "Cb";
    case Channel::Cr:
        return "Cr";
    case Channel::Y:
        break;
    }
    return "Y";
}

ColourPlanes MakePlanes(const ColourImage& image, ChromaSampling sampling)
{
    CheckImage(image);
    const SharedPixels shared = SharedBy(sampling);
    ColourPlanes planes;
    planes.Sampling = sampling;
    planes.Planes[0] = EmptyPlane(image.Width, image.Height);
    const int chromaWidth = Ceiling(image.Width, shared.Across);
    const int chromaHeight = Ceiling(image.Height, shared.Down);
    planes.Planes[1] = EmptyPlane(chromaWidth, chromaHeight);
    planes.Planes[2] = EmptyPlane(chromaWidth, chromaHeight);
    MakeLuma(image, planes.Planes[0]);
    MakeChroma(image, shared, planes.Planes[1], planes.Planes[2]);
    return planes;
}

int PlaneBlocksAcross(const ColourPlane& plane)
{
    return plane.Padded.Width / kBlockSide;
}

int PlaneBlocksDown(const ColourPlane& plane)
{
    return plane.Padded.Height / kBlockSide;
}

int McusAcross(const ColourPlanes& planes)
{
    // A chroma plane has one block in an MCU, so its block count is the MCU count, even where Y's
    // blocks end partway through the last MCU.
    return PlaneBlocksAcross(planes.Planes[1]);
}

int McusDown(const ColourPlanes& planes)
{
    return PlaneBlocksDown(planes.Planes[1]);
}

SharedPixels BlocksInMcu(const ColourPlanes& planes, Channel channel)
{
    return channel == Channel::Y ? SharedBy(planes.Sampling) : SharedPixels{};
}

// The width must not exceed Y's padded width and the rows must lie within the planes; out needs
// room for 3 * width * count bytes.
void PlanesToColourRows(const ColourPlanes& planes, int width, int first, int count, std::uint8_t* out)
{
    const SharedPixels shared = SharedBy(planes.Sampling);
    const GreyImage& y = planes.Planes[0].Padded;
    const GreyImage& cb = planes.Planes[1].Padded;
    const GreyImage& cr = planes.Planes[2].Padded;
    // One chroma row's offsets serve the rows of pixels that share it.
    std::vector<ColourOffsets> offsets(static_cast<std::size_t>(cb.Width));
    // No chroma row has the number -1, so the first row works out its offsets even when the band
    // starts midway through a shared pair: first = 3 with 2 sharing fills them from chroma row 1.
    int offsetsRow = -1;
    for (int row = first; row < first + count; ++row) {
        if (row / shared.Down != offsetsRow) {
            offsetsRow = row / shared.Down;
            for (int col = 0; col < cb.Width; ++col) {
                const std::size_t chroma = At(col, offsetsRow, cb.Width);
                offsets[static_cast<std::size_t>(col)] = OffsetsOf(cb.Pixels[chroma], cr.Pixels[chroma]);
            }
        }
        const std::uint8_t* luma = y.Pixels.data() + At(0, row, y.Width);
        std::uint8_t* to = out + 3 * static_cast<std::size_t>(row - first) * static_cast<std::size_t>(width);
        for (int col = 0; col < width; ++col, to += 3) {
            const ColourOffsets& offset = offsets[static_cast<std::size_t>(col / shared.Across)];
            to[0] = WithOffset(luma[col], offset.R);
            to[1] = WithOffset(luma[col], offset.G);
            to[2] = WithOffset(luma[col], offset.B);
        }
    }
}

ColourImage PlanesToColour(const ColourPlanes& planes, int width, int height)
{
    ColourImage image = BlankColourImage(width, height);
    PlanesToColourRows(planes, image.Width, 0, image.Height, image.Pixels.data());
    return image;
}

} // namespace block
