#include "lessons/image_block/colour_pass_runner.h"

#include "block/box_reduce.h"
#include "block/colour_bands.h"
#include "block/shared_rows.h"
#include "jpeg/jpeg_colour_bands.h"
#include "jpeg/jpeg_encode.h"
#include "jpeg/jpeg_levels.h"
#include "lessons/common/worker_thread.h"
#include "lessons/image_block/image_pass_runner.h"
#include "picture/colour_picture.h"

#include <QMetaObject>

#include <malloc.h>

#include <algorithm>
#include <exception>
#include <future>
#include <utility>

namespace lessons::image_block {

namespace {

// MCU rows the pass hands over at a time: enough that each plane's share of
// a band keeps every core busy, few enough that a band's rebuilt rows and
// levels are a trifle beside the picture.
constexpr int kBandMcuRows = 8;

// The room a study or a pass freed, tens of megabytes on a photograph (its
// file, the bands, the grey pass it replaced), given back to the system: the
// allocator keeps what each thread frees in that thread's own pool, where
// the threads of the next pass seldom find it, so the window's memory would
// only grow.
void GiveBackFreedRoom()
{
    malloc_trim(0);
}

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

// Everything the window shows of the pass, or nothing once cancelled. The
// rebuilt picture comes band by band as the file of its levels is written,
// and each band is reduced for the screen as it comes: neither the levels
// nor the rebuilt picture of the whole is ever held.
std::shared_ptr<const ColourOutcome> RunPass(std::shared_ptr<const ColourStudy> study, int quality, QSize rebuiltArea,
                                             const std::atomic<bool>& cancel, std::function<void(int, int)> progress,
                                             block::RowWorkers& workers)
{
    const block::ColourImage& picture = *study->Picture;
    const block::ChromaSampling sampling = study->Planes.Sampling;
    const block::ColourTables tables = block::ScaledColourTables(quality);
    const bool fits = jpeg::FitsJpeg(picture.Width, picture.Height);
    block::ImagePassControl control;
    control.Sharing.Workers = &workers;
    control.Cancel = &cancel;
    control.Progress = std::move(progress);
    control.KeepLevels = fits;
    // libjpeg's own file needs only the pixels, and the pass's threads leave
    // room for one more: it is made beside the pass, not after it.
    // Only its size is shown, so the file is counted, never held.
    auto libjpegBytes = std::async(std::launch::async, [&] {
        return fits ? jpeg::ColourBaselineSize(picture, sampling, tables, cancel).value_or(0) : std::size_t{0};
    });
    const QSize size(picture.Width, picture.Height);
    const QSize fittedSize = rebuiltArea.isEmpty() ? QSize() : FittedSizeIn(size, rebuiltArea);
    const int factor = fittedSize.isEmpty() ? 1 : ReductionFactor(size, fittedSize);
    block::ColourReducer reducer(picture.Width, picture.Height, factor);
    const auto reduce = [&reducer](const block::ColourBand& band) {
        const block::ColourImage& rows = band.Rebuilt;
        reducer.Add({rows.Pixels.data(), 3 * std::ptrdiff_t{rows.Width}, rows.Width, rows.Height});
    };
    auto outcome = std::make_shared<ColourOutcome>();
    block::ColourBandPass pass(picture, study->Planes, tables, control, kBandMcuRows);
    if (fits) {
        outcome->Jpeg = jpeg::EncodeColourBands(pass, sampling, picture.Width, picture.Height, tables, reduce);
    } else {
        while (pass.Next())
            reduce(pass.Band());
    }
    if (pass.Cancelled() || cancel)
        return nullptr;
    outcome->Rebuilt.Factor = factor;
    outcome->Rebuilt.Reduced = picture::SharedQImageOf(std::make_shared<const block::ColourImage>(reducer.Take()));
    if (!fittedSize.isEmpty() && !outcome->Rebuilt.Reduced.isNull())
        outcome->Rebuilt.Fitted = ScaledPicture(outcome->Rebuilt.Reduced, fittedSize);
    outcome->LibjpegBytes = libjpegBytes.get();
    if (cancel)
        return nullptr;
    outcome->Result = pass.Figures();
    outcome->Study = std::move(study);
    outcome->Quality = quality;
    outcome->Tables = tables;
    return outcome;
}

} // namespace

std::shared_ptr<const block::ColourPlanes> PlanesOf(const std::shared_ptr<const ColourStudy>& study)
{
    return study ? std::shared_ptr<const block::ColourPlanes>(study, &study->Planes) : nullptr;
}

ColourPassRunner::ColourPassRunner(QObject* parent, std::shared_ptr<std::mutex> room)
    : QObject(parent), room_(std::move(room)), schedule_(this, [this](Request request) {
          if (cancel_)
              *cancel_ = true;
          Launch(std::move(request));
      })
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
    schedule_.Forget();
}

void ColourPassRunner::Start(std::shared_ptr<const ColourStudy> study, ColourRead read, block::ChromaSampling sampling,
                             int quality, QSize shownArea, QSize rebuiltArea)
{
    Cancel();
    Launch({std::move(study), std::move(read), sampling, quality, shownArea, rebuiltArea});
}

void ColourPassRunner::Follow(std::shared_ptr<const ColourStudy> study, ColourRead read, block::ChromaSampling sampling,
                              int quality, QSize shownArea, QSize rebuiltArea)
{
    if (!running_ || !study || study != runningStudy_) {
        Start(std::move(study), std::move(read), sampling, quality, shownArea, rebuiltArea);
        return;
    }
    schedule_.Wait({std::move(study), std::move(read), sampling, quality, shownArea, rebuiltArea});
}

void ColourPassRunner::Launch(Request request)
{
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    const unsigned generation = ++generation_;
    running_ = true;
    runningStudy_ = request.Study;
    schedule_.Started();
    // Replies are queued to this object: dropped with it, run on its thread,
    // and ignored once a later launch has replaced theirs.
    const auto reply = [this, generation](auto said) {
        QMetaObject::invokeMethod(
            this,
            [this, generation, said = std::move(said)] {
                if (generation == generation_)
                    said();
            },
            Qt::QueuedConnection);
    };
    const auto progress = [reply, this](int done, int total) {
        reply([this, done, total] {
            schedule_.Progressed(done, total);
            emit Progress(done, total);
        });
    };
    pool_.start([this, request = std::move(request), cancel = cancel_, generation, reply, progress]() mutable {
        LowerWorkerPriority();
        std::shared_ptr<const ColourOutcome> outcome;
        std::exception_ptr failure;
        try {
            const std::lock_guard turn(*room_);
            std::shared_ptr<const ColourStudy> study = request.Study;
            if (!study && !*cancel) {
                study = MakeStudy(request.Read, request.Sampling, request.ShownArea);
                GiveBackFreedRoom();
                reply([this, study] {
                    runningStudy_ = study;
                    emit Studied(study);
                });
            }
            // A core is left to the window's own thread.
            std::call_once(workersMade_, [this] {
                workers_ = std::make_unique<block::RowWorkers>(std::max(1, block::ThreadsAvailable() - 1));
            });
            if (!*cancel)
                outcome = RunPass(std::move(study), request.Quality, request.RebuiltArea, *cancel, progress, *workers_);
            GiveBackFreedRoom();
        } catch (...) {
            failure = std::current_exception();
        }
        const QString reason = failure ? WorkerFailureReason(failure) : QString();
        QMetaObject::invokeMethod(
            this, [this, generation, outcome, reason] { Ended(generation, outcome, reason); }, Qt::QueuedConnection);
    });
}

void ColourPassRunner::Ended(unsigned generation, std::shared_ptr<const ColourOutcome> outcome, const QString& reason)
{
    if (generation != generation_)
        return;
    running_ = false;
    // The quality that waited starts before this one is shown, so the window
    // sees that more is coming; a failure of the one it waited for is moot.
    if (std::optional<Request> next = schedule_.Next()) {
        Launch(std::move(*next));
        if (!outcome)
            return;
    }
    if (outcome)
        emit Finished(outcome);
    else if (!reason.isEmpty())
        emit Failed(reason);
}

} // namespace lessons::image_block
