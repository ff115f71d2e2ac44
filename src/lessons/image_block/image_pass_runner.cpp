#include "lessons/image_block/image_pass_runner.h"

#include "picture/grey_picture.h"

#include <QMetaObject>

#include <sys/resource.h>
#include <unistd.h>

#include <utility>

namespace {

constexpr int kWorkerNiceness = 10;

// Everything the window shows of the pass, or nothing once cancelled.
std::shared_ptr<const PassOutcome> RunPass(std::shared_ptr<const GreyImage> image, const StepTable& steps,
                                           QSize fittedSize, const std::atomic<bool>& cancel,
                                           std::function<void(int, int)> progress)
{
    ImagePassControl control;
    control.Cancel = &cancel;
    control.Progress = std::move(progress);
    std::optional<ImageResult> result = CompressImage(*image, steps, control);
    if (!result || cancel)
        return nullptr;
    auto outcome = std::make_shared<PassOutcome>();
    outcome->Jpeg = EncodeBaseline(*image, steps);
    if (cancel)
        return nullptr;
    outcome->Original = std::move(image);
    outcome->Steps = steps;
    outcome->Rebuilt = QImageOf(result->Rebuilt);
    if (!fittedSize.isEmpty())
        outcome->RebuiltFitted =
            outcome->Rebuilt.scaled(fittedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    outcome->Result = std::move(*result);
    return outcome;
}

} // namespace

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

void ImagePassRunner::Start(std::shared_ptr<const GreyImage> image, const StepTable& steps, QSize fittedSize)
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
        try {
            outcome = RunPass(image, steps, fittedSize, *cancel, progress);
        } catch (...) {
            // A picture the window holds was checked when it was made; a
            // failure here leaves the earlier result on show.
        }
        QMetaObject::invokeMethod(
            this,
            [this, generation, outcome] {
                if (generation != generation_)
                    return;
                running_ = false;
                if (outcome)
                    emit Finished(outcome);
            },
            Qt::QueuedConnection);
    });
}
