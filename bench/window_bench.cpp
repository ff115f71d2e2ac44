// One full update as the user causes it: a new sample taken over in the main
// window, then both windows repainted, on the offscreen platform. Each step
// checks that it did what it times: the sample taken, the windows painted.
#include "paint_count.h"
#include "lessons/basis/basis_window.h"
#include "platform/edit.h"
#include "form/form1.h"
#include "lessons/lesson_list.h"
#include "platform/paint_box.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QList>

#include <string>

using lessons::basis::BasisWindow;

namespace {

// Both windows shown at their opening sizes, as after F2.
class BothWindows {
public:
    BothWindows()
    {
        Form1 = &form;
        form.show();
        form.Lessons->Open(Qt::Key_F2);
        basis = form.findChild<BasisWindow*>();
        QApplication::processEvents();
    }
    ~BothWindows() { Form1 = nullptr; }

    void TakeSample(int sample)
    {
        form.Data1->SetText(std::to_string(sample));
        form.Data1->SetModified(true);
        form.Data1Exit(form.Data1);
    }

    TForm1 form;
    BasisWindow* basis = nullptr;
};

void NewSampleRepaintsBothWindows(benchmark::State& state)
{
    BothWindows windows;
    Paints plot(*windows.form.PaintBox1);
    Paints basis(*windows.basis);
    int sample = 0;
    for (auto _ : state) {
        sample = (sample + 37) % 256;
        windows.TakeSample(sample);
        windows.form.repaint();
        windows.basis->repaint();
        if (windows.form.State.Model().Samples[0] != sample || plot.count == 0 || basis.count == 0) {
            state.SkipWithError("the sample was not taken or a window not repainted");
            break;
        }
        plot.count = 0;
        basis.count = 0;
    }
}
BENCHMARK(NewSampleRepaintsBothWindows)->Unit(benchmark::kMicrosecond);

// The basis window's share of that: all of it painted again. A repaint of
// the window alone paints only what is out of date, and its drawings are not:
// each step asks them for a paint of their own first, as new samples would.
void RepaintBasisWindow(benchmark::State& state)
{
    BothWindows windows;
    windows.TakeSample(255);
    const QList<platform::PaintBox*> drawings = windows.basis->findChildren<platform::PaintBox*>();
    Paints row(*windows.basis->findChild<platform::PaintBox*>("Curve0"));
    for (auto _ : state) {
        for (platform::PaintBox* drawing : drawings)
            drawing->Invalidate();
        windows.basis->repaint();
        if (row.count == 0) {
            state.SkipWithError("the basis window's rows were not repainted");
            break;
        }
        row.count = 0;
    }
}
BENCHMARK(RepaintBasisWindow)->Unit(benchmark::kMicrosecond);

} // namespace
