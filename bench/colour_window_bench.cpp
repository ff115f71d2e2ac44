// The Image Block window in colour on a picture of 12 megapixels at 4:2:0,
// beside libjpeg coding the same picture and decoding its file, in one run:
// run with --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
// to interleave them. A new quality runs the colour pass on the window's
// worker, so what counts for the window is the longest time its event loop
// went without a turn (under a 60 Hz frame, 16.7 ms) and the time until the
// pass is shown; and how much memory the window takes for the picture, as
// bytes per pixel of its peak over what it held before.
#include "block/colour_image.h"
#include "block/colour_pass.h"
#include "block/colour_test_image.h"
#include "jpeg/jpeg_decode.h"
#include "jpeg/jpeg_encode.h"
#include "lessons/common/lesson_state.h"
#include "lessons/image_block/colour_pass_runner.h"
#include "lessons/image_block/image_block_window.h"
#include "loop_stall_probe.h"

#include <benchmark/benchmark.h>

#include <QEventLoop>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using lessons::LessonState;
using lessons::image_block::ImageBlockWindow;

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
constexpr auto kSampling = block::ChromaSampling::HalfEachWay;

const block::ColourImage& Picture()
{
    static const block::ColourImage picture = block::MakeColourTestImage(kWidth, kHeight);
    return picture;
}

// The picture as a photograph comes, a JPEG file, written once per run.
const std::string& PictureFile()
{
    static const std::string path = [] {
        const std::string name = "/tmp/colour_window_bench_" + std::to_string(getpid()) + ".jpg";
        const jpeg::JpegBytes file = jpeg::EncodeColourBaseline(Picture(), kSampling, block::ScaledColourTables(92));
        std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
        std::atexit([] { std::remove(PictureFile().c_str()); });
        return name;
    }();
    return path;
}

int NextQuality(int quality)
{
    return quality == 50 ? 51 : 50;
}

void WaitForColourPass(ImageBlockWindow& window)
{
    QEventLoop loop;
    QObject::connect(&window, &ImageBlockWindow::PassFinished, &loop, &QEventLoop::quit);
    if (!window.CurrentColourOutcome())
        loop.exec();
}

// The kilobytes of a line of /proc/self/status.
long StatusKilobytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0)
            return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
    return -1;
}

// The peak so far forgotten: from here VmHWM counts anew.
bool ForgetPeak()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    return bool(clear.flush());
}

// A new quality in the window, until its pass is shown.
void ColourPassInTheWindow(benchmark::State& state)
{
    LessonState shared;
    ImageBlockWindow window(shared, nullptr, "Image Block");
    window.show();
    window.LoadFile(PictureFile());
    window.ChooseColour(kSampling);
    WaitForColourPass(window);
    LoopStallProbe probe;
    int quality = window.CurrentQuality();
    for (auto _ : state) {
        quality = NextQuality(quality);
        probe.Start();
        window.SetQuality(quality);
        WaitForColourPass(window);
        if (!window.CurrentColourOutcome() || window.CurrentColourOutcome()->Result.ScanBits() < kWidth * kHeight)
            state.SkipWithError("no colour pass was shown");
    }
    state.counters["longest_stall_ms"] = probe.LongestMs();
    state.SetLabel("4000x3000 at 4:2:0");
}
BENCHMARK(ColourPassInTheWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

// libjpeg's own colour file of the same pixels, then its decoding.
void LibjpegColourEncodeAndDecode(benchmark::State& state)
{
    int quality = 50;
    for (auto _ : state) {
        quality = NextQuality(quality);
        const jpeg::JpegBytes file = jpeg::EncodeColourBaseline(Picture(), kSampling, block::ScaledColourTables(quality));
        const block::ColourImage decoded = jpeg::DecodeColourSimply(file);
        if (decoded.Pixels.size() != Picture().Pixels.size())
            state.SkipWithError("libjpeg decoded another picture");
        benchmark::DoNotOptimize(decoded.Pixels.data());
    }
    state.SetLabel("4000x3000 at 4:2:0");
}
BENCHMARK(LibjpegColourEncodeAndDecode)->Unit(benchmark::kMillisecond)->UseRealTime();

// The window opening the photograph, the colour chosen and a new quality:
// its peak memory over what it held on its built-in picture, per pixel.
void ColourWindowPeakMemory(benchmark::State& state)
{
    PictureFile();
    double perPixel = 0.0;
    for (auto _ : state) {
        LessonState shared;
        auto window = std::make_unique<ImageBlockWindow>(shared, nullptr, "Image Block");
        window->show();
        WaitForColourPass(*window); // nothing: grey
        const long before = StatusKilobytes("VmRSS");
        if (!ForgetPeak())
            state.SkipWithError("the peak cannot be reset here");
        window->LoadFile(PictureFile());
        window->ChooseColour(kSampling);
        WaitForColourPass(*window);
        window->SetQuality(NextQuality(window->CurrentQuality()));
        WaitForColourPass(*window);
        const long peak = StatusKilobytes("VmHWM");
        perPixel = double(peak - before) * 1024.0 / (double(kWidth) * kHeight);
        if (!window->CurrentColourOutcome())
            state.SkipWithError("no colour pass was shown");
        window.reset();
    }
    state.counters["bytes_per_pixel"] = perPixel;
    state.SetLabel("4000x3000 JPEG at 4:2:0");
}
// The worst round beside the median: the first one, on an allocator that
// has not yet been given back any room, is the one that counts.
BENCHMARK(ColourWindowPeakMemory)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("max", [](const std::vector<double>& rounds) {
        return rounds.empty() ? 0.0 : *std::max_element(rounds.begin(), rounds.end());
    });

} // namespace
