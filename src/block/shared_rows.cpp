#include "block/shared_rows.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace block {

namespace {

// What the threads of one sharing hold in common.
class Sharing {
public:
    explicit Sharing(const RowSharing& sharing)
        : sharing_(sharing)
    {
    }

    // Takes rows until none is left or the sharing stops; only the
    // caller's thread reports.
    void TakeRows(bool reports)
    {
        while (!Stopped()) {
            const int row = next_.fetch_add(1, std::memory_order_relaxed);
            if (row >= sharing_.Rows)
                return;
            try {
                sharing_.Work(row);
                const int done = done_.fetch_add(1, std::memory_order_relaxed) + 1;
                if (reports && sharing_.Report && !sharing_.Report(done)) {
                    refused_ = true;
                    stop_.store(true, std::memory_order_relaxed);
                }
            } catch (...) {
                Fail(std::current_exception());
            }
        }
    }

    // After every thread has finished: the last report, and whether every
    // row was done.
    bool Finish()
    {
        if (failure_)
            std::rethrow_exception(failure_);
        if (refused_ || done_.load(std::memory_order_relaxed) != sharing_.Rows)
            return false;
        return !sharing_.Report || sharing_.Report(sharing_.Rows);
    }

private:
    bool Stopped() const
    {
        return stop_.load(std::memory_order_relaxed)
            || (sharing_.Cancel != nullptr && sharing_.Cancel->load(std::memory_order_relaxed));
    }

    void Fail(std::exception_ptr failure)
    {
        const std::lock_guard lock(failureMutex_);
        if (!failure_)
            failure_ = std::move(failure);
        stop_.store(true, std::memory_order_relaxed);
    }

    const RowSharing& sharing_;
    std::atomic<int> next_{0};
    std::atomic<int> done_{0};
    std::atomic<bool> stop_{false};
    bool refused_ = false; // by the caller's own report, on its own thread
    std::mutex failureMutex_;
    std::exception_ptr failure_;
};

// The helpers each thread that joins a sharing wakes, the caller first:
// the next not yet woken, taken by atomic index, so that a thread that
// wakes late holds back no one's wake-up.
constexpr int kWakesEach = 2;

constexpr int kClosed = 1 << 30;

// Tells the core, where it can be told, that this thread only waits.
void Relax()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

// Longer than the last rows of a pass usually take to finish.
constexpr std::chrono::microseconds kLookBeforeSleeping{200};

} // namespace

int ThreadsAvailable()
{
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

bool ShareRows(const RowSharing& sharing)
{
    Sharing shared(sharing);
    const int wanted = sharing.Threads > 0 ? sharing.Threads : ThreadsAvailable();
    const int threads = std::min(wanted, sharing.Rows);
    if (sharing.Workers != nullptr && threads > 1) {
        sharing.Workers->Run(threads - 1, [&shared] { shared.TakeRows(false); }, [&shared] { shared.TakeRows(true); });
        return shared.Finish();
    }
    {
        // Started here, each taking rows at once; joined before the
        // sharing's end is read, so that a thread's rows are all written by
        // then. Starting them costs more than waking kept ones: a command
        // line that can keep them while it reads its picture does.
        std::vector<std::jthread> helpers;
        try {
            for (int i = 1; i < threads; ++i)
                helpers.emplace_back([&shared] { shared.TakeRows(false); });
        } catch (const std::system_error&) {
            // Fewer threads than asked for still do every row.
        }
        shared.TakeRows(true);
    }
    return shared.Finish();
}

RowWorkers::RowWorkers(int threads)
    : inside_(kClosed)
    , calls_(static_cast<std::size_t>(std::max((threads > 0 ? threads : ThreadsAvailable()) - 1, 0)))
{
    if (calls_.empty())
        return;
    try {
        starter_ = std::jthread([this] {
            std::vector<std::jthread> others;
            for (int i = 1; i < Helpers() && !stopping_.load(std::memory_order_relaxed); ++i) {
                try {
                    others.emplace_back([this, i] { Serve(i); });
                } catch (const std::system_error&) {
                    break; // as many helpers as could be had
                }
            }
            Serve(0);
        });
    } catch (const std::system_error&) {
        // No helper at all: the callers do every row themselves.
    }
}

RowWorkers::~RowWorkers()
{
    stopping_.store(true, std::memory_order_relaxed);
    for (int i = 0; i < Helpers(); ++i)
        Call(i);
    if (starter_.joinable())
        starter_.join();
}

void RowWorkers::Call(int helper)
{
    Calls& calls = calls_[static_cast<std::size_t>(helper)];
    {
        const std::lock_guard lock(calls.Mutex);
        ++calls.Count;
    }
    calls.Woken.notify_one();
}

void RowWorkers::Serve(int helper)
{
    Calls& calls = calls_[static_cast<std::size_t>(helper)];
    std::uint32_t seen = 0;
    for (;;) {
        {
            std::unique_lock lock(calls.Mutex);
            calls.Woken.wait(lock, [&] { return calls.Count != seen; });
            seen = calls.Count;
        }
        if (stopping_.load(std::memory_order_relaxed))
            return;
        if (!Enter())
            continue;
        WakeMore();
        (*job_)();
        Leave();
    }
}

void RowWorkers::WakeMore()
{
    for (int i = 0; i < kWakesEach; ++i) {
        const int helper = toWake_.fetch_add(1, std::memory_order_relaxed);
        if (helper >= wanted_)
            return;
        Call(helper);
    }
}

bool RowWorkers::Enter()
{
    int inside = inside_.load(std::memory_order_relaxed);
    do {
        if ((inside & kClosed) != 0)
            return false;
    } while (!inside_.compare_exchange_weak(inside, inside + 1, std::memory_order_acquire, std::memory_order_relaxed));
    return true;
}

void RowWorkers::Leave()
{
    if (inside_.fetch_sub(1, std::memory_order_release) == (kClosed | 1)) {
        // Under the mutex, so that the caller cannot miss it between
        // looking and sleeping.
        { const std::lock_guard lock(closeMutex_); }
        closed_.notify_one();
    }
}

// Once closed, no helper enters; then every helper inside leaves, each
// within the row it is on. The caller looks for that for a while before it
// sleeps: a sleeping thread takes longer to wake than a row takes to finish.
void RowWorkers::Close()
{
    int inside = inside_.fetch_or(kClosed, std::memory_order_acquire) | kClosed;
    const auto sleepAfter = std::chrono::steady_clock::now() + kLookBeforeSleeping;
    while (inside != kClosed && std::chrono::steady_clock::now() < sleepAfter) {
        for (int i = 0; i < 64 && inside != kClosed; ++i) {
            Relax();
            inside = inside_.load(std::memory_order_acquire);
        }
    }
    if (inside != kClosed) {
        std::unique_lock lock(closeMutex_);
        closed_.wait(lock, [this] { return inside_.load(std::memory_order_acquire) == kClosed; });
    }
}

void RowWorkers::Run(int helpers, const std::function<void()>& helperJob, const std::function<void()>& callerJob)
{
    const std::lock_guard turn(turn_);
    job_ = &helperJob;
    wanted_ = std::min(helpers, Helpers());
    toWake_.store(0, std::memory_order_relaxed);
    inside_.store(0, std::memory_order_release);
    WakeMore();
    try {
        callerJob();
    } catch (...) {
        Close();
        throw;
    }
    Close();
}

} // namespace block
