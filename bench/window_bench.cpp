// One full update as the user causes it: a new sample taken over in the main
// window, then both windows repainted, on the offscreen platform.
#include "window/basis_window.h"
#include "platform/edit.h"
#include "window/form1.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <string>

namespace {

// Both windows shown at their opening sizes, as after F2.
class BothWindows {
public:
    BothWindows()
    {
        Form1 = &form;
        form.show();
        form.BasisFunctionsClick(&form);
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
    int sample = 0;
    for (auto _ : state) {
        sample = (sample + 37) % 256;
        windows.TakeSample(sample);
        windows.form.repaint();
        windows.basis->repaint();
    }
}
BENCHMARK(NewSampleRepaintsBothWindows)->Unit(benchmark::kMicrosecond);

// The basis window's share of that.
void RepaintBasisWindow(benchmark::State& state)
{
    BothWindows windows;
    windows.TakeSample(255);
    for (auto _ : state)
        windows.basis->repaint();
}
BENCHMARK(RepaintBasisWindow)->Unit(benchmark::kMicrosecond);

} // namespace
