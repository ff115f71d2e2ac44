// Work for a window, run on threads of its own so the window stays
// responsive: a new start cancels the work still running, and only the
// latest start's replies ever reach the window.
#pragma once

#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>

namespace lessons::compare {

class LatestJob {
public:
    // Runs a reply on the receiver's thread, unless a later start has come.
    using Reply = std::function<void(std::function<void()> said)>;
    // Read cancel as often as stopping early pays; once true, nothing the
    // work replies is said.
    using Work = std::function<void(const std::atomic<bool>& cancel, const Reply& reply)>;

    // Replies are queued to receiver, so they are dropped with it.
    explicit LatestJob(QObject* receiver);
    // Cancels the work and waits for its thread.
    ~LatestJob();
    LatestJob(const LatestJob&) = delete;
    LatestJob& operator=(const LatestJob&) = delete;

    void Start(Work work);
    // No reply of the work running is said any more.
    void Cancel();

private:
    QObject* receiver_;
    QThreadPool pool_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    unsigned generation_ = 0;
};

} // namespace lessons::compare
