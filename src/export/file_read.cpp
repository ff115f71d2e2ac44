#include "export/file_read.h"

#include "export/unique_fd.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <limits>

namespace files {

namespace {

// The rest of the open file, refused with EFBIG once it passes limit bytes.
std::string ReadToEnd(const UniqueFd& fd, const std::string& path, std::size_t limit)
{
    std::string bytes;
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd.get(), chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            ThrowReadError(path, errno);
        if (got == 0)
            return bytes;
        if (static_cast<std::size_t>(got) > limit - bytes.size())
            ThrowReadError(path, EFBIG);
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
}

} // namespace

std::string ReadFileBytes(const std::string& path)
{
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    if (!fd)
        ThrowReadError(path, errno);
    return ReadToEnd(fd, path, std::numeric_limits<std::size_t>::max());
}

std::string ReadRegularFile(const std::string& path, std::size_t limit)
{
    if (path.empty())
        throw FileError(FileFailure{FileAction::Read, {}, FileReason::EmptyName, 0});
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd)
        ThrowReadError(path, errno);
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0)
        ThrowReadError(path, errno);
    if (S_ISDIR(status.st_mode))
        ThrowReadError(path, EISDIR);
    if (!S_ISREG(status.st_mode))
        ThrowReadError(path, FileReason::NotRegularFile);
    if (status.st_size < 0 || static_cast<std::uintmax_t>(status.st_size) > limit)
        ThrowReadError(path, EFBIG);
    // Bounded again while reading: the file may grow after it was looked at.
    return ReadToEnd(fd, path, limit);
}

bool SameFile(const std::string& first, const std::string& second)
{
    struct stat one {};
    struct stat other {};
    return ::stat(first.c_str(), &one) == 0 && ::stat(second.c_str(), &other) == 0 && one.st_dev == other.st_dev
           && one.st_ino == other.st_ino;
}

} // namespace files
