/*
 * Rounds each value to a level, fills one square with it from left to right, then draws the black
 * frame last, over the strip's outermost pixels.
 */
#include "plot/grey_strip.h"

#include "plot/pixel.h"

#include <algorithm>
#include <cstddef>

namespace plot {

using drawing::BrushStyle;
using drawing::Canvas;
using drawing::GreyOfLevel;
using drawing::PenStyle;

namespace {

constexpr double kWhite = 255.0;

} // namespace

int GreyLevel(double value)
{
    if (!(value > 0.0)) // NaN as well
        return 0;
    if (value >= kWhite)
        return static_cast<int>(kWhite);
    // Only values between 0 and 255 get here, so adding a half and truncating rounds to nearest:
    // 99.5 gives 100.
    return static_cast<int>(value + 0.5);
}

void DrawGreyStrip(Canvas& canvas, int width, int height, const dct::SampleBlock& values)
{
    const double side = std::max(0.0, std::min(static_cast<double>(height), width / static_cast<double>(dct::kBlockLength)));
    const int bottom = TruncateToPixel(side);

    canvas.SetBrushStyle(BrushStyle::Solid);
    for (int i = 0; i < dct::kBlockLength; ++i) {
        canvas.SetBrushColor(GreyOfLevel(GreyLevel(values[static_cast<std::size_t>(i)])));
        // Both edges come from the real side, so neighbours share one and rounding never adds up:
        // a side of 12.5 gives 0 to 12, then 12 to 25.
        canvas.FillRect(TruncateToPixel(i * side), 0, TruncateToPixel((i + 1) * side), bottom);
    }

    const int right = TruncateToPixel(dct::kBlockLength * side) - 1;
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenColor(canvas.Black());
    canvas.MoveTo(0, 0);
    canvas.LineTo(right, 0);
    canvas.LineTo(right, bottom - 1);
    canvas.LineTo(0, bottom - 1);
    canvas.LineTo(0, 0);
}

} // namespace plot
