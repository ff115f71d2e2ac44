#include "block/shared_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <stdexcept>
#include <vector>

namespace {

// Threads started for the sharing, or kept ones of a pool smaller or larger
// than the sharing asks for.
struct Way {
    const char* Name;
    int Threads;
    int Kept; // threads of the pool, 0 for none
};

class ShareRowsWays : public testing::TestWithParam<Way> {};

TEST_P(ShareRowsWays, DoesEveryRowOnceAndReportsOnTheCallersThread)
{
    const Way way = GetParam();
    std::unique_ptr<block::RowWorkers> kept = way.Kept > 0 ? std::make_unique<block::RowWorkers>(way.Kept) : nullptr;
    // Twice through the same workers: a kept pool serves sharing after sharing.
    for (int round = 0; round < 2; ++round) {
        std::vector<std::atomic<int>> times(97);
        std::vector<int> reports;
        std::mutex workersMutex;
        std::set<std::thread::id> workers;
        const auto caller = std::this_thread::get_id();
        block::RowSharing sharing;
        sharing.Rows = static_cast<int>(times.size());
        sharing.Threads = way.Threads;
        sharing.Workers = kept.get();
        sharing.Work = [&](int row) {
            ++times[static_cast<std::size_t>(row)];
            const std::lock_guard lock(workersMutex);
            workers.insert(std::this_thread::get_id());
        };
        sharing.Report = [&](int done) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            reports.push_back(done);
            return true;
        };
        ASSERT_TRUE(block::ShareRows(sharing));
        for (const auto& count : times)
            ASSERT_EQ(count, 1);
        ASSERT_FALSE(reports.empty());
        EXPECT_EQ(reports.back(), sharing.Rows);
        EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
        // No more threads than asked for, however many a pool keeps.
        EXPECT_LE(workers.size(), static_cast<std::size_t>(way.Threads));
    }
}

TEST_P(ShareRowsWays, StopsAtAFailureOrARefusalAndSaysSo)
{
    const Way way = GetParam();
    std::unique_ptr<block::RowWorkers> kept = way.Kept > 0 ? std::make_unique<block::RowWorkers>(way.Kept) : nullptr;
    block::RowSharing failing;
    failing.Rows = 200;
    failing.Threads = way.Threads;
    failing.Workers = kept.get();
    failing.Work = [](int row) {
        if (row == 150)
            throw std::runtime_error("row 150");
    };
    EXPECT_THROW(block::ShareRows(failing), std::runtime_error);

    std::atomic<int> done{0};
    block::RowSharing refused = failing;
    refused.Work = [&done](int) { ++done; };
    refused.Report = [](int) { return false; };
    EXPECT_FALSE(block::ShareRows(refused));

    const std::atomic<bool> cancel{true};
    block::RowSharing cancelled = refused;
    cancelled.Report = {};
    cancelled.Cancel = &cancel;
    done = 0;
    EXPECT_FALSE(block::ShareRows(cancelled));
    EXPECT_EQ(done, 0);
}

// A pool starts its helpers on a thread of its own: one destroyed at once,
// or given work at once, while they are still being started, neither waits
// for them all nor leaves one running.
TEST(RowWorkersTest, CanWorkOrEndWhileItsHelpersAreStillStarting)
{
    for (int round = 0; round < 20; ++round) {
        const block::RowWorkers idle(8);
        block::RowWorkers busy(8);
        std::atomic<int> done{0};
        block::RowSharing sharing;
        sharing.Rows = 40;
        sharing.Workers = &busy;
        sharing.Work = [&done](int) { ++done; };
        ASSERT_TRUE(block::ShareRows(sharing));
        ASSERT_EQ(done, 40);
    }
}

INSTANTIATE_TEST_SUITE_P(Threads, ShareRowsWays,
    testing::Values(Way{"alone", 1, 0}, Way{"started", 6, 0}, Way{"keptFewer", 6, 3}, Way{"keptMore", 3, 8}),
    [](const testing::TestParamInfo<Way>& way) { return std::string(way.param.Name); });

} // namespace
