#include "lessons/image_block/colour_pass_runner.h"

#include "block/shared_rows.h"
#include "jpeg/jpeg_encode.h"
#include "jpeg/jpeg_levels.h"
#include "lessons/common/worker_thread.h"
#include "lessons/image_block/image_pass_runner.h"
#include "picture/colour_picture.h"

#include <QMetaObject>

#include <algorithm>
#include <exception>
#include <future>
#include <utility>

namespace lessons::image_block {

namespace {

std::shared_ptr<const ColourStudy> MakeStudy(const ColourPassRunner::ColourRead& read, block::ChromaSampling sampling,
                                             QSize shownArea)
{
    auto picture = std::make_shared<const block::ColourImage>(read());
    auto study = std::make_shared<ColourStudy>();
    study->Planes = block::MakePlanes(*picture, sampling);
    study->Shown = picture::SharedQImageOf(picture);
    if (!shownArea.isEmpty() && !study->Shown.isNull())
        study->Fitted = FitCopies(study->Shown, FittedSizeIn(study->Shown.size(), shownArea));
    study->Picture = std::move(picture);
    return study;
}

std::shared_ptr<const ColourOutcome> RunPass(std::shared_ptr<const ColourStudy> study, int quality, QSize rebuiltArea,
                                             const std::atomic<bool>& cancel, std::function<void(int, int)> progress,
                                             block::RowWorkers& workers)
{
    block::ImagePassControl control;
    control.Sharing.Workers = &workers;
    control.Cancel = &cancel;
    control.Progress = std::move(progress);
    control.KeepLevels = true;
    const block::ColourImage& picture = *study->Picture;
    const block::ChromaSampling sampling = study->Planes.Sampling;
    const block::ColourTables tables = block::ScaledColourTables(quality);
    const bool fits = jpeg::FitsJpeg(picture.Width, picture.Height);
    // libjpeg's own file needs only the pixels, and the pass's threads leave
    // room for one more: it is made beside the pass, not after it.
    auto libjpegBytes = std::async(std::launch::async, [&] {
        return fits && !cancel ? jpeg::EncodeColourBaseline(picture, sampling, tables).size() : std::size_t{0};
    });
    std::optional<block::ColourResult> result = block::CompressColour(picture, study->Planes, tables, control);
    if (!result || cancel)
        return nullptr;
    // The picture is rebuilt from the planes; the window shows only it.
    result->RebuiltPlanes = {};
    auto outcome = std::make_shared<ColourOutcome>();
    auto rebuilt = std::make_shared<const block::ColourImage>(std::move(result->Rebuilt));
    result->Rebuilt = {rebuilt->Width, rebuilt->Height, {}};
    outcome->Rebuilt = picture::SharedQImageOf(rebuilt);
    // The picture on the screen is scaled while the file is written.
    auto fitted = std::async(std::launch::async, [&] {
        return rebuiltArea.isEmpty() || outcome->Rebuilt.isNull()
                   ? QImage()
                   : FittedPicture(outcome->Rebuilt, FittedSizeIn(outcome->Rebuilt.size(), rebuiltArea));
    });
    if (fits)
        outcome->Jpeg = jpeg::EncodeColourLevels(result->Levels, sampling, picture.Width, picture.Height, tables);
    // The file holds the levels now.
    result->Levels = {};
    outcome->RebuiltFitted = fitted.get();
    outcome->LibjpegBytes = libjpegBytes.get();
    if (cancel)
        return nullptr;
    outcome->Study = std::move(study);
    outcome->Quality = quality;
    outcome->Tables = tables;
    outcome->Result = std::move(*result);
    return outcome;
}

} // namespace

std::shared_ptr<const block::ColourPlanes> PlanesOf(const std::shared_ptr<const ColourStudy>& study)
{
    return study ? std::shared_ptr<const block::ColourPlanes>(study, &study->Planes) : nullptr;
}

ColourPassRunner::ColourPassRunner(QObject* parent) : QObject(parent)
{
    // One pass winding down while the next one runs.
    pool_.setMaxThreadCount(2);
}

ColourPassRunner::~ColourPassRunner()
{
    Cancel();
    pool_.waitForDone();
}

void ColourPassRunner::Cancel()
{
    if (cancel_)
        *cancel_ = true;
    ++generation_;
    running_ = false;
}

void ColourPassRunner::Start(std::shared_ptr<const ColourStudy> study, ColourRead read, block::ChromaSampling sampling,
                             int quality, QSize shownArea, QSize rebuiltArea)
{
    Cancel();
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    const unsigned generation = generation_;
    running_ = true;
    // Replies are queued to this object: dropped with it, run on its thread,
    // and ignored once a later start has replaced theirs.
    const auto reply = [this, generation](auto said) {
        QMetaObject::invokeMethod(
            this,
            [this, generation, said = std::move(said)] {
                if (generation == generation_)
                    said();
            },
            Qt::QueuedConnection);
    };
    const auto progress = [reply, this](int done, int total) { reply([this, done, total] { emit Progress(done, total); }); };
    pool_.start([this, study = std::move(study), read = std::move(read), sampling, quality, shownArea, rebuiltArea,
                 cancel = cancel_, reply, progress]() mutable {
        LowerWorkerPriority();
        std::shared_ptr<const ColourOutcome> outcome;
        std::exception_ptr failure;
        try {
            if (!study) {
                study = MakeStudy(read, sampling, shownArea);
                reply([this, study] { emit Studied(study); });
            }
            // A core is left to the window's own thread.
            std::call_once(workersMade_, [this] {
                workers_ = std::make_unique<block::RowWorkers>(std::max(1, block::ThreadsAvailable() - 1));
            });
            if (!*cancel)
                outcome = RunPass(study, quality, rebuiltArea, *cancel, progress, *workers_);
        } catch (...) {
            failure = std::current_exception();
        }
        const QString reason = failure ? WorkerFailureReason(failure) : QString();
        reply([this, outcome, reason] {
            running_ = false;
            if (outcome)
                emit Finished(outcome);
            else if (!reason.isEmpty())
                emit Failed(reason);
        });
    });
}

} // namespace lessons::image_block
