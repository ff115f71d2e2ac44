#include "dct/dct.h"
#include "discard_captions.h"
#include "plot/plot.h"
#include "platform/qpainter_canvas.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPalette>

using plot::DrawPlot;

namespace {

// One paint of the plot at the window's opening size, as the screen gets it.
void PaintPlot(benchmark::State& state)
{
    const bool showAll = state.range(0) != 0;
    DctModel model;
    model.Samples = {255, 0, 0, 0, 0, 0, 0, 0};
    DiscardCaptions captions;
    ComputeDCT(model, captions);
    QImage image(427, 244, QImage::Format_ARGB32_Premultiplied);
    // Light grey behind, so the palette's derived text colour, and the ink, is black.
    const QPalette light(Qt::lightGray, Qt::lightGray);
    for (auto _ : state) {
        image.fill(Qt::lightGray);
        QPainter painter(&image);
        platform::QPainterCanvas canvas(painter, image.rect(), light);
        DrawPlot(canvas, image.width(), image.height(), model, showAll);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(showAll ? "continuous curve" : "eight points");
}
BENCHMARK(PaintPlot)->Arg(0)->Arg(1);

} // namespace

BENCHMARK_MAIN();
