/*
 * Fits the value scale to the row's own entries, puts up the two edge lines, then walks the
 * entries once from left to right. The canvas's current point carries the path from one entry to
 * the next, while pen and brush are set anew for each entry.
 */
#include "plot/extension_plot.h"

#include "plot/pixel.h"
#include "plot/value_scale.h"

#include <cstddef>

namespace plot {

using drawing::BrushStyle;
using drawing::Canvas;
using drawing::Colour;
using drawing::PenStyle;

namespace {

constexpr double kMargin = 8.0;
constexpr double kDotRadius = 2.0;

bool InTheRow(std::size_t entry)
{
    // Entry 0 stands at position kExtensionStart, so adding it turns an index into a position.
    const int position = static_cast<int>(entry) + dct::kExtensionStart;
    return position >= 0 && position < dct::kBlockLength;
}

} // namespace

void DrawExtension(Canvas& canvas, int width, int height, const dct::ExtendedRow& row)
{
    ValueRange range;
    range.IncludeAll(row);
    const ValueRows rows(range, kMargin, height - kMargin);
    // Each entry sits in the middle of its slot, so an edge falls between two.
    const double slot = (width - 2.0 * kMargin) / dct::kExtendedLength;
    const auto column = [slot](double entry) { return TruncateToPixel(kMargin + (entry + 0.5) * slot); };

    canvas.SetPenColor(canvas.Black());
    canvas.SetPenStyle(PenStyle::Dot);
    for (const int edge : {-dct::kExtensionStart, -dct::kExtensionStart + dct::kBlockLength}) {
        // column adds half a slot to reach an entry's middle; taking 0.5 off first cancels that
        // and gives the slot's left boundary, kMargin + edge * slot.
        const int x = column(edge - 0.5);
        canvas.MoveTo(x, TruncateToPixel(kMargin));
        canvas.LineTo(x, TruncateToPixel(height - kMargin));
    }

    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetBrushStyle(BrushStyle::Solid);
    for (std::size_t entry = 0; entry < row.size(); ++entry) {
        const int x = column(static_cast<double>(entry));
        const int y = rows.Row(row[entry]);
        // The line into a dot takes the colour of the dot it reaches.
        const Colour colour = InTheRow(entry) ? canvas.Black() : canvas.Grey();
        canvas.SetPenColor(colour);
        canvas.SetBrushColor(colour);
        if (entry > 0)
            canvas.LineTo(x, y);
        canvas.Ellipse(TruncateToPixel(x - kDotRadius), TruncateToPixel(y - kDotRadius),
                       TruncateToPixel(x + kDotRadius + 1.0), TruncateToPixel(y + kDotRadius + 1.0));
        // The next entry's line starts from this centre. Entry 0 has no line drawn into it, so
        // this also begins the path.
        canvas.MoveTo(x, y);
    }
}

} // namespace plot
