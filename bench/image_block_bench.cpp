// The GUI thread while the quality slider moves over a picture of 12
// megapixels: every move restudies the block and restarts the whole-picture
// pass on its worker, and each finished pass is shown. What counts is the
// longest time the event loop went without a turn, which must stay under a
// 60 Hz frame (16.7 ms) for the window never to feel stuck, and the time
// from the first move until the last pass is on the screen, painted.
#include "block/test_images.h"
#include "loop_stall_probe.h"
#include "dct/jpeg_quality.h"
#include "lessons/image_block/image_block_window.h"
#include "lessons/image_block/image_pass_runner.h"
#include "lessons/image_block/picture_view.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

using lessons::image_block::ImageBlockWindow;
using lessons::LessonState;

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
// A drag on a slider reports a move about every 8 ms; 125 of them are a second.
constexpr int kMoveInterval = 8;
constexpr int kMoves = 125;

void WaitForPass(ImageBlockWindow& window)
{
    QEventLoop loop;
    QObject::connect(&window, &ImageBlockWindow::PassFinished, &loop, &QEventLoop::quit);
    if (!window.CurrentOutcome())
        loop.exec();
}

// Ends a loop at the first paint of a picture once armed: the window paints
// its pictures together, so by the time the loop has returned, the last
// pass is on the screen.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget& window, QEventLoop& loop)
        : loop_(loop)
    {
        for (QWidget* view : window.findChildren<lessons::image_block::PictureView*>())
            view->installEventFilter(this);
    }

    void Arm() { armed_ = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (armed_ && event->type() == QEvent::Paint)
            loop_.quit();
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop& loop_;
    bool armed_ = false;
};

void SliderOverTwelveMegapixels(benchmark::State& state)
{
    LessonState shared;
    ImageBlockWindow window(shared, nullptr, "Image Block");
    window.ShowPicture(block::MakeTestImage(block::TestImage::Texture, kWidth, kHeight), "texture");
    window.show();
    QApplication::processEvents();
    WaitForPass(window);

    LoopStallProbe probe;
    int finished = 0;
    for (auto _ : state) {
        QEventLoop loop;
        int moves = 0;
        QTimer mover;
        mover.setInterval(kMoveInterval);
        int quality = 0;
        QObject::connect(&mover, &QTimer::timeout, [&] {
            // Back and forth over most of the range, as a hand would.
            quality = 10 + (moves * 3) % 80;
            window.SetQuality(quality);
            if (++moves == kMoves)
                mover.stop();
        });
        // The last pass counts once it is painted, not when its figures come.
        PaintWatch painted(window, loop);
        const auto connection = QObject::connect(&window, &ImageBlockWindow::PassFinished, [&] {
            ++finished;
            const lessons::image_block::PassOutcome* outcome = window.CurrentOutcome();
            if (moves == kMoves && outcome != nullptr && outcome->Steps == dct::ScaledLuminanceTable(quality))
                painted.Arm();
        });
        probe.Start();
        mover.start();
        loop.exec();
        QObject::disconnect(connection);
        if (finished == 0)
            state.SkipWithError("no pass was shown");
    }
    state.counters["longest_stall_ms"] = probe.LongestMs();
    state.counters["passes_shown"] = finished;
    state.SetLabel("4000x3000, 125 moves 8 ms apart");
}
BENCHMARK(SliderOverTwelveMegapixels)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
