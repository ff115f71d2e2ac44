#include "export/descriptor_write.h"

#include "export/file_failure.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace files {

namespace {

constexpr int kReaderPatienceMs = 3000;

// Ignores SIGPIPE and SIGXFSZ while it lives, so that the write which meets
// them fails with EPIPE or EFBIG instead; the earlier handling comes back after.
class WriteSignalsIgnored {
public:
    WriteSignalsIgnored()
    {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGPIPE, &ignore, &pipe_);
        sigaction(SIGXFSZ, &ignore, &fileSize_);
    }
    ~WriteSignalsIgnored()
    {
        sigaction(SIGPIPE, &pipe_, nullptr);
        sigaction(SIGXFSZ, &fileSize_, nullptr);
    }
    WriteSignalsIgnored(const WriteSignalsIgnored&) = delete;
    WriteSignalsIgnored& operator=(const WriteSignalsIgnored&) = delete;

private:
    struct sigaction pipe_ {};
    struct sigaction fileSize_ {};
};

// Waits until fd takes more bytes; false if it does not within the patience.
bool WaitUntilWritable(int fd)
{
    pollfd watched{fd, POLLOUT, 0};
    int ready;
    while ((ready = poll(&watched, 1, kReaderPatienceMs)) < 0 && errno == EINTR) {
    }
    return ready > 0;
}

} // namespace

void WriteAllTo(int fd, std::string_view bytes, const std::string& path)
{
    const WriteSignalsIgnored quiet;
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (written < 0 && errno == EAGAIN) {
            if (!WaitUntilWritable(fd))
                ThrowWriteError(path, FileReason::ReaderStalled);
        } else if (written < 0 && errno != EINTR) {
            ThrowWriteError(path, errno);
        } else if (written == 0) {
            ThrowWriteError(path, EIO);
        }
    }
}

} // namespace files
