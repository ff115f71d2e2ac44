// The curve of a 12-megapixel picture at every quality, 1 to 100: in the
// Compare Qualities window, from its opening until the curve is shown, with
// the longest time the window's event loop went without a turn (it must
// stay under a 60 Hz frame, 16.7 ms, for the window never to feel stuck)
// while the curve and the four panes' passes run; beside it, interleaved in
// the same run, the same curve worked out alone without a window, on eight
// threads and on as many as this machine has.
#include "block/test_images.h"
#include "loop_stall_probe.h"
#include "lessons/compare/cli/quality_curve.h"
#include "lessons/compare/compare_window.h"

#include <benchmark/benchmark.h>

#include <QEventLoop>

#include <memory>

using lessons::LessonState;
using lessons::compare::CompareWindow;

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
constexpr int kRounds = 3;

std::shared_ptr<const block::GreyImage> Picture()
{
    return std::make_shared<const block::GreyImage>(block::MakeTestImage(block::TestImage::Texture, kWidth, kHeight));
}

// A window shown and its curve worked out once, on a small picture, so that
// what the program does once at its first window (its fonts) is not taken
// for the curve's stall.
void WarmUp()
{
    LessonState shared;
    shared.SetStudied(
        {std::make_shared<const block::GreyImage>(block::MakeTestImage(block::TestImage::Edge, 64, 48)), "edge", 0, 0});
    CompareWindow window(shared, nullptr, "Compare Qualities");
    window.show();
    QEventLoop loop;
    QObject::connect(&window, &CompareWindow::CurveFinished, &loop, &QEventLoop::quit);
    loop.exec();
}

void CurveInTheWindow(benchmark::State& state)
{
    WarmUp();
    LoopStallProbe probe;
    const std::shared_ptr<const block::GreyImage> picture = Picture();
    for (auto _ : state) {
        LessonState shared;
        shared.SetStudied({picture, "texture", 0, 0});
        CompareWindow window(shared, nullptr, "Compare Qualities");
        window.show();
        QEventLoop loop;
        QObject::connect(&window, &CompareWindow::CurveFinished, &loop, &QEventLoop::quit);
        probe.Start();
        loop.exec();
        if (!window.CurveShown() || window.CurveShown()->size() != 100)
            state.SkipWithError("no curve of 100 qualities was shown");
    }
    state.counters["longest_stall_ms"] = probe.LongestMs();
    state.SetLabel("4000x3000 texture, four panes' passes alongside");
}

void CurveAlone(benchmark::State& state)
{
    const lessons::compare::ComparedPicture picture{Picture()};
    lessons::compare::CurveControl control;
    control.threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const auto curve = lessons::compare::QualityCurve(picture, control);
        if (!curve || curve->size() != 100)
            state.SkipWithError("no curve of 100 qualities");
        benchmark::DoNotOptimize(curve);
    }
    state.SetLabel("4000x3000 texture, no window, threads as the argument");
}

// In turns, so that both meet the machine's load alike.
void Register()
{
    for (int round = 0; round < kRounds; ++round) {
        benchmark::RegisterBenchmark("CurveInTheWindow", CurveInTheWindow)
            ->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
        // On eight threads, and on as many as this machine has.
        benchmark::RegisterBenchmark("CurveAlone", CurveAlone)
            ->Arg(8)->Arg(15)
            ->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
    }
}

const bool kRegistered = (Register(), true);

} // namespace
