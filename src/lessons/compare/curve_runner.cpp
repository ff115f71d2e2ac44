#include "lessons/compare/curve_runner.h"

#include "lessons/common/worker_thread.h"

#include <QMetaObject>

#include <exception>
#include <new>
#include <utility>

namespace lessons::compare {

CurveRunner::CurveRunner(QObject* parent) : QObject(parent)
{
    // One curve winding down while the next one runs.
    pool_.setMaxThreadCount(2);
}

CurveRunner::~CurveRunner()
{
    if (cancel_)
        *cancel_ = true;
    pool_.waitForDone();
}

void CurveRunner::Start(ComparedPicture picture)
{
    if (cancel_)
        *cancel_ = true;
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    const unsigned generation = ++generation_;
    // Replies are queued to this object: dropped with it, run on its thread,
    // and ignored once a later start has replaced theirs.
    const auto reply = [this, generation](auto work) {
        QMetaObject::invokeMethod(
            this,
            [this, generation, work = std::move(work)] {
                if (generation == generation_)
                    work();
            },
            Qt::QueuedConnection);
    };
    pool_.start([this, picture = std::move(picture), cancel = cancel_, reply] {
        LowerWorkerPriority();
        CurveControl control;
        control.cancel = cancel.get();
        control.progress = [this, reply](int done, int total) { reply([this, done, total] { emit Progress(done, total); }); };
        try {
            if (std::optional<Curve> curve = QualityCurve(picture, control)) {
                auto finished = std::make_shared<const Curve>(std::move(*curve));
                reply([this, finished] { emit Finished(finished); });
            }
        } catch (...) {
            const QString reason = WorkerFailureReason(std::current_exception());
            reply([this, reason] { emit Failed(reason); });
        }
    });
}

} // namespace lessons::compare
