// Opening a 30-megapixel PNG in the Image Block window as Open Image… does,
// read on a worker, beside reading it on the window's thread as it was done
// before: what counts is the longest time the event loop went without a
// turn, from the open until the new picture is on the screen, which must
// stay under a 60 Hz frame (16.7 ms) for the window never to feel stuck.
#include "block/test_images.h"
#include "lessons/image_block/image_block_window.h"
#include "picture/grey_picture.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>

using lessons::image_block::ImageBlockWindow;
using lessons::LessonState;

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 5000;

const std::string& PictureFile()
{
    static QTemporaryDir folder;
    static const std::string path = [] {
        const std::string file = QDir(folder.path()).filePath("photograph.png").toStdString();
        std::ofstream(file, std::ios::binary)
            << picture::GreyPngBytes(block::MakeTestImage(block::TestImage::Texture, kWidth, kHeight));
        return file;
    }();
    return path;
}

// The longest turn of the event loop while open runs and until the window
// has shown the new picture.
double LongestStall(benchmark::State& state, const std::function<void(ImageBlockWindow&)>& open)
{
    LessonState shared;
    ImageBlockWindow window(shared, nullptr, "Image Block");
    window.show();
    QApplication::processEvents();
    QElapsedTimer clock;
    double longest = 0.0;
    qint64 last = 0;
    // A zero timer runs at every turn of the loop: the gap between two of
    // its calls is the longest anything kept the loop.
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, double(now - last) / 1e6);
        last = now;
    });
    QEventLoop loop;
    QTimer::singleShot(0, [&] {
        clock.start();
        last = clock.nsecsElapsed();
        open(window);
        if (window.Picture().Width == kWidth)
            loop.quit();
    });
    QObject::connect(&window, &ImageBlockWindow::FileOpened, &loop, &QEventLoop::quit);
    QObject::connect(&window, &ImageBlockWindow::FileRefused, &loop, &QEventLoop::quit);
    probe.start();
    loop.exec();
    // The picture shown is painted before the loop turns again.
    QApplication::processEvents();
    if (window.Picture().Width != kWidth || window.Picture().Height != kHeight)
        state.SkipWithError("the picture was not opened");
    return longest;
}

void OpenedOnAWorker(benchmark::State& state)
{
    PictureFile();
    double longest = 0.0;
    for (auto _ : state)
        longest = std::max(longest, LongestStall(state, [](ImageBlockWindow& window) { window.OpenFile(PictureFile()); }));
    state.counters["longest_stall_ms"] = longest;
}
BENCHMARK(OpenedOnAWorker)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void ReadOnTheWindowsThread(benchmark::State& state)
{
    PictureFile();
    double longest = 0.0;
    for (auto _ : state)
        longest = std::max(longest, LongestStall(state, [](ImageBlockWindow& window) { window.LoadFile(PictureFile()); }));
    state.counters["longest_stall_ms"] = longest;
}
BENCHMARK(ReadOnTheWindowsThread)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
