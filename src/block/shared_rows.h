// Rows of work shared among threads, the caller's among them: each thread
// takes the next row not yet taken until none is left, so a slow core or a
// busy one holds back no more than the row it is on.
#pragma once

#include <atomic>
#include <functional>

namespace block {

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
};

// Whether every row was done and no report refused to go on. An exception
// of any Work or Report stops the sharing and is thrown again here once
// every thread has finished.
bool ShareRows(const RowSharing& sharing);

// The threads a sharing of Threads = 0 uses: one a core, at least one.
int ThreadsAvailable();

} // namespace block
