#include "dct/curve_positions.h"
#include "dct/dct.h"
#include "discard_captions.h"
#include "export/export.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <stdlib.h>
#include <string>

namespace {

DctModel Example()
{
    DctModel model;
    model.Samples = {10, -20, 300, 40, 0, 77, 128, 255};
    DiscardCaptions captions;
    ComputeDCT(model, captions);
    return model;
}

void ComputeCoefficientsAndCaptions(benchmark::State& state)
{
    DctModel model = Example();
    DiscardCaptions captions;
    for (auto _ : state) {
        ComputeDCT(model, captions);
        benchmark::DoNotOptimize(model.Coefficients.data());
    }
}
BENCHMARK(ComputeCoefficientsAndCaptions);

// The rebuilt values one paint of the continuous curve needs.
void RebuildCurve(benchmark::State& state)
{
    const DctModel model = Example();
    for (auto _ : state)
        for (const double x : dct::CurvePositions())
            benchmark::DoNotOptimize(EvaluateIDCT(model, x));
}
BENCHMARK(RebuildCurve);

void ExportToMemory(benchmark::State& state)
{
    const DctModel model = Example();
    for (auto _ : state)
        benchmark::DoNotOptimize(files::RebuiltSignalText(model).data());
}
BENCHMARK(ExportToMemory);

// What one click of Print costs, on the file system of the temporary folder.
void PrintToFile(benchmark::State& state)
{
    const DctModel model = Example();
    char dir[] = "/tmp/dct-bench-XXXXXX";
    if (!mkdtemp(dir)) {
        state.SkipWithError("cannot make a scratch directory");
        return;
    }
    const std::string path = std::string(dir) + "/text.txt";
    for (auto _ : state)
        files::ExportRebuiltSignal(model, path);
    std::remove(path.c_str());
    std::remove(dir);
}
// Real time, since the wait for the disk is most of it and is no CPU time.
BENCHMARK(PrintToFile)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
