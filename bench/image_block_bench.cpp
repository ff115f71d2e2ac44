// The GUI thread while the quality slider moves over a picture of 12
// megapixels: every move restudies the block and asks for the whole-picture
// pass on its worker, and each finished pass is shown. What counts is the
// longest time the event loop went without a turn, which must stay under a
// 60 Hz frame (16.7 ms) for the window never to feel stuck, how often the
// whole picture's figures come during a drag, and how soon the last
// quality's come once the slider stops: the pass's own, and every one,
// libjpeg's own file's size the last.
//
// The drag uses only what every build of the window has, so that
// image_block_bench_pair.sh can build it against an older tree as well.
#include "block/test_images.h"
#include "loop_stall_probe.h"
#include "dct/jpeg_quality.h"
#include "lessons/image_block/image_block_window.h"
#include "lessons/image_block/image_pass_runner.h"
#include "lessons/image_block/picture_view.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>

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

// The window on screen with the picture of 12 megapixels, its first pass done.
void ShowOnTexture(ImageBlockWindow& window)
{
    window.ShowPicture(block::MakeTestImage(block::TestImage::Texture, kWidth, kHeight), "texture");
    window.show();
    QApplication::processEvents();
    WaitForPass(window);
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
    ShowOnTexture(window);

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

// A hand on the slider's knob: pressed, moved and released by mouse events
// posted to the window, which Qt delivers as it delivers the window system's,
// through the window to the slider that holds the grab.
class SliderHand {
public:
    explicit SliderHand(QSlider& slider) : slider_(slider) {}

    void Press()
    {
        const QRect handle = SubRect(QStyle::SC_SliderHandle);
        pressed_ = handle.center();
        pressedValue_ = slider_.value();
        Post(QEvent::MouseButtonPress, pressed_, Qt::LeftButton);
    }

    // Where the knob is to be, for a value, as the slider turns a pointer
    // into a value: pixels along the groove less the knob's width.
    void MoveTo(int value)
    {
        const QRect groove = SubRect(QStyle::SC_SliderGroove);
        const QRect handle = SubRect(QStyle::SC_SliderHandle);
        const int span = groove.width() - handle.width();
        const auto at = [&](int v) {
            return QStyle::sliderPositionFromValue(slider_.minimum(), slider_.maximum(), v, span);
        };
        Post(QEvent::MouseMove, pressed_ + QPoint(at(value) - at(pressedValue_), 0), Qt::NoButton);
    }

    void Release(int value)
    {
        MoveTo(value);
        Post(QEvent::MouseButtonRelease, last_, Qt::LeftButton);
    }

private:
    QRect SubRect(QStyle::SubControl part) const
    {
        QStyleOptionSlider option;
        option.initFrom(&slider_);
        option.orientation = slider_.orientation();
        option.minimum = slider_.minimum();
        option.maximum = slider_.maximum();
        option.sliderPosition = pressedValue_ < 0 ? slider_.sliderPosition() : pressedValue_;
        option.sliderValue = option.sliderPosition;
        option.singleStep = slider_.singleStep();
        option.pageStep = slider_.pageStep();
        option.upsideDown = slider_.invertedAppearance() != (slider_.layoutDirection() == Qt::RightToLeft);
        if (slider_.orientation() == Qt::Horizontal)
            option.state |= QStyle::State_Horizontal;
        return slider_.style()->subControlRect(QStyle::CC_Slider, &option, part, &slider_);
    }

    void Post(QEvent::Type type, QPoint inSlider, Qt::MouseButton button)
    {
        last_ = inSlider;
        QWindow* window = slider_.window()->windowHandle();
        const QPointF inWindow = slider_.mapTo(slider_.window(), inSlider);
        const QPointF global = slider_.mapToGlobal(inSlider);
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QCoreApplication::postEvent(window, new QMouseEvent(type, inWindow, inWindow, global, button, held, {}));
    }

    QSlider& slider_;
    QPoint pressed_;
    QPoint last_;
    int pressedValue_ = -1;
};

// A drag of a few seconds at a steady pace, a move every 8 ms, the knob
// sweeping qualities 10 to 90 or back in 1.2 s, then held still halfway, on a
// quality no pass before it had.
constexpr int kDragMs = 3000;
constexpr int kDragMoveMs = 8;
constexpr int kSweepMs = 1200;
// A build whose last figures never come fails rather than hangs.
constexpr int kGiveUpMs = 20000;

// The line of the figures that the pass gives, PSNR and levels: the one
// that changes with every pass, whatever comes after it.
QString PassLine(const QString& figures)
{
    return figures.section('\n', 1, 1);
}

// Whether the figures give the size of libjpeg's own file, which a build may
// work out after the pass.
bool LibjpegLineHasItsSize(const QString& figures)
{
    static const QRegularExpression size("libjpeg's own DCT: [0-9]+ bytes");
    return size.match(figures).hasMatch();
}

int QualityAt(qint64 ms)
{
    const double phase = double(ms % (2 * kSweepMs)) / kSweepMs;
    const double across = phase <= 1.0 ? phase : 2.0 - phase;
    return 10 + int(std::lround(80.0 * across));
}

void SliderDraggedOverTwelveMegapixels(benchmark::State& state)
{
    LessonState shared;
    ImageBlockWindow window(shared, nullptr, "Image Block");
    ShowOnTexture(window);
    auto* slider = window.findChild<QSlider*>("Quality");
    auto* figures = window.findChild<QLabel*>("PictureFigures");
    if (slider == nullptr || figures == nullptr) {
        state.SkipWithError("no quality slider or figures in the window");
        return;
    }

    double updatesPerSecond = 0.0;
    double longestGapMs = 0.0;
    double passFiguresMs = 0.0;
    double lastFiguresMs = 0.0;
    LoopStallProbe probe;
    for (auto _ : state) {
        window.SetQuality(QualityAt(0));
        WaitForPass(window);
        SliderHand hand(*slider);
        QEventLoop loop;
        QElapsedTimer clock;
        QTimer mover;
        mover.setTimerType(Qt::PreciseTimer);
        mover.setInterval(kDragMoveMs);
        int lastQuality = QualityAt(0);
        qint64 stoppedAt = -1;
        qint64 lastUpdate = 0;
        int updates = 0;
        bool passArrived = false;
        bool arrived = false;
        QString shown = PassLine(figures->text());
        QObject::connect(&mover, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            lastQuality = QualityAt(std::min<qint64>(now, kDragMs));
            hand.MoveTo(lastQuality);
            if (now >= kDragMs) {
                mover.stop();
                stoppedAt = clock.nsecsElapsed();
            }
        });
        // Looked at every turn of the loop: a new line of the pass's own
        // figures is an update. Once the hand is still, the pass's figures
        // of the table shown come first, under no other quality, and the
        // last are every figure of that table, libjpeg's own file's size too.
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            const QString text = figures->text();
            if (PassLine(text) != shown) {
                shown = PassLine(text);
                if (stoppedAt < 0 && shown.contains("PSNR")) {
                    const qint64 now = clock.elapsed();
                    longestGapMs = std::max(longestGapMs, double(now - lastUpdate));
                    lastUpdate = now;
                    ++updates;
                }
            }
            if (stoppedAt < 0 || slider->value() != lastQuality || window.CurrentOutcome() == nullptr ||
                window.Steps() != dct::ScaledLuminanceTable(lastQuality) || !shown.startsWith("PSNR"))
                return;
            const double since = double(clock.nsecsElapsed() - stoppedAt) / 1e6;
            if (!passArrived) {
                passFiguresMs = since;
                passArrived = true;
            }
            if (LibjpegLineHasItsSize(text)) {
                lastFiguresMs = since;
                arrived = true;
                loop.quit();
            }
        });
        QTimer::singleShot(kGiveUpMs, &loop, &QEventLoop::quit);
        hand.Press();
        clock.start();
        probe.Start();
        mover.start();
        watch.start();
        loop.exec();
        watch.stop();
        hand.Release(lastQuality);
        QApplication::processEvents();
        longestGapMs = std::max(longestGapMs, double(kDragMs - lastUpdate));
        updatesPerSecond = updates * 1000.0 / kDragMs;
        if (!arrived)
            state.SkipWithError("the last quality's figures never came");
        else if (slider->value() != lastQuality)
            state.SkipWithError("the slider did not follow the drag");
    }
    state.counters["updates_per_s"] = updatesPerSecond;
    state.counters["longest_gap_ms"] = longestGapMs;
    state.counters["pass_figures_ms"] = passFiguresMs;
    state.counters["last_figures_ms"] = lastFiguresMs;
    state.counters["longest_stall_ms"] = probe.LongestMs();
    state.SetLabel("4000x3000, a 3 s drag, a move every 8 ms");
}
BENCHMARK(SliderDraggedOverTwelveMegapixels)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
