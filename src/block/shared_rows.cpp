#include "block/shared_rows.h"

#include <algorithm>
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
        // Joined before the sharing's end is read: a thread's rows are all
        // written by then.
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
{
    const int helpers = (threads > 0 ? threads : ThreadsAvailable()) - 1;
    try {
        for (int i = 0; i < helpers; ++i)
            threads_.emplace_back([this] { Wait(); });
    } catch (const std::system_error&) {
        // As many helpers as could be had.
    }
}

RowWorkers::~RowWorkers()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    threads_.clear();
}

void RowWorkers::Wait()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || (job_ != nullptr && places_ > 0); });
        if (stopping_)
            return;
        --places_;
        ++busy_;
        const std::function<void()>& job = *job_;
        lock.unlock();
        job();
        lock.lock();
        if (--busy_ == 0)
            done_.notify_all();
    }
}

void RowWorkers::Run(int helpers, const std::function<void()>& helperJob, const std::function<void()>& callerJob)
{
    const std::lock_guard turn(turn_);
    {
        const std::lock_guard lock(mutex_);
        job_ = &helperJob;
        places_ = std::min(helpers, Helpers());
    }
    wake_.notify_all();
    // Closed first, so that a helper waking late takes no part in a job
    // that is over; then every helper that took part has finished, even
    // when the caller's part has failed.
    const auto close = [this] {
        std::unique_lock lock(mutex_);
        job_ = nullptr;
        places_ = 0;
        done_.wait(lock, [this] { return busy_ == 0; });
    };
    try {
        callerJob();
    } catch (...) {
        close();
        throw;
    }
    close();
}

} // namespace block
