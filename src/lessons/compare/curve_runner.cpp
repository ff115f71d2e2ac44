#include "lessons/compare/curve_runner.h"

#include "platform/failure_message.h"

#include <QMetaObject>

#include <sys/resource.h>
#include <unistd.h>

#include <exception>
#include <new>
#include <utility>

namespace lessons::compare {

namespace {

// As the Image Block's pass: below the window's thread, which gets the
// processor first on a busy machine. The curve's own threads inherit it.
constexpr int kWorkerNiceness = 10;

QString FailureReason(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::bad_alloc&) {
        return CurveRunner::tr("not enough memory for a picture this large");
    } catch (const std::exception& error) {
        return platform::ErrorMessage(error);
    } catch (...) {
        return CurveRunner::tr("an unknown failure");
    }
}

} // namespace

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
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kWorkerNiceness);
        CurveControl control;
        control.cancel = cancel.get();
        control.progress = [this, reply](int done, int total) { reply([this, done, total] { emit Progress(done, total); }); };
        try {
            if (std::optional<Curve> curve = QualityCurve(picture, control)) {
                auto finished = std::make_shared<const Curve>(std::move(*curve));
                reply([this, finished] { emit Finished(finished); });
            }
        } catch (...) {
            const QString reason = FailureReason(std::current_exception());
            reply([this, reason] { emit Failed(reason); });
        }
    });
}

} // namespace lessons::compare
