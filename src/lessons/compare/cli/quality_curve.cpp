#include "lessons/compare/cli/quality_curve.h"

#include "block/colour_bands.h"
#include "block/colour_planes.h"
#include "block/image_pass.h"
#include "block/quality_sweep.h"
#include "block/quality_sweep_colour.h"
#include "dct/jpeg_quality.h"
#include "jpeg/jpeg_colour_bands.h"
#include "jpeg/jpeg_levels.h"

#include <algorithm>

namespace lessons::compare {

std::uint64_t ComparedPicture::Pixels() const
{
    const int width = InColour() ? colour->Width : grey->Width;
    const int height = InColour() ? colour->Height : grey->Height;
    return static_cast<std::uint64_t>(std::max(width, 0)) * static_cast<std::uint64_t>(std::max(height, 0));
}

namespace {

// MCU rows a band of the colour pass: a few hundred kilobytes of a large
// picture's levels at a time.
constexpr int kBandMcuRows = 8;

// The sweep's figures as the curve's rows, the file's bytes from its scan's.
std::vector<QualityFigures> CurveOf(const std::vector<block::SweptFigures>& swept, std::uint64_t pixels,
                                    std::uint64_t (*fileBytes)(std::uint64_t scanBytes))
{
    std::vector<QualityFigures> curve;
    for (std::size_t i = 0; i < swept.size(); ++i)
        curve.push_back({kLowestQuality + static_cast<int>(i), fileBytes(swept[i].ScanBytes), pixels, swept[i].Psnr});
    return curve;
}

block::SweepControl SweepControlOf(const CurveControl& control)
{
    block::SweepControl sweep;
    sweep.Cancel = control.cancel;
    sweep.Sharing.Threads = control.threads;
    if (control.progress)
        sweep.Progress = [progress = control.progress](int done, int total) {
            progress(done, total);
            return true;
        };
    return sweep;
}

} // namespace

std::optional<ColourQuality> ColourQualityAt(const ComparedPicture& picture, const block::ColourPlanes& planes,
                                             int quality, const std::atomic<bool>* cancel)
{
    const block::ColourTables tables = block::ScaledColourTables(quality);
    block::ImagePassControl control;
    control.KeepLevels = true;
    control.Cancel = cancel;
    // The file is written as the bands come and each band's rows go into
    // the rebuilt picture, so no levels or planes of the whole are held.
    const block::ColourImage& original = *picture.colour;
    block::ColourBandPass pass(original, planes, tables, control, kBandMcuRows);
    block::ColourImage rebuilt = block::BlankColourImage(original.Width, original.Height);
    const auto keep = [&rebuilt](const block::ColourBand& band) {
        std::copy(band.Rebuilt.Pixels.begin(), band.Rebuilt.Pixels.end(),
                  rebuilt.Pixels.begin() + static_cast<std::ptrdiff_t>(rebuilt.IndexOf(0, band.Top)));
    };
    const std::optional<jpeg::JpegBytes> file =
        jpeg::EncodeColourBands(pass, *picture.sampling, original.Width, original.Height, tables, keep);
    if (!file || pass.Cancelled())
        return std::nullopt;
    return ColourQuality{{quality, file->size(), picture.Pixels(), pass.Figures().Psnr}, std::move(rebuilt)};
}

QualityFigures FiguresAt(const ComparedPicture& picture, int quality)
{
    if (picture.InColour())
        return ColourQualityAt(picture, block::MakePlanes(*picture.colour, *picture.sampling), quality)->figures;
    const block::StepTable steps = dct::ScaledLuminanceTable(quality);
    block::ImagePassControl control;
    control.KeepLevels = true;
    const block::ImageResult result = *block::CompressImage(*picture.grey, steps, control);
    const jpeg::JpegBytes file = jpeg::EncodeLevels(result.Levels, picture.grey->Width, picture.grey->Height, steps);
    return QualityFigures{quality, file.size(), picture.Pixels(), result.Psnr};
}

std::optional<std::vector<QualityFigures>> QualityCurve(const ComparedPicture& picture, const CurveControl& control)
{
    // Every block is transformed once and coded at each quality, so the
    // qualities share the transform and keep no picture or levels of their
    // own; the scan's bytes give the file's size as libjpeg would write it.
    const block::SweepControl sweep = SweepControlOf(control);
    if (picture.InColour()) {
        std::vector<block::ColourTables> tables;
        for (int quality = kLowestQuality; quality <= kHighestQuality; ++quality)
            tables.push_back(block::ScaledColourTables(quality));
        const block::ColourPlanes planes = block::MakePlanes(*picture.colour, *picture.sampling);
        const std::optional<std::vector<block::SweptFigures>> swept =
            block::SweepColourTables(*picture.colour, planes, tables, sweep);
        if (!swept)
            return std::nullopt;
        return CurveOf(*swept, picture.Pixels(), jpeg::ColourLevelFileBytes);
    }
    std::vector<block::StepTable> tables;
    for (int quality = kLowestQuality; quality <= kHighestQuality; ++quality)
        tables.push_back(dct::ScaledLuminanceTable(quality));
    const std::optional<std::vector<block::SweptFigures>> swept = block::SweepTables(*picture.grey, tables, sweep);
    if (!swept)
        return std::nullopt;
    return CurveOf(*swept, picture.Pixels(), jpeg::GreyLevelFileBytes);
}

} // namespace lessons::compare
