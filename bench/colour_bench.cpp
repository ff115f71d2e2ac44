// The colour lesson's whole pass at a new quality beside libjpeg coding the
// same colour picture and decoding its file, in one run: run with
// --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true to
// interleave them.
#include "block/colour_pass.h"
#include "block/colour_planes.h"
#include "block/colour_test_image.h"
#include "jpeg/jpeg_decode.h"
#include "jpeg/jpeg_encode.h"

#include <benchmark/benchmark.h>

namespace {

block::ColourImage Picture(benchmark::State& state)
{
    return block::MakeColourTestImage(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}

// Qualities alternate, so every pass is at tables the last one did not use.
int NextQuality(int quality)
{
    return quality == 50 ? 51 : 50;
}

// What a new quality costs the window: the planes stay, the pass runs again.
void ColourPassAtNewQuality(benchmark::State& state)
{
    const block::ColourImage image = Picture(state);
    const block::ColourPlanes planes = block::MakePlanes(image, block::ChromaSampling::HalfEachWay);
    int quality = 50;
    for (auto _ : state) {
        quality = NextQuality(quality);
        const auto result = block::CompressColour(image, planes, block::ScaledColourTables(quality));
        // Every block coded: the strokes cost well over a bit a pixel.
        if (!result || result->ScanBits() < static_cast<std::int64_t>(image.Pixels.size() / 3)
            || result->Rebuilt.Pixels.size() != image.Pixels.size())
            state.SkipWithError("the pass coded nothing");
        benchmark::DoNotOptimize(result->Bits);
    }
}
BENCHMARK(ColourPassAtNewQuality)->Args({4000, 3000})->Unit(benchmark::kMillisecond)->UseRealTime();

// The planes made again, as a new picture or sampling costs.
void ColourPlanesOfAPicture(benchmark::State& state)
{
    const block::ColourImage image = Picture(state);
    for (auto _ : state) {
        const block::ColourPlanes planes = block::MakePlanes(image, block::ChromaSampling::HalfEachWay);
        if (planes.Of(block::Channel::Cb).Width != (image.Width + 1) / 2)
            state.SkipWithError("no planes");
        benchmark::DoNotOptimize(planes.Planes[0].Padded.Pixels.data());
    }
}
BENCHMARK(ColourPlanesOfAPicture)->Args({4000, 3000})->Unit(benchmark::kMillisecond)->UseRealTime();

// libjpeg's own colour file of the pixels at 4:2:0, then its decoding.
void LibjpegColourEncodeAndDecode(benchmark::State& state)
{
    const block::ColourImage image = Picture(state);
    int quality = 50;
    for (auto _ : state) {
        quality = NextQuality(quality);
        const jpeg::JpegBytes file =
            jpeg::EncodeColourBaseline(image, block::ChromaSampling::HalfEachWay, block::ScaledColourTables(quality));
        const block::ColourImage decoded = jpeg::DecodeColourSimply(file);
        if (decoded.Pixels.size() != image.Pixels.size())
            state.SkipWithError("libjpeg decoded another picture");
        benchmark::DoNotOptimize(decoded.Pixels.data());
    }
}
BENCHMARK(LibjpegColourEncodeAndDecode)->Args({4000, 3000})->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
