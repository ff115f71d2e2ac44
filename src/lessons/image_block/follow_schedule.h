// When the passes of a slider's tables run, for a runner that works out one
// at a time. A table that follows a moving slider is not let throw away the
// pass running, which ends sooner than a new one would: it waits, in place
// of any table waiting before, and starts when that pass ends. Once no
// table has come for a while (the slider has stopped, or paused in a slow
// drag) it starts at once in place of a pass that has done less than half
// its rows, since one further on is the sooner done; once the slider is let
// go, in place of any.
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>
#include <utility>

namespace lessons::image_block {

template <typename Request>
class FollowSchedule {
public:
    // replace cancels the pass running and starts the request in its place;
    // the timer belongs to owner.
    FollowSchedule(QObject* owner, std::function<void(Request)> replace)
        : replace_(std::move(replace)), settle_(new QTimer(owner))
    {
        settle_->setSingleShot(true);
        settle_->setInterval(kSettleMs);
        QObject::connect(settle_, &QTimer::timeout, owner, [this] {
            if (2 * rowsDone_ < rowsTotal_)
                Replace();
        });
    }

    // After the pass running, which is on the same picture.
    void Wait(Request request)
    {
        waiting_ = std::move(request);
        settle_->start();
    }
    // Nothing waits any more: a start of its own, or a cancel.
    void Forget()
    {
        waiting_.reset();
        settle_->stop();
    }
    void Started()
    {
        rowsDone_ = 0;
        rowsTotal_ = 1;
    }
    void Progressed(int done, int total)
    {
        rowsDone_ = done;
        rowsTotal_ = total;
    }
    bool Waiting() const { return waiting_.has_value(); }
    // The pass running has ended: what starts next, if anything waits.
    std::optional<Request> Next()
    {
        settle_->stop();
        return std::exchange(waiting_, std::nullopt);
    }
    // The slider has been let go, so no table follows.
    void Settle()
    {
        settle_->stop();
        Replace();
    }

private:
    // A slider reports a move every 8 to 16 ms while a hand drags it: no new
    // table for this long means it has stopped. Shorter would gain a few
    // milliseconds once it stops but take a frame the window missed for a
    // stop; a pass of 12 megapixels takes about as long, so the pass running
    // when it stops is mostly done by then anyway.
    static constexpr int kSettleMs = 30;

    void Replace()
    {
        if (waiting_)
            replace_(*std::exchange(waiting_, std::nullopt));
    }

    std::function<void(Request)> replace_;
    QTimer* settle_;
    std::optional<Request> waiting_;
    // Rows the pass running has done, of all.
    int rowsDone_ = 0;
    int rowsTotal_ = 1;
};

} // namespace lessons::image_block
