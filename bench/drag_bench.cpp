// One step of dragging a dot on the real window: the pointer moves to a new
// row, the sample, its field, the coefficients and their labels follow, and
// the plot is repainted there and then. It must fit well inside a 60 Hz frame
// (16.7 ms). With the basis window open too, both windows are repainted, at
// the size given (on a 3840x2160 Xvfb: QT_QPA_PLATFORM=xcb, arguments 3840
// and 2160). Every step checks that it dragged: a step that moved nothing
// would time nothing.
#include "paint_count.h"
#include "lessons/basis/basis_window.h"
#include "form/form1.h"
#include "lessons/lesson_list.h"
#include "form/plot_explorer.h"
#include "platform/paint_box.h"
#include "plot/plot_geometry.h"
#include "plot/sample_drag.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEvent>

#include <cstddef>

using plot::PlotGeometry;
using plot::SampleForRow;

using lessons::basis::BasisWindow;

namespace {

constexpr std::size_t kDragged = 2;

class Drag {
public:
    explicit Drag(TForm1& form) : form_(form), box_(*form.PaintBox1), plot_(box_.Width(), box_.Height()) {}

    // Presses on the dragged sample's dot wherever it stands now.
    bool Begin()
    {
        const double sample = form_.State.Model().Samples[kDragged];
        form_.PaintBox1MouseDown(&box_, QPoint(x_, plot_.Row(sample)), Qt::LeftButton);
        return form_.Explorer->Dragging();
    }

    // Moves to the row of the other of two values; whether the sample went there.
    bool Step()
    {
        const int row = plot_.Row(step_++ % 2 == 0 ? -250 : 250);
        const int expected = SampleForRow(plot_, row, 0);
        form_.PaintBox1MouseMove(&box_, QPoint(x_, row));
        return form_.Explorer->Dragging() && form_.State.Model().Samples[kDragged] == expected;
    }

    void End() { form_.PaintBox1MouseUp(&box_, QPoint(x_, plot_.Row(0)), Qt::LeftButton); }

private:
    TForm1& form_;
    platform::PaintBox& box_;
    PlotGeometry plot_;
    int x_ = plot_.Column(static_cast<int>(kDragged));
    std::size_t step_ = 0;
};

void DragStep(benchmark::State& state)
{
    TForm1 form;
    Form1 = &form;
    form.CheckBox1->setChecked(state.range(0) != 0);
    form.show();
    QApplication::processEvents();
    Drag drag(form);
    if (!drag.Begin())
        state.SkipWithError("the press missed the dot");
    for (auto _ : state) {
        if (!drag.Step()) {
            state.SkipWithError("the step dragged nothing");
            break;
        }
        form.PaintBox1->repaint();
    }
    drag.End();
    Form1 = nullptr;
    state.SetLabel(state.range(0) != 0 ? "continuous curve" : "eight points");
}
BENCHMARK(DragStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Lets the event loop run, as it would after the step, until both parts
// have been painted; false when either is not within a second.
bool UntilPainted(Paints& plot, Paints& basis)
{
    QElapsedTimer waited;
    waited.start();
    while ((plot.count == 0 || basis.count == 0) && waited.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return plot.count > 0 && basis.count > 0;
}

// The same step with the basis window open, both windows width by height,
// until what the step changed is painted in both windows.
void DragStepWithBasisWindow(benchmark::State& state)
{
    const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    TForm1 form;
    Form1 = &form;
    form.resize(size);
    form.show();
    form.Lessons->Open(Qt::Key_F2);
    auto* basis = form.findChild<BasisWindow*>();
    // A lesson window shows once the main window is on the screen; a window
    // shown during the drag would end it.
    QElapsedTimer waited;
    waited.start();
    while (!basis->isVisible() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    basis->resize(size);
    QApplication::processEvents();
    if (form.size() != size || basis->size() != size)
        state.SkipWithError("a window did not take the size asked for");
    Paints plot(*form.PaintBox1);
    Paints basisPaints(*basis);
    Drag drag(form);
    if (!drag.Begin())
        state.SkipWithError("the press missed the dot");
    for (auto _ : state) {
        plot.count = 0;
        basisPaints.count = 0;
        if (!drag.Step()) {
            state.SkipWithError("the step dragged nothing");
            break;
        }
        if (!UntilPainted(plot, basisPaints)) {
            state.SkipWithError(plot.count == 0 ? "the plot was not repainted" : "the basis window was not repainted");
            break;
        }
    }
    drag.End();
    Form1 = nullptr;
}
BENCHMARK(DragStepWithBasisWindow)->Args({1024, 768})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

} // namespace
