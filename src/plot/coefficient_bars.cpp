#include "plot/coefficient_bars.h"

#include "dct/dct.h"
#include "plot/pixel.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

constexpr double kMargin = 8.0;
constexpr double kBarShareOfSlot = 0.6;

double LargestMagnitude(const CoefficientBlock& coefficients)
{
    double largest = 0.0;
    for (const double coefficient : coefficients)
        largest = std::max(largest, std::abs(coefficient));
    return largest;
}

} // namespace

void DrawCoefficientBars(Canvas& canvas, int width, int height, const DctModel& model)
{
    const double slot = (width - 2.0 * kMargin) / kBlockLength;
    const double inset = slot * (1.0 - kBarShareOfSlot) / 2.0;
    const double zero = height / 2.0;
    const double largest = LargestMagnitude(model.Coefficients);
    const double scale = largest > 0.0 ? (zero - kMargin) / largest : 0.0;
    const int zeroRow = TruncateToPixel(zero);

    canvas.SetBrushStyle(BrushStyle::Solid);
    for (int k = 0; k < kBlockLength; ++k) {
        canvas.SetBrushColor(k < model.CoefficientCount ? Color::Black : Color::Grey);
        const double left = kMargin + k * slot;
        const int end = TruncateToPixel(zero - model.Coefficients[static_cast<std::size_t>(k)] * scale);
        canvas.FillRect(TruncateToPixel(left + inset), std::min(zeroRow, end), TruncateToPixel(left + slot - inset),
                        std::max(zeroRow, end));
    }

    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenColor(Color::Black);
    canvas.MoveTo(TruncateToPixel(kMargin), zeroRow);
    canvas.LineTo(TruncateToPixel(width - kMargin), zeroRow);
}
