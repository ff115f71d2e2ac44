#include "curve_positions.h"
#include "dct.h"
#include "discard_captions.h"
#include "export.h"

#include <benchmark/benchmark.h>

#include <sstream>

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
    for (auto _ : state) {
        std::ostringstream out;
        WriteRebuiltSignal(out);
        benchmark::DoNotOptimize(out.str().data());
    }
}
BENCHMARK(ExportToMemory);

} // namespace

BENCHMARK_MAIN();
