/*
 * Counts on a pool thread how many bytes a picture takes as a baseline JPEG at a step table,
 * keeping one answer at a time. Count notes the request in latest_ and starts a worker, whose
 * queued reply reaches Ended, which stores the size and signals. The worker leaves latest_ and
 * generation_ to the object's own thread and shares just the cancel flag with it.
 */
#include "lessons/image_block/libjpeg_counter.h"

#include "jpeg/jpeg_encode.h"
#include "lessons/common/worker_thread.h"

#include <QMetaObject>

#include <exception>
#include <utility>

namespace lessons::image_block {

LibjpegCounter::LibjpegCounter(QObject* parent) : QObject(parent)
{
    // The encode given up may still be between two looks at its cancel
    // when the next one starts.
    pool_.setMaxThreadCount(2);
}

LibjpegCounter::~LibjpegCounter()
{
    Cancel();
    pool_.waitForDone();
}

void LibjpegCounter::Cancel()
{
    if (cancel_)
        *cancel_ = true;
    cancel_.reset();
    // The flag cannot recall a reply already queued; the raised number makes Ended drop it.
    ++generation_;
    latest_ = {};
}

void LibjpegCounter::Count(std::shared_ptr<const block::GreyImage> image, const block::StepTable& steps)
{
    // Pictures are compared by pointer, not by pixels. A failed count stays in latest_ too, so
    // asking again does nothing until Cancel or another request.
    if (image == latest_.Image && steps == latest_.Steps)
        return;
    Cancel();
    latest_ = {image, steps, std::nullopt};
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    const unsigned generation = generation_;
    pool_.start([this, image = std::move(image), steps, cancel = cancel_, generation] {
        LowerWorkerPriority();
        std::optional<std::size_t> bytes;
        QString reason;
        try {
            bytes = jpeg::BaselineSize(*image, steps, *cancel);
        } catch (...) {
            reason = WorkerFailureReason(std::current_exception());
        }
        // A size given up is nobody's; only the latest table's is told.
        if (!bytes && reason.isEmpty())
            return;
        QMetaObject::invokeMethod(
            this, [this, generation, bytes, reason] { Ended(generation, bytes, reason); }, Qt::QueuedConnection);
    });
}

std::optional<std::size_t> LibjpegCounter::BytesFor(const block::GreyImage* image, const block::StepTable& steps) const
{
    if (image != latest_.Image.get() || steps != latest_.Steps)
        return std::nullopt;
    return latest_.Bytes;
}

void LibjpegCounter::Ended(unsigned generation, std::optional<std::size_t> bytes, const QString& reason)
{
    if (generation != generation_)
        return;
    cancel_.reset();
    if (bytes) {
        latest_.Bytes = bytes;
        emit Counted();
    } else {
        emit Failed(reason);
    }
}

} // namespace lessons::image_block
