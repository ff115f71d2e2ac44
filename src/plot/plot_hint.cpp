#include "plot/plot_hint.h"

#include "dct/dct.h"
#include "dct/number_text.h"
#include "plot/sample_drag.h"

#include <cmath>

namespace plot {

namespace {

constexpr double kTenths = 10.0;
constexpr double kLastTenth = (dct::kBlockLength - 1) * kTenths;
constexpr int kPositionDecimals = 1;
constexpr int kRebuiltDecimals = 4;

} // namespace

PlotHint PlotHintAt(const PlotGeometry& plot, const DctModel& model, int x, int y)
{
    PlotHint hint;
    if (const auto dot = SampleDotAt(plot, model.Samples, x, y)) {
        hint.kind = PlotHint::Kind::Sample;
        hint.sampleNumber = *dot + 1;
        hint.value = dct::SampleToText(model.Samples[static_cast<std::size_t>(*dot)]);
        return hint;
    }
    if (!plot.HasPositionAxis())
        return hint;
    // The middle of the pixel's column stands for it.
    const double tenth = std::round(plot.PositionAt(x + 0.5) * kTenths);
    if (!(tenth >= 0.0 && tenth <= kLastTenth))
        return hint;
    // Adding zero turns the -0 of a pointer just left of position 0 into 0.
    const double position = tenth / kTenths + 0.0;
    hint.kind = PlotHint::Kind::Rebuilt;
    hint.position = dct::FormatFixed(position, kPositionDecimals);
    hint.value = dct::FormatFixed(EvaluateIDCT(model, position), kRebuiltDecimals);
    return hint;
}

} // namespace plot
