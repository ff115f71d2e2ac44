#include "lessons/image_block/image_pass_runner.h"

#include "jpeg/jpeg_encode.h"
#include "jpeg/jpeg_lesson.h"
#include "jpeg/jpeg_levels.h"
#include "lessons/image_block/picture_view.h"
#include "picture/grey_picture.h"
#include "platform/failure_message.h"

#include <QMetaObject>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <exception>
#include <new>
#include <utility>

namespace lessons::image_block {

namespace {

constexpr int kWorkerNiceness = 10;

// Everything the window shows of the pass, or nothing once cancelled.
std::shared_ptr<const PassOutcome> RunPass(std::shared_ptr<const block::GreyImage> image, const block::StepTable& steps,
                                           QSize fittedSize, const std::atomic<bool>& cancel,
                                           std::function<void(int, int)> progress, block::RowWorkers& workers)
{
    block::ImagePassControl control;
    control.Sharing.Workers = &workers;
    control.Cancel = &cancel;
    control.Progress = std::move(progress);
    std::optional<block::ImageResult> result = block::CompressImage(*image, steps, control);
    if (!result || cancel)
        return nullptr;
    auto outcome = std::make_shared<PassOutcome>();
    if (jpeg::FitsJpeg(image->Width, image->Height)) {
        // The levels are worked out again band by band as the file is
        // written: kept from the pass, they would take four bytes a pixel.
        block::RowsQuantising sharing;
        sharing.Workers = &workers;
        outcome->Jpeg = jpeg::EncodeLesson(*image, steps, sharing);
        if (cancel)
            return nullptr;
        outcome->LibjpegBytes = jpeg::EncodeBaseline(*image, steps).size();
        if (cancel)
            return nullptr;
    }
    outcome->Original = std::move(image);
    outcome->Steps = steps;
    outcome->Result = std::move(*result);
    if (!fittedSize.isEmpty()) {
        // Scaled from the pixels where they are; a picture that needs no
        // scaling is copied, since the view reads memory it does not keep.
        const block::GreyImage& rebuilt = outcome->Result.Rebuilt;
        const QImage view(rebuilt.Pixels.data(), rebuilt.Width, rebuilt.Height, rebuilt.Width, QImage::Format_Grayscale8);
        outcome->RebuiltFitted = FittedPicture(view, fittedSize);
        if (outcome->RebuiltFitted.constBits() == view.constBits())
            outcome->RebuiltFitted = view.copy();
    }
    return outcome;
}

} // namespace

QString PassFailureReason(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::bad_alloc&) {
        return ImagePassRunner::tr("not enough memory for a picture this large");
    } catch (const std::exception& error) {
        return platform::ErrorMessage(error);
    } catch (...) {
        return ImagePassRunner::tr("an unknown failure");
    }
}

QImage RebuiltPicture(const std::shared_ptr<const PassOutcome>& outcome)
{
    return picture::SharedQImageOf(std::shared_ptr<const block::GreyImage>(outcome, &outcome->Result.Rebuilt));
}

ImagePassRunner::ImagePassRunner(QObject* parent) : QObject(parent)
{
    // One pass winding down while the next one runs.
    pool_.setMaxThreadCount(2);
}

ImagePassRunner::~ImagePassRunner()
{
    if (cancel_)
        *cancel_ = true;
    pool_.waitForDone();
}

void ImagePassRunner::Start(std::shared_ptr<const block::GreyImage> image, const block::StepTable& steps, QSize fittedSize)
{
    if (cancel_)
        *cancel_ = true;
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    const unsigned generation = ++generation_;
    running_ = true;
    // Replies are queued to this object: dropped with it, run on its thread,
    // and ignored once a later start has replaced theirs.
    const auto progress = [this, generation](int done, int total) {
        QMetaObject::invokeMethod(
            this,
            [this, generation, done, total] {
                if (generation == generation_)
                    emit Progress(done, total);
            },
            Qt::QueuedConnection);
    };
    pool_.start([this, image = std::move(image), steps, fittedSize, cancel = cancel_, generation, progress] {
        // Below the GUI thread, so that on a busy machine the window is the
        // one that gets the processor first. The pool is this runner's own,
        // so no other work inherits it.
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kWorkerNiceness);
        std::shared_ptr<const PassOutcome> outcome;
        std::exception_ptr failure;
        try {
            // A core is left to the window's own thread.
            std::call_once(workersMade_, [this] {
                workers_ = std::make_unique<block::RowWorkers>(std::max(1, block::ThreadsAvailable() - 1));
            });
            outcome = RunPass(image, steps, fittedSize, *cancel, progress, *workers_);
        } catch (...) {
            failure = std::current_exception();
        }
        // Made a sentence here, once, rather than on the window's thread.
        const QString reason = failure ? PassFailureReason(failure) : QString();
        QMetaObject::invokeMethod(
            this,
            [this, generation, outcome, reason] {
                if (generation != generation_)
                    return;
                running_ = false;
                if (outcome)
                    emit Finished(outcome);
                else if (!reason.isEmpty())
                    emit Failed(reason);
            },
            Qt::QueuedConnection);
    });
}

} // namespace lessons::image_block
