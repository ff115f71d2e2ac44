// The curve of a 12-megapixel picture at every quality, 1 to 100: in the
// Compare Qualities window, from its opening until the curve is shown, with
// the longest time the window's event loop went without a turn (it must
// stay under a 60 Hz frame, 16.7 ms, for the window never to feel stuck)
// while the curve and the four panes' passes run; beside it, interleaved in
// the same run, the same curve worked out alone without a window, on eight
// threads and on as many as this machine has; and the same in colour, a
// 12-megapixel wash of hues at 4:2:0, the picture the Image Block's colour
// pass is timed on. Processor time is the process's, all threads together.
#include "block/colour_test_image.h"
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

std::shared_ptr<const block::ColourImage> ColourPicture()
{
    static const auto picture =
        std::make_shared<const block::ColourImage>(block::MakeColourTestImage(kWidth, kHeight, block::ColourTestImage::Wash));
    return picture;
}

std::shared_ptr<const block::GreyImage> GreyOfColourPicture()
{
    static const auto picture = std::make_shared<const block::GreyImage>(block::GreyOfColour(*ColourPicture()));
    return picture;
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

// In colour when the argument is 1, as the Image Block window's colour
// choice sets the state.
void CurveInTheWindow(benchmark::State& state)
{
    WarmUp();
    LoopStallProbe probe;
    const bool colour = state.range(0) == 1;
    const std::shared_ptr<const block::GreyImage> picture = colour ? GreyOfColourPicture() : Picture();
    for (auto _ : state) {
        LessonState shared;
        shared.SetStudied({picture, "texture", 0, 0, colour ? ColourPicture() : nullptr});
        if (colour)
            shared.SetColour(block::ChromaSampling::HalfEachWay);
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
    state.SetLabel(colour ? "4000x3000 wash at 4:2:0, four panes' colour passes alongside"
                          : "4000x3000 texture, four panes' passes alongside");
}

// Threads as the first argument; in colour when the second is 1.
void CurveAlone(benchmark::State& state)
{
    const bool colour = state.range(1) == 1;
    const lessons::compare::ComparedPicture picture =
        colour ? lessons::compare::ComparedPicture{GreyOfColourPicture(), ColourPicture(), block::ChromaSampling::HalfEachWay}
               : lessons::compare::ComparedPicture{Picture()};
    lessons::compare::CurveControl control;
    control.threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const auto curve = lessons::compare::QualityCurve(picture, control);
        if (!curve || curve->size() != 100)
            state.SkipWithError("no curve of 100 qualities");
        benchmark::DoNotOptimize(curve);
    }
    state.SetLabel(colour ? "4000x3000 wash at 4:2:0, no window" : "4000x3000 texture, no window");
}

// In turns, so that all meet the machine's load alike. The first window of
// each kind in the process has a name of its own: what happens only once, the
// first time the program takes such a picture through its passes, stalls the
// window longest, and must not hide among the runs after it.
void Register()
{
    for (int round = 0; round < kRounds; ++round) {
        benchmark::RegisterBenchmark(round == 0 ? "FirstCurveInTheWindow" : "CurveInTheWindow", CurveInTheWindow)
            ->ArgName("colour")->Arg(0)->Arg(1)
            ->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
        // On eight threads, and on as many as this machine has.
        benchmark::RegisterBenchmark("CurveAlone", CurveAlone)
            ->ArgNames({"threads", "colour"})->ArgsProduct({{8, 15}, {0, 1}})
            ->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
    }
}

const bool kRegistered = (Register(), true);

} // namespace
