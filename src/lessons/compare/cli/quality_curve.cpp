#include "lessons/compare/cli/quality_curve.h"

#include "block/image_pass.h"
#include "block/quality_sweep.h"
#include "dct/jpeg_quality.h"
#include "jpeg/jpeg_levels.h"

#include <algorithm>

namespace lessons::compare {

std::uint64_t ComparedPicture::Pixels() const
{
    return static_cast<std::uint64_t>(std::max(grey->Width, 0)) * static_cast<std::uint64_t>(std::max(grey->Height, 0));
}

QualityFigures FiguresAt(const ComparedPicture& picture, int quality)
{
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
    std::vector<block::StepTable> tables;
    for (int quality = kLowestQuality; quality <= kHighestQuality; ++quality)
        tables.push_back(dct::ScaledLuminanceTable(quality));
    block::SweepControl sweep;
    sweep.Cancel = control.cancel;
    sweep.Sharing.Threads = control.threads;
    if (control.progress)
        sweep.Progress = [&control](int done, int total) {
            control.progress(done, total);
            return true;
        };
    const std::optional<std::vector<block::SweptFigures>> swept = block::SweepTables(*picture.grey, tables, sweep);
    if (!swept)
        return std::nullopt;
    std::vector<QualityFigures> curve;
    for (std::size_t i = 0; i < swept->size(); ++i)
        curve.push_back({kLowestQuality + static_cast<int>(i), jpeg::GreyLevelFileBytes((*swept)[i].ScanBytes),
                         picture.Pixels(), (*swept)[i].Psnr});
    return curve;
}

} // namespace lessons::compare
