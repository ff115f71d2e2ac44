/*
 * Lowers the calling thread through its nice value and turns a caught exception into a sentence by
 * throwing it again.
 */
#include "lessons/common/worker_thread.h"

#include "platform/failure_message.h"

#include <QCoreApplication>

#include <sys/resource.h>
#include <unistd.h>

#include <new>

namespace lessons {

namespace {

constexpr int kWorkerNiceness = 10;

} // namespace

void LowerWorkerPriority()
{
    // Linux keeps a nice value for each thread, so gettid() leaves the window's thread as it was.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kWorkerNiceness);
}

QString WorkerFailureReason(std::exception_ptr failure)
{
    try {
        // failure must not be null. bad_alloc is caught before std::exception, its base, which
        // would otherwise take it.
        std::rethrow_exception(failure);
    } catch (const std::bad_alloc&) {
        return QCoreApplication::translate("WorkerThread", "not enough memory for a picture this large");
    } catch (const std::exception& error) {
        return platform::ErrorMessage(error);
    } catch (...) {
        return QCoreApplication::translate("WorkerThread", "an unknown failure");
    }
}

} // namespace lessons
