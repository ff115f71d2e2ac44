#include "block/block_lesson.h"
#include "block/image_pass.h"
#include "jpeg/jpeg_encode.h"
#include "jpeg/jpeg_levels.h"
#include "block/test_images.h"

#include <benchmark/benchmark.h>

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

void WholeImageAtNewQuality(benchmark::State& state)
{
    const block::GreyImage image = Picture(state);
    int quality = 50;
    for (auto _ : state) {
        quality = NextQuality(quality);
        benchmark::DoNotOptimize(block::CompressImage(image, dct::ScaledLuminanceTable(quality))->Bits);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}
BENCHMARK(WholeImageAtNewQuality)->Args({512, 512})->Args({4000, 3000})->Unit(benchmark::kMillisecond);

// libjpeg compressing the same pixels with the same tables, for scale.
void LibjpegCompress(benchmark::State& state)
{
    const block::GreyImage image = Picture(state);
    int quality = 50;
    for (auto _ : state) {
        quality = NextQuality(quality);
        benchmark::DoNotOptimize(jpeg::EncodeBaseline(image, dct::ScaledLuminanceTable(quality)).size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}
BENCHMARK(LibjpegCompress)->Args({512, 512})->Args({4000, 3000})->Unit(benchmark::kMillisecond);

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

} // namespace

BENCHMARK_MAIN();
