// One step of dragging a dot on the real window: the pointer moves to a new
// row, the sample, its field, the coefficients and their labels follow, and
// the plot is repainted there and then. It must fit well inside a 60 Hz frame
// (16.7 ms).
#include "window/form1.h"
#include "platform/paint_box.h"
#include "plot/plot_geometry.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>

namespace {

void DragStep(benchmark::State& state)
{
    TForm1 form;
    Form1 = &form;
    form.CheckBox1->setChecked(state.range(0) != 0);
    form.show();
    QApplication::processEvents();
    platform::PaintBox& box = *form.PaintBox1;
    const PlotGeometry plot(box.Width(), box.Height());
    const int x = plot.Column(2);
    form.PaintBox1MouseDown(&box, QPoint(x, plot.Row(0)), Qt::LeftButton);
    const int rows[] = {plot.Row(-250), plot.Row(250)};
    std::size_t step = 0;
    for (auto _ : state) {
        form.PaintBox1MouseMove(&box, QPoint(x, rows[step++ % 2]));
        box.repaint();
    }
    form.PaintBox1MouseUp(&box, QPoint(x, rows[0]), Qt::LeftButton);
    Form1 = nullptr;
    state.SetLabel(state.range(0) != 0 ? "continuous curve" : "eight points");
}
BENCHMARK(DragStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
