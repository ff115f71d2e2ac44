/*
 * Draws three bands of bars one above the other, each about its own zero line. BandsOf gathers the
 * values and whether each is kept, and LargestMagnitude finds the one value that sets the scale
 * for all three. Within a band the bars come first, then the zero line over them, then the name.
 * Positions stay real numbers until they are passed to the canvas, so rounding does not add up
 * from slot to slot.
 */
#include "plot/transform_bars.h"

#include "dct/dft_rebuild.h"
#include "plot/legend_swatch.h"
#include "plot/pixel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace plot {

using drawing::BrushStyle;
using drawing::Canvas;
using drawing::PenStyle;

namespace {

constexpr double kTextRight = 56.0; // room for a short name such as "DFT im"
constexpr double kBarsLeft = kTextRight + 8.0;
constexpr double kRightMargin = 8.0;
constexpr double kBandPadding = 3.0;
constexpr double kBarShareOfSlot = 0.6;

struct Band {
    std::array<double, dct::kBlockLength> values;
    std::array<bool, dct::kBlockLength> kept;
};

std::array<Band, kTransformBands> BandsOf(const dct::CoefficientBlock& coefficients, const dct::DftBlock& transform, int count)
{
    std::array<Band, kTransformBands> bands{{{coefficients, {}}, {{}, {}}, {{}, {}}}};
    for (int k = 0; k < dct::kBlockLength; ++k) {
        const auto entry = static_cast<std::size_t>(k);
        bands[0].kept[entry] = k < count;
        bands[1].values[entry] = transform[entry].real();
        bands[2].values[entry] = transform[entry].imag();
        // A frequency's real and imaginary parts are kept or left out together.
        bands[1].kept[entry] = bands[2].kept[entry] = dct::DftKeepsFrequency(count, k);
    }
    return bands;
}

double LargestMagnitude(const std::array<Band, kTransformBands>& bands)
{
    double largest = 0.0;
    for (const Band& band : bands)
        for (const double value : band.values)
            largest = std::max(largest, std::abs(value));
    return largest;
}

} // namespace

void DrawTransformBars(Canvas& canvas, int width, int height, const dct::CoefficientBlock& coefficients,
                       const dct::DftBlock& transform, int count, const TransformBandNames& names)
{
    const std::array<Band, kTransformBands> bands = BandsOf(coefficients, transform, count);
    const double bandHeight = height / static_cast<double>(kTransformBands);
    const double largest = LargestMagnitude(bands);
    // The largest bar ends kBandPadding short of its band's edge: a height of 300 gives bands of
    // 100 and a longest bar of 50 - 3 = 47. When every value is zero the scale is 0, which avoids
    // a division by zero and leaves the bars flat.
    const double scale = largest > 0.0 ? (bandHeight / 2.0 - kBandPadding) / largest : 0.0;
    const double slot = (width - kRightMargin - kBarsLeft) / dct::kBlockLength;
    // The free share of a slot is split between its two sides: a width of 232 gives slots of (232
    // - 8 - 64) / 8 = 20, each with a bar of 12 and 4 free on either side.
    const double inset = slot * (1.0 - kBarShareOfSlot) / 2.0;

    canvas.SetBrushStyle(BrushStyle::Solid);
    for (std::size_t b = 0; b < bands.size(); ++b) {
        const Band& band = bands[b];
        const double zero = (static_cast<double>(b) + 0.5) * bandHeight;
        const int zeroRow = TruncateToPixel(zero);
        for (std::size_t k = 0; k < band.values.size(); ++k) {
            canvas.SetBrushColor(InkOf(canvas, band.kept[k] ? kKeptBar.ink : kLeftOutBar.ink));
            const double left = kBarsLeft + static_cast<double>(k) * slot;
            // Rows grow downwards, so a positive value ends above the zero row and a negative one
            // below it; min and max then put the upper row first.
            const int end = TruncateToPixel(zero - band.values[k] * scale);
            canvas.FillRect(TruncateToPixel(left + inset), std::min(zeroRow, end),
                            TruncateToPixel(left + slot - inset), std::max(zeroRow, end));
        }
        canvas.SetPenStyle(PenStyle::Solid);
        canvas.SetPenColor(canvas.Black());
        canvas.MoveTo(TruncateToPixel(kBarsLeft), zeroRow);
        canvas.LineTo(TruncateToPixel(width - kRightMargin), zeroRow);
        canvas.RightAlignedText(TruncateToPixel(kTextRight), zeroRow, names[b]);
    }
}

} // namespace plot
