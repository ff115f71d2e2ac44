#include "plot/quantised_plot.h"

#include "plot/plot.h"
#include "plot/plot_geometry.h"
#include "plot/plot_parts.h"

#include <variant>

namespace plot {

using drawing::BrushStyle;
using drawing::Canvas;

void DrawQuantisedPlot(Canvas& canvas, int width, int height, const DctModel& model,
                       const dct::Quantisation& quantisation, bool showAll)
{
    if (std::holds_alternative<dct::NoQuantisation>(quantisation)) {
        DrawPlot(canvas, width, height, model, showAll);
        return;
    }
    const PlotGeometry plot(width, height);
    DrawPlotFrame(canvas, plot);

    // Under the dots, so that the quantised row is the last thing drawn.
    canvas.SetPenColor(InkOf(canvas, kExactRow.ink));
    DrawRebuiltRow(canvas, plot, model, showAll);
    // One pen for the dots' outlines and the quantised row.
    static_assert(kSampleDots.ink == kRebuiltRow.ink);
    canvas.SetPenColor(InkOf(canvas, kRebuiltRow.ink));

    canvas.SetBrushColor(InkOf(canvas, kSampleDots.ink));
    canvas.SetBrushStyle(BrushStyle::Solid);
    DrawSampleDots(canvas, plot, model.Samples);

    DrawRebuiltRow(canvas, plot, dct::QuantisedModel(model, quantisation), showAll);
}

} // namespace plot
