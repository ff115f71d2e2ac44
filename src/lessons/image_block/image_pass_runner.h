// The whole picture through one table, worked out on a thread of its own so
// the window stays responsive: the lesson's pass (with its progress and
// cancel), the size of the JPEG file of its levels, counted by the pass
// itself, and the rebuilt picture ready to show. A new start cancels the
// pass still running; only the latest start ever finishes or fails. While a
// slider moves, Follow lets the pass running finish first, so that a steady
// drag still shows results, and runs the latest table once that one is done,
// or at once when the tables stop coming.
#pragma once

#include "block/block_types.h"
#include "block/grey_image.h"
#include "block/image_pass.h"
#include "lessons/image_block/follow_schedule.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QThreadPool>

#include <QString>

#include <atomic>
#include <cstddef>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>

namespace lessons::image_block {

struct PassOutcome {
    std::shared_ptr<const block::GreyImage> Original;
    block::StepTable Steps{};
    block::ImageResult Result;
    // The size of the file of the lesson's levels; none for a picture no
    // JPEG file holds.
    std::optional<std::size_t> FileBytes;
    QImage RebuiltFitted; // Result.Rebuilt scaled to the size asked for
    // The JPEG quality whose table Steps is, or 0 for a table of one's own.
    int Quality = 0;
};

// The outcome's rebuilt picture as a Qt picture of its very pixels, which
// keeps the outcome as long as it or a copy of it lives.
QImage RebuiltPicture(const std::shared_ptr<const PassOutcome>& outcome);

class ImagePassRunner : public QObject {
    Q_OBJECT

public:
    // The passes of every runner given the same room take turns in it, so
    // that one given up lets go of its pictures before the next, of any
    // runner, lays out its own.
    explicit ImagePassRunner(QObject* parent = nullptr, std::shared_ptr<std::mutex> room = std::make_shared<std::mutex>());
    // Cancels the pass and waits for the worker, which libjpeg may keep a
    // moment longer.
    ~ImagePassRunner() override;

    void Start(std::shared_ptr<const block::GreyImage> image, const block::StepTable& steps, QSize fittedSize,
               int quality = 0);
    // The same for a table that follows a moving slider. The pass running on
    // the same picture is not thrown away, since it ends sooner than a new
    // one would: this table waits for it, in place of any table waiting
    // before, and starts when it finishes, or, if no other follows within a
    // few moves of a slider and the pass running has done less than half
    // its rows, at once in its place.
    void Follow(std::shared_ptr<const block::GreyImage> image, const block::StepTable& steps, QSize fittedSize,
                int quality);
    // The slider has been let go, so no table follows: the one waiting
    // starts at once in place of the pass running, however far that is.
    void Settle() { schedule_.Settle(); }
    // Cancels the pass running and the table waiting: nothing of theirs
    // arrives, not even their progress.
    void Cancel();
    bool Running() const { return running_; }
    const std::shared_ptr<std::mutex>& Room() const { return room_; }

signals:
    // Block rows done out of all, of the pass running.
    void Progress(int done, int total);
    // A pass that ran to its end: the latest start's, or one a later Follow
    // waited for, whose Steps are then not the latest.
    void Finished(std::shared_ptr<const PassOutcome> outcome);
    // Why the latest start could not be worked out, in English.
    void Failed(const QString& reason);

private:
    struct Request {
        std::shared_ptr<const block::GreyImage> Image;
        block::StepTable Steps{};
        QSize FittedSize;
        int Quality = 0;
    };
    void Launch(Request request);
    void Ended(unsigned generation, std::shared_ptr<const PassOutcome> outcome, const QString& reason);

    QThreadPool pool_;
    // Made by the first pass, on a worker, so that its threads share the
    // worker's lower priority; kept for every pass after.
    std::once_flag workersMade_;
    std::unique_ptr<block::RowWorkers> workers_;
    // Held by the pass under way.
    std::shared_ptr<std::mutex> room_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    unsigned generation_ = 0;
    bool running_ = false;
    // The picture of the pass running, and the tables that follow it.
    std::shared_ptr<const block::GreyImage> runningImage_;
    FollowSchedule<Request> schedule_;
};

} // namespace lessons::image_block
