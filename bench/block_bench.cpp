#include "block/block_lesson.h"
#include "block/image_pass.h"
#include "block/psnr.h"
#include "jpeg/jpeg_decode.h"
#include "jpeg/jpeg_encode.h"
#include "jpeg/jpeg_lesson.h"
#include "jpeg/jpeg_levels.h"
#include "block/test_images.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace {

// The busiest of the test pictures: every block has levels to code.
block::GreyImage Picture(benchmark::State& state)
{
    return block::MakeTestImage(block::TestImage::Texture, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}

// Qualities alternate, so every pass is at a table the last one did not use.
int NextQuality(int quality)
{
    return quality == 50 ? 51 : 50;
}

// What the lesson recomputes when the student picks another block or edits
// a step: the block and the one before it, every figure of the block.
void OneBlockLessonUpdate(benchmark::State& state)
{
    const block::GreyImage image = block::MakeTestImage(block::TestImage::Texture, 512, 512);
    int quality = 50;
    for (auto _ : state) {
        quality = NextQuality(quality);
        benchmark::DoNotOptimize(block::StudyBlock(image, 37, 21, dct::ScaledLuminanceTable(quality)).Bits);
    }
}
BENCHMARK(OneBlockLessonUpdate);

// Passes at alternating qualities as control shares them. Each must have
// coded every block: a picture of this size and texture costs well over a
// bit a pixel.
// With a rest, the clock stops for that long before each pass, so that kept
// threads have gone to sleep when it starts, as between a window's passes.
void TimePasses(benchmark::State& state, const block::ImagePassControl& control,
    std::chrono::microseconds rest = std::chrono::microseconds::zero())
{
    const block::GreyImage image = Picture(state);
    int quality = 50;
    for (auto _ : state) {
        if (rest > std::chrono::microseconds::zero()) {
            state.PauseTiming();
            std::this_thread::sleep_for(rest);
            state.ResumeTiming();
        }
        quality = NextQuality(quality);
        const auto result = block::CompressImage(image, dct::ScaledLuminanceTable(quality), control);
        if (!result || result->Bits < static_cast<std::int64_t>(image.Pixels.size())
            || result->Rebuilt.Pixels.size() != image.Pixels.size())
            state.SkipWithError("the pass coded nothing");
        benchmark::DoNotOptimize(result->Bits);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}

// The pass on threads started for it alone: the picture's rows of blocks
// shared among every core (or as many threads as a third argument gives),
// each block with the widest arithmetic the processor has.
void WholeImageAtNewQuality(benchmark::State& state)
{
    block::ImagePassControl control;
    control.Sharing.Threads = static_cast<int>(state.range(2));
    TimePasses(state, control);
}
// Passes on many threads give the processor time of the whole process, all
// threads together, beside the time on the clock.
BENCHMARK(WholeImageAtNewQuality)->Args({512, 512, 0})->Args({4000, 3000, 0})->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(WholeImageAtNewQuality)->Name("WholeImageOnThreads")->ArgsProduct({{512}, {512}, {2, 4, 8}})
    ->ArgsProduct({{4000}, {3000}, {2, 4, 8}})->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The same on threads kept from pass to pass, as the window keeps them and
// as the command line starts them before it reads its picture: none is
// started for the pass.
void WholeImageOnKeptThreads(benchmark::State& state)
{
    block::RowWorkers workers;
    block::ImagePassControl control;
    control.Sharing.Workers = &workers;
    TimePasses(state, control);
}
BENCHMARK(WholeImageOnKeptThreads)->Args({512, 512})->Args({4000, 3000})->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()->UseRealTime();

// The same with the kept threads asleep when each pass starts, as when a
// window's passes come a few milliseconds apart or the command line's one
// pass comes after the picture is read: each pass wakes them.
void WholeImageOnRestedThreads(benchmark::State& state)
{
    block::RowWorkers workers;
    block::ImagePassControl control;
    control.Sharing.Workers = &workers;
    TimePasses(state, control, std::chrono::milliseconds(2));
}
BENCHMARK(WholeImageOnRestedThreads)->Args({512, 512})->Args({4000, 3000})->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()->UseRealTime();

// The same on one core, with the arithmetic given as the third argument
// (0 portable, 1 AVX2, 2 AVX-512; a processor without it runs the widest it has).
void WholeImageOnOneCore(benchmark::State& state)
{
    block::ImagePassControl control;
    control.Sharing.Threads = 1;
    control.Sharing.Widest = static_cast<block::BlockArithmetic>(state.range(2));
    TimePasses(state, control);
}
BENCHMARK(WholeImageOnOneCore)->ArgsProduct({{512}, {512}, {0, 1, 2}})->ArgsProduct({{4000}, {3000}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

// libjpeg compressing the same pixels with the same tables: the peer of the
// pass's levels and bits.
void LibjpegCompress(benchmark::State& state)
{
    const block::GreyImage image = Picture(state);
    int quality = 50;
    for (auto _ : state) {
        quality = NextQuality(quality);
        const jpeg::JpegBytes file = jpeg::EncodeBaseline(image, dct::ScaledLuminanceTable(quality));
        if (file.size() < 2 || file[0] != 0xFF || file[1] != 0xD8)
            state.SkipWithError("no JPEG file was written");
        benchmark::DoNotOptimize(file.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}
BENCHMARK(LibjpegCompress)->Args({512, 512})->Args({4000, 3000})->Unit(benchmark::kMillisecond);

// libjpeg doing all the pass does: the file, the picture a viewer decodes
// from it, and that picture's PSNR.
void LibjpegCompressDecodePsnr(benchmark::State& state)
{
    const block::GreyImage image = Picture(state);
    int quality = 50;
    for (auto _ : state) {
        quality = NextQuality(quality);
        const jpeg::JpegBytes file = jpeg::EncodeBaseline(image, dct::ScaledLuminanceTable(quality));
        const block::GreyImage decoded = jpeg::DecodeGrey(file);
        const double psnr = block::Psnr(image, decoded);
        if (!(psnr > 10.0 && psnr < 100.0))
            state.SkipWithError("no picture came back");
        benchmark::DoNotOptimize(psnr);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}
BENCHMARK(LibjpegCompressDecodePsnr)->Args({512, 512})->Args({4000, 3000})->Unit(benchmark::kMillisecond);

// The file of the lesson's own levels, as Save JPEG and --jpeg write it: the
// lesson's transform and quantisation, then libjpeg's coefficient writer.
void LessonsFile(benchmark::State& state)
{
    const block::GreyImage image = Picture(state);
    int quality = 50;
    for (auto _ : state) {
        quality = NextQuality(quality);
        const jpeg::JpegBytes file = jpeg::EncodeLesson(image, dct::ScaledLuminanceTable(quality));
        if (file.size() < 2 || file[0] != 0xFF || file[1] != 0xD8)
            state.SkipWithError("no JPEG file was written");
        benchmark::DoNotOptimize(file.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}
BENCHMARK(LessonsFile)->Args({512, 512})->Args({4000, 3000})->Unit(benchmark::kMillisecond);

// The whole-picture pass and the file of its levels, as the window works
// them out at a new quality: the levels kept by the pass (what the program
// does) beside a second pass that works them out again.
template <bool Keep>
void PassAndFile(benchmark::State& state)
{
    const block::GreyImage image = Picture(state);
    int quality = 50;
    for (auto _ : state) {
        quality = NextQuality(quality);
        const block::StepTable steps = dct::ScaledLuminanceTable(quality);
        block::ImagePassControl control;
        control.KeepLevels = Keep;
        const std::optional<block::ImageResult> result = block::CompressImage(image, steps, control);
        const jpeg::JpegBytes file = Keep ? jpeg::EncodeLevels(result->Levels, image.Width, image.Height, steps)
                                          : jpeg::EncodeLesson(image, steps);
        if (!result || file.size() < 2 || file[0] != 0xFF || file[1] != 0xD8)
            state.SkipWithError("no pass or no JPEG file");
        benchmark::DoNotOptimize(file.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}
BENCHMARK(PassAndFile<true>)->Name("PassKeepingLevelsThenFile")->Args({4000, 3000})->Unit(benchmark::kMillisecond);
BENCHMARK(PassAndFile<false>)->Name("PassThenFileWithSecondPass")->Args({4000, 3000})->Unit(benchmark::kMillisecond);

// The figures of the window's pass on its kept threads: the pass followed
// by the file of its levels, whose size the figures give (as the window
// did), beside the pass counting that size from its own levels (as it does).
template <bool Count>
void WindowPassOnKeptThreads(benchmark::State& state)
{
    const block::GreyImage image = Picture(state);
    block::RowWorkers workers;
    block::ImagePassControl control;
    control.Sharing.Workers = &workers;
    control.CountScanBytes = Count;
    block::RowsQuantising sharing;
    sharing.Workers = &workers;
    int quality = 50;
    for (auto _ : state) {
        quality = NextQuality(quality);
        const block::StepTable steps = dct::ScaledLuminanceTable(quality);
        const auto result = block::CompressImage(image, steps, control);
        const std::size_t bytes = Count ? jpeg::GreyLevelFileBytes(result->ScanBytes)
                                        : jpeg::EncodeLesson(image, steps, sharing).size();
        if (!result || bytes < static_cast<std::size_t>(result->Bits / 8))
            state.SkipWithError("no pass or no size of its file");
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}
BENCHMARK(WindowPassOnKeptThreads<false>)->Name("WindowPassThenFileOnKeptThreads")->Args({512, 512})->Args({4000, 3000})
    ->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(WindowPassOnKeptThreads<true>)->Name("WindowPassCountingFileOnKeptThreads")->Args({512, 512})
    ->Args({4000, 3000})->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace

BENCHMARK_MAIN();
