/*
 * Runs each piece of work on a pool thread with its own cancel flag and generation number, and
 * queues its replies to the receiver's thread, where one from an older generation is dropped.
 */
#include "lessons/compare/latest_job.h"

#include "lessons/common/worker_thread.h"

#include <QMetaObject>

#include <utility>

namespace lessons::compare {

LatestJob::LatestJob(QObject* receiver) : receiver_(receiver)
{
    // One start winding down while the next one runs.
    pool_.setMaxThreadCount(2);
}

LatestJob::~LatestJob()
{
    Cancel();
    pool_.waitForDone();
}

void LatestJob::Cancel()
{
    if (cancel_)
        *cancel_ = true;
    // Replies compare generation_ on the receiver's thread and it is not atomic, so Start and
    // Cancel belong on that thread too.
    ++generation_;
}

void LatestJob::Start(Work work)
{
    Cancel();
    // A fresh flag for each start, so the earlier work goes on reading its own, already true.
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    const unsigned generation = generation_;
    Reply reply = [this, generation](std::function<void()> said) {
        QMetaObject::invokeMethod(
            receiver_,
            [this, generation, said = std::move(said)] {
                if (generation == generation_)
                    said();
            },
            Qt::QueuedConnection);
    };
    pool_.start([work = std::move(work), reply = std::move(reply), cancel = cancel_] {
        LowerWorkerPriority();
        work(*cancel, reply);
    });
}

} // namespace lessons::compare
