// What every lesson window's worker thread shares: it runs below the
// window's own thread, and a failure on it is told in one sentence.
#pragma once

#include <QString>

#include <exception>

namespace lessons {

// Puts the calling thread below the window's, so that on a busy machine the
// window is the one that gets the processor first. Threads it starts
// inherit this.
void LowerWorkerPriority();

// What a window says of work that failed on its worker: the sentence of a
// known failure, or, for running out of memory, what that means here.
QString WorkerFailureReason(std::exception_ptr failure);

} // namespace lessons
