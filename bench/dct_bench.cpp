#include "curve_positions.h"
#include "dct.h"
#include "discard_captions.h"
#include "export.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <stdlib.h>
#include <string>

namespace {

void LoadExample()
{
    Samples = {10, -20, 300, 40, 0, 77, 128, 255};
    DiscardCaptions captions;
    ComputeDCT(captions);
    CoefficientCount = 8;
}

void ComputeCoefficientsAndCaptions(benchmark::State& state)
{
    LoadExample();
    DiscardCaptions captions;
    for (auto _ : state) {
        ComputeDCT(captions);
        benchmark::DoNotOptimize(Coefficients.data());
    }
}
BENCHMARK(ComputeCoefficientsAndCaptions);

// The rebuilt values one paint of the continuous curve needs.
void RebuildCurve(benchmark::State& state)
{
    LoadExample();
    for (auto _ : state)
        for (const double x : CurvePositions())
            benchmark::DoNotOptimize(EvaluateIDCT(x));
}
BENCHMARK(RebuildCurve);

void ExportToMemory(benchmark::State& state)
{
    LoadExample();
    for (auto _ : state)
        benchmark::DoNotOptimize(RebuiltSignalText().data());
}
BENCHMARK(ExportToMemory);

// What one click of Print costs, on the file system of the temporary folder.
void PrintToFile(benchmark::State& state)
{
    LoadExample();
    char dir[] = "/tmp/dct-bench-XXXXXX";
    if (!mkdtemp(dir)) {
        state.SkipWithError("cannot make a scratch directory");
        return;
    }
    const std::string path = std::string(dir) + "/text.txt";
    for (auto _ : state)
        ExportRebuiltSignal(path);
    std::remove(path.c_str());
    std::remove(dir);
}
// Real time, since the wait for the disk is most of it and is no CPU time.
BENCHMARK(PrintToFile)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
