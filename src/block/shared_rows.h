// Rows of work shared among threads, the caller's among them: each thread
// takes the next row not yet taken until none is left, so a slow core or a
// busy one holds back no more than the row it is on.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace block {

class RowWorkers;

struct RowSharing {
    int Rows = 0;
    // At most this many threads, the caller's included; 0 for one a core.
    int Threads = 0;
    // Read before each row is taken; once true, no thread takes another.
    const std::atomic<bool>* Cancel = nullptr;
    // Called on any thread with a row from 0 to Rows - 1, each exactly once
    // unless the sharing stops. Each call may write only what that row owns.
    std::function<void(int row)> Work;
    // Called on the caller's thread with the rows finished so far, after
    // each row it finishes itself and once after the last row of all;
    // returning false stops the sharing.
    std::function<bool(int done)> Report;
    // Threads kept waiting for work, as a window keeps them for pass after
    // pass; without them the sharing starts threads of its own, which costs
    // tens of microseconds each.
    RowWorkers* Workers = nullptr;
};

// Whether every row was done and no report refused to go on. An exception
// of any Work or Report stops the sharing and is thrown again here once
// every thread has finished.
bool ShareRows(const RowSharing& sharing);

// The threads a sharing of Threads = 0 uses: one a core, at least one.
int ThreadsAvailable();

// Threads that wait for sharings to help with, one sharing at a time (the
// callers of several take turns), until the workers are destroyed. Starting
// or waking a thread costs its starter tens of microseconds on some
// machines, so the work of it is spread: the caller starts one helper,
// which starts the others while the caller goes on, and each thread that
// joins a sharing wakes two more, so that the wake-ups run side by side and
// only the helpers a sharing asks for wake at all.
class RowWorkers {
public:
    // Helpers for a caller's thread: threads - 1 of them, or one a core
    // but one for 0.
    explicit RowWorkers(int threads = 0);
    ~RowWorkers();
    RowWorkers(const RowWorkers&) = delete;
    RowWorkers& operator=(const RowWorkers&) = delete;

    int Helpers() const { return static_cast<int>(calls_.size()); }

    // Runs helperJob, which must not throw, on up to helpers of the waiting
    // threads while the caller runs callerJob, and returns once every helper
    // that took part is done. A helper that wakes after the caller's part
    // has ended takes no part, so a late one holds nothing back.
    void Run(int helpers, const std::function<void()>& helperJob, const std::function<void()>& callerJob);

private:
    // Each on a cache line of its own: a helper's wake-ups are its alone.
    struct alignas(64) Calls {
        std::mutex Mutex;
        std::condition_variable Woken;
        std::uint32_t Count = 0;
    };

    void Serve(int helper);
    void Call(int helper);
    void WakeMore();
    bool Enter();
    void Leave();
    void Close();

    std::mutex turn_; // one Run at a time
    // Written while no helper can enter, read by the helpers that entered.
    const std::function<void()>* job_ = nullptr;
    int wanted_ = 0;
    std::atomic<int> toWake_{0}; // the next helper to wake in the job
    // The helpers in the job now, with kClosed set while none may enter.
    std::atomic<int> inside_;
    std::mutex closeMutex_;
    std::condition_variable closed_; // the last helper inside has left
    std::atomic<bool> stopping_{false};
    std::vector<Calls> calls_;
    // Helper 0, which starts and at the end joins the others.
    std::jthread starter_;
};

} // namespace block
