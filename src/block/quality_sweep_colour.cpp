#include "block/quality_sweep_colour.h"

#include "block/block_grid.h"
#include "block/colour_bands.h"
#include "block/colour_conversion.h"
#include "block/quantise.h"
#include "block/scan_bytes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace block {

namespace {

// A component's tables as the coder and the scan read them.
struct ComponentCoding {
    const CoderSteps* Steps = nullptr;
    const ScanCodes* Codes = nullptr;
};

// What a band keeps of each plane while it is coded at one pair: the rebuilt
// samples of its rows of blocks, the plane's padded width across.
struct PlaneBand {
    int Width = 0;
    std::vector<std::uint8_t> Samples;

    void Put(int col, int rowInBand, const PixelBlock& block)
    {
        for (int y = 0; y < kBlockSide; ++y)
            std::copy_n(block.begin() + y * kBlockSide, kBlockSide,
                        Samples.begin() + static_cast<std::ptrdiff_t>((rowInBand * kBlockSide + y) * Width + col * kBlockSide));
    }
    const std::uint8_t* Row(int y) const { return Samples.data() + static_cast<std::ptrdiff_t>(y) * Width; }
};

// OffsetsOf for every pair of chroma values, looked up rather than worked
// out at every sample of every pair of tables: R's and B's follow from one
// value each, G's from both.
class OffsetTable {
public:
    OffsetTable() : green_(256 * 256)
    {
        for (int cb = 0; cb < 256; ++cb)
            for (int cr = 0; cr < 256; ++cr) {
                const ColourOffsets offsets = OffsetsOf(static_cast<std::uint8_t>(cb), static_cast<std::uint8_t>(cr));
                green_[static_cast<std::size_t>(cb * 256 + cr)] = static_cast<std::int16_t>(offsets.G);
                red_[static_cast<std::size_t>(cr)] = static_cast<std::int16_t>(offsets.R);
                blue_[static_cast<std::size_t>(cb)] = static_cast<std::int16_t>(offsets.B);
            }
    }

    ColourOffsets Of(std::uint8_t cb, std::uint8_t cr) const
    {
        return {red_[cr], green_[static_cast<std::size_t>(cb * 256 + cr)], blue_[cb]};
    }

private:
    std::array<std::int16_t, 256> red_{};
    std::array<std::int16_t, 256> blue_{};
    std::vector<std::int16_t> green_;
};

// A block transformed once for every pair.
struct TransformedBlock {
    PixelBlock Pixels{};
    BlockCoefficients Coefficients{};
};

class BandSweep {
public:
    BandSweep(const ColourImage& image, const ColourPlanes& planes, const std::vector<ColourTables>& tables,
              SplitCoder coder)
        : image_(image), planes_(planes), tables_(tables), coder_(coder), inMcu_(SharedBy(planes.Sampling))
    {
        for (const ColourTables& pair : tables) {
            CheckSteps(pair.Luminance);
            CheckSteps(pair.Chrominance);
            luminance_.push_back(CoderStepsOf(pair.Luminance));
            chrominance_.push_back(CoderStepsOf(pair.Chrominance));
        }
    }

    int Bands() const { return McusDown(planes_); }

    // The band of MCU row mcuRow at every pair, its scan a stretch of the
    // whole scan: each component's first DC is coded against the last one
    // of that component before the band.
    void Run(int mcuRow, std::vector<StretchAtTable>& out) const
    {
        std::array<std::vector<TransformedBlock>, 3> blocks;
        std::array<PlaneBand, 3> bands;
        for (const Channel channel : kChannels) {
            const std::size_t c = ChannelIndex(channel);
            const ColourPlane& plane = planes_.Of(channel);
            const int down = RowsInMcu(channel);
            const int firstRow = mcuRow * down;
            bands[c].Width = plane.Padded.Width;
            bands[c].Samples.assign(static_cast<std::size_t>(plane.Padded.Width * down * kBlockSide), 0);
            for (int row = firstRow; row < std::min(firstRow + down, PlaneBlocksDown(plane)); ++row)
                for (int col = 0; col < PlaneBlocksAcross(plane); ++col) {
                    TransformedBlock& block = blocks[c].emplace_back();
                    block.Pixels = SoundBlockAt(plane.Padded, col, row);
                    coder_.Transform(block.Pixels, block.Coefficients);
                }
        }
        // The block each component coded last before the band: the last of
        // its plane's row above, since every MCU row before the last holds
        // whole rows of every plane's blocks.
        std::array<TransformedBlock, 3> above;
        if (mcuRow > 0)
            for (const Channel channel : kChannels) {
                const ColourPlane& plane = planes_.Of(channel);
                TransformedBlock& block = above[ChannelIndex(channel)];
                block.Pixels = SoundBlockAt(plane.Padded, PlaneBlocksAcross(plane) - 1, mcuRow * RowsInMcu(channel) - 1);
                coder_.Transform(block.Pixels, block.Coefficients);
            }
        const OriginalBand original = OriginalOf(mcuRow);
        std::array<std::vector<std::int16_t>, 3> offsets;
        CodedBlock coded;
        for (std::size_t t = 0; t < tables_.size(); ++t) {
            std::array<int, 3> previousDc{};
            if (mcuRow > 0)
                for (const Channel channel : kChannels) {
                    const std::size_t c = ChannelIndex(channel);
                    coder_.CodeFrom(above[c].Pixels, above[c].Coefficients, *CodingOf(channel, t).Steps, coded);
                    previousDc[c] = coded.Levels[0];
                }
            ScanStretchWriter writer;
            for (int mcuCol = 0; mcuCol < McusAcross(planes_); ++mcuCol)
                for (const Channel channel : kChannels) {
                    const std::size_t c = ChannelIndex(channel);
                    const ComponentCoding coding = CodingOf(channel, t);
                    const int across = channel == Channel::Y ? inMcu_.Across : 1;
                    const int down = RowsInMcu(channel);
                    const int blocksAcross = PlaneBlocksAcross(planes_.Of(channel));
                    for (int y = 0; y < down; ++y)
                        for (int x = 0; x < across; ++x) {
                            const int col = mcuCol * across + x;
                            const auto index = static_cast<std::size_t>(y) * static_cast<std::size_t>(blocksAcross) +
                                               static_cast<std::size_t>(col);
                            if (col >= blocksAcross || index >= blocks[c].size()) {
                                // A block that only fills out the MCU: its DC
                                // repeats the one before, every AC level 0.
                                LevelGrid filler{};
                                filler[0] = previousDc[c];
                                writer.PutBlock(filler, 0, previousDc[c], *coding.Codes);
                                continue;
                            }
                            const TransformedBlock& block = blocks[c][index];
                            coder_.CodeFrom(block.Pixels, block.Coefficients, *coding.Steps, coded);
                            writer.PutBlock(coded.Levels, coded.NonZeroPositions, previousDc[c], *coding.Codes);
                            previousDc[c] = coded.Levels[0];
                            bands[c].Put(col, y, coded.Rebuilt);
                        }
                }
            out[t] = {SquaredErrorsOf(original, bands, offsets), writer.Finish()};
        }
    }

private:
    int RowsInMcu(Channel channel) const { return channel == Channel::Y ? inMcu_.Down : 1; }

    ComponentCoding CodingOf(Channel channel, std::size_t t) const
    {
        if (channel == Channel::Y)
            return {&luminance_[t], &LuminanceScanCodes()};
        return {&chrominance_[t], &ChrominanceScanCodes()};
    }

    // The band's rows of the picture, each of R, G and B a row of its own,
    // once for every pair of tables.
    struct OriginalBand {
        int FirstRow = 0;
        int Rows = 0;
        std::array<std::vector<std::uint8_t>, 3> Values;
    };

    OriginalBand OriginalOf(int mcuRow) const
    {
        OriginalBand band;
        band.FirstRow = mcuRow * inMcu_.Down * kBlockSide;
        band.Rows = std::min(inMcu_.Down * kBlockSide, image_.Height - band.FirstRow);
        const auto count = static_cast<std::size_t>(band.Rows) * static_cast<std::size_t>(image_.Width);
        for (std::vector<std::uint8_t>& values : band.Values)
            values.resize(count);
        const std::uint8_t* from = image_.Pixels.data() + image_.IndexOf(0, band.FirstRow);
        for (std::size_t i = 0; i < count; ++i, from += 3) {
            band.Values[0][i] = from[0];
            band.Values[1][i] = from[1];
            band.Values[2][i] = from[2];
        }
        return band;
    }

    // The band's pixels as a decoder shows them, less the picture's, squared
    // and summed over R, G and B, as PlanesToColour rebuilds them: each
    // chroma row's offsets spread over the pixels that share them, then one
    // run along each row, which the compiler makes wide.
    std::uint64_t SquaredErrorsOf(const OriginalBand& original, const std::array<PlaneBand, 3>& bands,
                                  std::array<std::vector<std::int16_t>, 3>& offsets) const
    {
        const auto width = static_cast<std::size_t>(image_.Width);
        for (std::vector<std::int16_t>& spread : offsets)
            spread.resize(width);
        std::uint64_t squares = 0;
        for (int y = 0; y < original.Rows; ++y) {
            if (y % inMcu_.Down == 0) {
                const std::uint8_t* cb = bands[1].Row(y / inMcu_.Down);
                const std::uint8_t* cr = bands[2].Row(y / inMcu_.Down);
                const auto across = static_cast<std::size_t>(inMcu_.Across);
                for (std::size_t x = 0, col = 0; x < width; ++col) {
                    const ColourOffsets offset = offsetTable_.Of(cb[col], cr[col]);
                    for (const std::size_t end = std::min(width, x + across); x < end; ++x) {
                        offsets[0][x] = static_cast<std::int16_t>(offset.R);
                        offsets[1][x] = static_cast<std::int16_t>(offset.G);
                        offsets[2][x] = static_cast<std::int16_t>(offset.B);
                    }
                }
            }
            const std::uint8_t* luma = bands[0].Row(y);
            const std::size_t row = static_cast<std::size_t>(y) * width;
            for (std::size_t c = 0; c < 3; ++c)
                squares += RowSquares(luma, offsets[c].data(), original.Values[c].data() + row, width);
        }
        return squares;
    }

    // The squared differences of one channel along a row. A run of up to
    // 2^15 pixels sums in 32 bits (at most 65025 each).
    static std::uint64_t RowSquares(const std::uint8_t* luma, const std::int16_t* offsets, const std::uint8_t* original,
                                    std::size_t width)
    {
        std::uint64_t squares = 0;
        for (std::size_t start = 0; start < width; start += 1U << 15) {
            const std::size_t end = std::min(width, start + (1U << 15));
            std::uint32_t run = 0;
            for (std::size_t x = start; x < end; ++x) {
                const int value = std::clamp(luma[x] + offsets[x], 0, 255);
                const int difference = value - original[x];
                run += static_cast<std::uint32_t>(difference * difference);
            }
            squares += run;
        }
        return squares;
    }

    const ColourImage& image_;
    const ColourPlanes& planes_;
    const std::vector<ColourTables>& tables_;
    SplitCoder coder_;
    SharedPixels inMcu_;
    OffsetTable offsetTable_;
    std::vector<CoderSteps> luminance_;
    std::vector<CoderSteps> chrominance_;
};

} // namespace

std::optional<std::vector<SweptFigures>> SweepColourTables(const ColourImage& image, const ColourPlanes& planes,
                                                           const std::vector<ColourTables>& tables,
                                                           const SweepControl& control)
{
    CheckImage(image);
    CheckColourPlanes(image, planes);
    const BandSweep sweep(image, planes, tables, SplitCoderFor(control.Sharing.Widest));
    return SweepStretches(sweep.Bands(), tables.size(), image.Pixels.size(), control,
                          [&sweep](int band, std::vector<StretchAtTable>& out) { sweep.Run(band, out); });
}

} // namespace block
