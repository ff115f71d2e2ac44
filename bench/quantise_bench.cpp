// One quality change in the Quantise window as the student makes it: the
// spin box stepped, the lesson worked out again and every open window
// repainted, on the offscreen platform. It has to fit in a 60 Hz frame.
#include "lessons/basis/basis_window.h"
#include "form/form1.h"
#include "lessons/lesson_list.h"
#include "lessons/lesson_start.h"
#include "lessons/quantise/quantise_window.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSpinBox>

using lessons::basis::BasisWindow;
using lessons::OpenQuantised;
using lessons::quantise::QuantiseWindow;

namespace {

// The main window, the basis window and the Quantise window at quality,
// shown at their opening sizes.
class LessonWindows {
public:
    LessonWindows()
    {
        Form1 = &form;
        form.show();
        form.TakeSamples({12, 200, 37, 255, 90, 0, 140, 66});
        form.Lessons->Open(Qt::Key_F2);
        OpenQuantised(*form.Lessons, form.State, dct::QualityQuantisation{50});
        basis = form.findChild<BasisWindow*>();
        quantise = form.findChild<QuantiseWindow*>();
        QApplication::processEvents();
    }
    ~LessonWindows() { Form1 = nullptr; }

    TForm1 form;
    BasisWindow* basis = nullptr;
    QuantiseWindow* quantise = nullptr;
};

void QualityChangeRepaintsTheWindows(benchmark::State& state)
{
    LessonWindows windows;
    int quality = 50;
    for (auto _ : state) {
        quality = quality % 100 + 1;
        windows.quantise->findChild<QSpinBox*>("Quality")->setValue(quality);
        windows.quantise->repaint();
        windows.form.repaint();
        windows.basis->repaint();
    }
}
BENCHMARK(QualityChangeRepaintsTheWindows)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// The Quantise window's repaint alone, the table and the plot.
void RepaintQuantiseWindow(benchmark::State& state)
{
    LessonWindows windows;
    for (auto _ : state)
        windows.quantise->repaint();
}
BENCHMARK(RepaintQuantiseWindow)->Unit(benchmark::kMicrosecond);

// The main window's repaint alone, for comparison.
void RepaintMainWindow(benchmark::State& state)
{
    LessonWindows windows;
    for (auto _ : state)
        windows.form.repaint();
}
BENCHMARK(RepaintMainWindow)->Unit(benchmark::kMicrosecond);

} // namespace
