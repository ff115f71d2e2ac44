// The colour pass a band of MCU rows at a time: each band's planes through
// the grey pass, its rows of the rebuilt picture and, when asked for, its
// levels, handed over before the next band is worked out, and the figures
// added up as the bands go. A window or a file writer that takes each band
// as it comes never holds the rebuilt picture or the levels of the whole.
#pragma once

#include "block/colour_image.h"
#include "block/colour_planes.h"
#include "block/colour_tables.h"
#include "block/image_pass.h"

#include <array>
#include <cstdint>
#include <vector>

namespace block {

struct ColourResult {
    ColourImage Rebuilt;       // the original size
    ColourPlanes RebuiltPlanes; // every plane as a decoder rebuilds it
    double Psnr = 0.0;         // dB over R, G and B together; +infinity when nothing differs
    double PsnrY = 0.0;        // dB of the Y plane alone
    std::int64_t NonZeroLevels = 0; // over every plane's own blocks
    // The scan's bits of each component, in the order of kChannels, the
    // blocks that only fill out an MCU counted with Y; before the last byte
    // is padded.
    std::array<std::int64_t, 3> Bits{};
    // Each plane's blocks, when the pass was asked to keep them.
    std::array<ImageLevels, 3> Levels;

    std::int64_t ScanBits() const { return Bits[0] + Bits[1] + Bits[2]; }
};

// Throws std::invalid_argument unless the planes are those MakePlanes makes
// of a picture of image's size.
void CheckColourPlanes(const ColourImage& image, const ColourPlanes& planes);

// One band: MCU rows FirstMcuRow to FirstMcuRow + McuRows - 1.
struct ColourBand {
    int FirstMcuRow = 0;
    int McuRows = 0;
    // The picture's rows from Top, rebuilt, all its width.
    int Top = 0;
    ColourImage Rebuilt;
    // Each plane's rebuilt band as a decoder makes it: the band's own
    // samples (Width x Height) and its padding, from block row FirstBlockRow.
    ColourPlanes RebuiltPlanes;
    std::array<int, 3> FirstBlockRow{};
    // Each plane's block rows of the band, when the pass keeps levels.
    std::array<ImageLevels, 3> Levels;
};

class ColourBandPass {
public:
    // The pass of image and its planes (MakePlanes) at the tables, with
    // control's sharing, progress (over the block rows of all three planes)
    // and cancel; KeepLevels keeps each band's levels, KeepRebuilt is
    // ignored. Throws std::invalid_argument as CompressColour does.
    ColourBandPass(const ColourImage& image, const ColourPlanes& planes, const ColourTables& tables,
                   const ImagePassControl& control, int bandMcuRows);

    // Works out the next band; false once the last is done or the pass was
    // cancelled, with Band() then the last band done.
    bool Next();
    const ColourBand& Band() const { return band_; }
    // The last band done, for the caller to keep.
    ColourBand TakeBand();
    bool Cancelled() const { return cancelled_; }
    int McuRows() const;

    // Once every band is done: the figures of the whole picture, with no
    // rebuilt planes or levels, and a rebuilt picture of its size without
    // pixels.
    ColourResult Figures() const;

private:
    bool PassPlane(Channel channel, int firstRow, int rows);

    const ColourImage& image_;
    const ColourPlanes& planes_;
    ColourTables tables_;
    ImagePassControl control_;
    int bandMcuRows_;
    int nextMcuRow_ = 0;
    bool cancelled_ = false;
    ColourBand band_;
    int rowsDone_ = 0;
    int rowsInAll_ = 0;
    // What the figures add up to, band by band.
    std::uint64_t squares_ = 0;
    std::uint64_t squaresY_ = 0;
    std::int64_t nonZero_ = 0;
    std::array<std::int64_t, 3> bits_{};
    std::array<int, 3> lastDc_{};
    // Y's DC levels, when its MCUs hold two rows of blocks, whose DC
    // differences the scan then counts in another order than the plane's.
    std::vector<int> dcY_;
};

} // namespace block
