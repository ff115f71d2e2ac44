#include "lessons/image_block/image_pass_runner.h"

#include "jpeg/jpeg_levels.h"
#include "lessons/common/worker_thread.h"
#include "lessons/image_block/picture_view.h"
#include "picture/grey_picture.h"

#include <QMetaObject>

#include <algorithm>
#include <functional>
#include <exception>
#include <new>
#include <utility>

namespace lessons::image_block {

namespace {

// The rebuilt picture scaled to size from its pixels where they are; one
// that needs no scaling is copied, since the view reads memory it does not
// keep.
QImage FittedCopy(const block::GreyImage& rebuilt, QSize size)
{
    const QImage view(rebuilt.Pixels.data(), rebuilt.Width, rebuilt.Height, rebuilt.Width, QImage::Format_Grayscale8);
    QImage fitted = FittedPicture(view, size);
    if (fitted.constBits() == view.constBits())
        fitted = view.copy();
    return fitted;
}

// Everything the window shows of the pass, or nothing once cancelled.
std::shared_ptr<const PassOutcome> RunPass(std::shared_ptr<const block::GreyImage> image, const block::StepTable& steps,
                                           int quality, QSize fittedSize, const std::shared_ptr<std::atomic<bool>>& cancel,
                                           std::function<void(int, int)> progress, block::RowWorkers& workers)
{
    // Given up while it waited for its turn.
    if (*cancel)
        return nullptr;
    const bool fitsJpeg = jpeg::FitsJpeg(image->Width, image->Height);
    block::ImagePassControl control;
    control.Sharing.Workers = &workers;
    control.Cancel = cancel.get();
    control.Progress = std::move(progress);
    // The file's size is counted as its levels are worked out; the file
    // itself is written only when it is saved.
    control.CountScanBytes = fitsJpeg;
    std::optional<block::ImageResult> result = block::CompressImage(*image, steps, control);
    if (!result || *cancel)
        return nullptr;
    auto outcome = std::make_shared<PassOutcome>();
    outcome->Result = std::move(*result);
    if (fitsJpeg)
        outcome->FileBytes = jpeg::GreyLevelFileBytes(outcome->Result.ScanBytes);
    if (!fittedSize.isEmpty())
        outcome->RebuiltFitted = FittedCopy(outcome->Result.Rebuilt, fittedSize);
    outcome->Original = std::move(image);
    outcome->Steps = steps;
    outcome->Quality = quality;
    return outcome;
}

} // namespace

QImage RebuiltPicture(const std::shared_ptr<const PassOutcome>& outcome)
{
    return picture::SharedQImageOf(std::shared_ptr<const block::GreyImage>(outcome, &outcome->Result.Rebuilt));
}

ImagePassRunner::ImagePassRunner(QObject* parent, std::shared_ptr<std::mutex> room)
    : QObject(parent), room_(std::move(room)), schedule_(this, [this](Request request) {
          if (cancel_)
              *cancel_ = true;
          Launch(std::move(request));
      })
{
    // One pass winding down while the next one runs.
    pool_.setMaxThreadCount(2);
}

ImagePassRunner::~ImagePassRunner()
{
    Cancel();
    pool_.waitForDone();
}

void ImagePassRunner::Cancel()
{
    if (cancel_)
        *cancel_ = true;
    ++generation_;
    running_ = false;
    runningImage_.reset();
    schedule_.Forget();
}

void ImagePassRunner::Start(std::shared_ptr<const block::GreyImage> image, const block::StepTable& steps, QSize fittedSize,
                            int quality)
{
    Cancel();
    Launch({std::move(image), steps, fittedSize, quality});
}

void ImagePassRunner::Follow(std::shared_ptr<const block::GreyImage> image, const block::StepTable& steps,
                             QSize fittedSize, int quality)
{
    if (!running_ || image != runningImage_) {
        Start(std::move(image), steps, fittedSize, quality);
        return;
    }
    schedule_.Wait({std::move(image), steps, fittedSize, quality});
}

void ImagePassRunner::Launch(Request request)
{
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    const unsigned generation = ++generation_;
    running_ = true;
    runningImage_ = request.Image;
    schedule_.Started();
    // Replies are queued to this object: dropped with it, run on its thread,
    // and ignored once a later launch has replaced theirs.
    const auto progress = [this, generation](int done, int total) {
        QMetaObject::invokeMethod(
            this,
            [this, generation, done, total] {
                if (generation != generation_)
                    return;
                schedule_.Progressed(done, total);
                emit Progress(done, total);
            },
            Qt::QueuedConnection);
    };
    pool_.start([this, request = std::move(request), cancel = cancel_, generation, progress] {
        LowerWorkerPriority();
        std::shared_ptr<const PassOutcome> outcome;
        std::exception_ptr failure;
        try {
            // A core is left to the window's own thread.
            std::call_once(workersMade_, [this] {
                workers_ = std::make_unique<block::RowWorkers>(std::max(1, block::ThreadsAvailable() - 1));
            });
            const std::lock_guard turn(*room_);
            outcome = RunPass(request.Image, request.Steps, request.Quality, request.FittedSize, cancel, progress,
                              *workers_);
        } catch (...) {
            failure = std::current_exception();
        }
        // Made a sentence here, once, rather than on the window's thread.
        const QString reason = failure ? WorkerFailureReason(failure) : QString();
        QMetaObject::invokeMethod(
            this, [this, generation, outcome, reason] { Ended(generation, outcome, reason); }, Qt::QueuedConnection);
    });
}

void ImagePassRunner::Ended(unsigned generation, std::shared_ptr<const PassOutcome> outcome, const QString& reason)
{
    if (generation != generation_)
        return;
    // The table that waited starts once this one is shown, the runner
    // running meanwhile so that the window sees more is coming: the window
    // lets go of the picture it showed before the next pass lays out its
    // own, so a drag holds the picture on show and the one being made, never
    // a third. A failure of the one it waited for is moot.
    if (schedule_.Waiting()) {
        if (outcome)
            emit Finished(std::move(outcome));
        if (std::optional<Request> next = schedule_.Next())
            Launch(std::move(*next));
        return;
    }
    running_ = false;
    if (outcome)
        emit Finished(outcome);
    else if (!reason.isEmpty())
        emit Failed(reason);
}

} // namespace lessons::image_block
