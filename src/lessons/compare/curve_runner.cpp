/*
 * Runs QualityCurve for a picture as a LatestJob, off the window's thread, and turns its progress,
 * curve or failure into signals through replies, which a later start silences.
 */
#include "lessons/compare/curve_runner.h"

#include "lessons/common/worker_thread.h"

#include <exception>
#include <utility>

namespace lessons::compare {

CurveRunner::CurveRunner(QObject* parent) : QObject(parent), job_(this) {}

void CurveRunner::Start(ComparedPicture picture)
{
    job_.Start([this, picture = std::move(picture)](const std::atomic<bool>& cancel, const LatestJob::Reply& reply) {
        CurveControl control;
        control.cancel = &cancel;
        // cancel and reply are only borrowed here, so control must not outlive this run of the
        // work.
        control.progress = [this, &reply](int done, int total) { reply([this, done, total] { emit Progress(done, total); }); };
        try {
            // An empty result ends the work with neither Finished nor Failed.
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
