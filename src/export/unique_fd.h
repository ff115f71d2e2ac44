// A file descriptor that is closed when it goes, unless it was given up
// before to be closed with its result checked.
#pragma once

#include <unistd.h>

#include <utility>

namespace files {

class UniqueFd {
public:
    explicit UniqueFd(int fd = -1) : fd_(fd) {}
    ~UniqueFd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept
    {
        std::swap(fd_, other.fd_);
        return *this;
    }

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

    // Gives the descriptor up, for the caller to close and check the result,
    // which on some file systems is the first to report that the data did
    // not reach the disk.
    int Release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

} // namespace files
