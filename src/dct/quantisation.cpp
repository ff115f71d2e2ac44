#include "dct/quantisation.h"

#include "dct/jpeg_quality.h"

#include <cmath>
#include <cstddef>

namespace {

// The factor between the row's coefficients and those of a block of eight
// equal rows: eight rows summed, over the weight 1/sqrt(8) of vertical
// frequency 0.
double BlockFactor()
{
    return std::sqrt(8.0);
}

// Halves away from zero. std::round turns -0.3 into -0, which would print as
// "-0"; a level of nothing has no sign.
double LevelOf(double quotient)
{
    const double level = std::round(quotient);
    return level == 0.0 ? 0.0 : level;
}

} // namespace

QuantisedRow QuantiseRow(const CoefficientBlock& coefficients, QualityQuantisation quality)
{
    const auto table = ScaledLuminanceTable(quality.quality);
    const double factor = BlockFactor();
    QuantisedRow row;
    row.coefficients = coefficients;
    for (std::size_t k = 0; k < row.steps.size(); ++k) {
        // The table's first row is horizontal frequencies 0 to 7 at vertical 0.
        const double step = table[k];
        row.steps[k] = step;
        row.levels[k] = LevelOf(factor * coefficients[k] / step);
        row.dequantised[k] = row.levels[k] * step / factor;
    }
    return row;
}

QuantisedRow QuantiseRow(const CoefficientBlock& coefficients, StepQuantisation step)
{
    QuantisedRow row;
    row.coefficients = coefficients;
    row.steps.fill(step.step);
    for (std::size_t k = 0; k < row.steps.size(); ++k) {
        row.levels[k] = LevelOf(coefficients[k] / step.step);
        row.dequantised[k] = row.levels[k] * step.step;
    }
    return row;
}

std::optional<QuantisedRow> QuantiseRow(const CoefficientBlock& coefficients, const Quantisation& quantisation)
{
    if (const auto* quality = std::get_if<QualityQuantisation>(&quantisation))
        return QuantiseRow(coefficients, *quality);
    if (const auto* step = std::get_if<StepQuantisation>(&quantisation))
        return QuantiseRow(coefficients, *step);
    return std::nullopt;
}

DctModel WithDequantised(const DctModel& model, const QuantisedRow& row)
{
    DctModel quantised = model;
    quantised.Coefficients = row.dequantised;
    return quantised;
}

DctModel QuantisedModel(const DctModel& model, const Quantisation& quantisation)
{
    const auto row = QuantiseRow(model.Coefficients, quantisation);
    return row ? WithDequantised(model, *row) : model;
}
