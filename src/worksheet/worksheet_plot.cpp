#include "worksheet/worksheet_plot.h"

#include "plot/plot.h"

#include <string>

namespace worksheet {

namespace {

// The frame's margin and the values it spans, as the plot has them.
constexpr int kMargin = 40;
constexpr int kTop = 300;
constexpr int kSpan = 600;
constexpr int kGridStep = 50;
// Past the first sample's dot, which is centred on the frame's left side.
constexpr int kDotClearance = 9;

} // namespace

void DrawWorksheetPlot(drawing::Canvas& canvas, int width, int height, const DctModel& model, bool showAll)
{
    plot::DrawPlot(canvas, width, height, model, showAll);
    const double scale = static_cast<double>(height - 2 * kMargin) / kSpan;
    for (int value = kTop; value >= kTop - kSpan; value -= kGridStep) {
        const int y = kMargin + static_cast<int>((kTop - value) * scale);
        canvas.RightAlignedText(kMargin - kDotClearance, y, std::to_string(value));
    }
}

} // namespace worksheet
