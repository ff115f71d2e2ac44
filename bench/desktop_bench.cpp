#include "desktop/contrast.h"
#include "platform/qpainter_canvas.h"

#include <benchmark/benchmark.h>

#include <QPalette>

namespace {

// The choice of ink that every paint of the plot makes, under a palette whose
// own text colour reads (light) and one where it must be replaced (dim).
void ChooseInk(benchmark::State& state)
{
    const bool dim = state.range(0) != 0;
    QPalette palette(QColor(50, 48, 48), QColor(34, 32, 32));
    palette.setColor(QPalette::WindowText, dim ? QColor(70, 70, 70) : QColor(220, 220, 220));
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::PlotInks(palette));
    state.SetLabel(dim ? "text colour replaced" : "text colour kept");
}
BENCHMARK(ChooseInk)->Arg(0)->Arg(1);

} // namespace

BENCHMARK_MAIN();
