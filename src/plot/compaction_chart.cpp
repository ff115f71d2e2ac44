/*
 * Draws a pair of touching bars for each entry, the DCT's share left of the DFT's, then a dotted
 * line at the height of a full share and a solid one at the foot.
 */
#include "plot/compaction_chart.h"

#include "plot/pixel.h"

#include <cstddef>
#include <optional>

namespace plot {

using drawing::BrushStyle;
using drawing::Canvas;
using drawing::Colour;
using drawing::PenStyle;

namespace {

constexpr double kMargin = 8.0;
constexpr double kBarShareOfSlot = 0.8; // of the slot, shared by the two bars

void DrawBar(Canvas& canvas, Colour colour, double left, double right, double foot, double full,
             const std::optional<double>& share)
{
    if (!share)
        return;
    canvas.SetBrushColor(colour);
    // Rows count downwards: at a height of 116 the foot is 108 and full is 8, so a share of 0.25
    // puts the top at 83.
    const int top = TruncateToPixel(foot - *share * (foot - full));
    canvas.FillRect(TruncateToPixel(left), top, TruncateToPixel(right), TruncateToPixel(foot));
}

} // namespace

void DrawCompactionChart(Canvas& canvas, int width, int height, const dct::EnergyCompaction& compaction)
{
    const double foot = height - kMargin;
    const double full = kMargin;
    const double slot = (width - 2.0 * kMargin) / dct::kBlockLength;
    // Half of the free fifth goes to each side of the pair: a slot of 20 has bars from 2 to 10 and
    // from 10 to 18.
    const double inset = slot * (1.0 - kBarShareOfSlot) / 2.0;
    const double middle = slot / 2.0;

    canvas.SetBrushStyle(BrushStyle::Solid);
    for (std::size_t entry = 0; entry < compaction.dct.size(); ++entry) {
        const double left = kMargin + static_cast<double>(entry) * slot;
        DrawBar(canvas, InkOf(canvas, kDctEnergyBar.ink), left + inset, left + middle, foot, full, compaction.dct[entry]);
        DrawBar(canvas, InkOf(canvas, kDftEnergyBar.ink), left + middle, left + slot - inset, foot, full,
                compaction.dft[entry]);
    }

    // After the bars, so that a full one does not hide the line.
    canvas.SetPenColor(canvas.Black());
    canvas.SetPenStyle(PenStyle::Dot);
    canvas.MoveTo(TruncateToPixel(kMargin), TruncateToPixel(full));
    canvas.LineTo(TruncateToPixel(width - kMargin), TruncateToPixel(full));
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.MoveTo(TruncateToPixel(kMargin), TruncateToPixel(foot));
    canvas.LineTo(TruncateToPixel(width - kMargin), TruncateToPixel(foot));
}

} // namespace plot
