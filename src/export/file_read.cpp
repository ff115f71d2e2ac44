#include "export/file_read.h"

#include "export/unique_fd.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <limits>

namespace files {

namespace {

// One read, tried again when a signal cuts it short; 0 only at the end.
std::size_t ReadSome(const UniqueFd& fd, const std::string& path, void* into, std::size_t count)
{
    for (;;) {
        const ssize_t got = ::read(fd.get(), into, count);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            ThrowReadError(path, errno);
    }
}

// The rest of the open file, refused with EFBIG once it passes limit bytes.
// Room for the bytes expected is taken at once: grown by doubling, a
// photograph's file would take twice its size for a moment, and leave the
// smaller buffers behind in the allocator.
std::string ReadToEnd(const UniqueFd& fd, const std::string& path, std::size_t limit, std::size_t expected = 0)
{
    std::string bytes;
    bytes.reserve(std::min(expected, limit));
    char chunk[65536];
    for (;;) {
        const std::size_t got = ReadSome(fd, path, chunk, sizeof chunk);
        if (got == 0)
            return bytes;
        if (got > limit - bytes.size())
            ThrowReadError(path, EFBIG);
        bytes.append(chunk, got);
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
    return RegularFileReader(path, limit).ReadRest();
}

RegularFileReader::RegularFileReader(const std::string& path, std::size_t limit) : path_(path), limit_(limit)
{
    if (path.empty())
        throw FileError(FileFailure{FileAction::Read, {}, FileReason::EmptyName, 0});
    fd_ = UniqueFd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd_)
        ThrowReadError(path, errno);
    struct stat status {};
    if (::fstat(fd_.get(), &status) != 0)
        ThrowReadError(path, errno);
    if (S_ISDIR(status.st_mode))
        ThrowReadError(path, EISDIR);
    if (!S_ISREG(status.st_mode))
        ThrowReadError(path, FileReason::NotRegularFile);
    if (status.st_size < 0 || static_cast<std::uintmax_t>(status.st_size) > limit)
        ThrowReadError(path, EFBIG);
    size_ = static_cast<std::uint64_t>(status.st_size);
}

std::size_t RegularFileReader::Read(void* into, std::size_t count)
{
    const std::size_t got = ReadSome(fd_, path_, into, count);
    // Bounded again while reading: the file may grow after it was looked at.
    if (at_ + got > limit_)
        ThrowReadError(path_, EFBIG);
    at_ += got;
    return got;
}

void RegularFileReader::Seek(std::uint64_t position)
{
    if (position > std::uint64_t{std::numeric_limits<off_t>::max()})
        ThrowReadError(path_, EINVAL);
    if (::lseek(fd_.get(), static_cast<off_t>(position), SEEK_SET) < 0)
        ThrowReadError(path_, errno);
    at_ = position;
}

std::string RegularFileReader::ReadRest()
{
    std::string rest = ReadToEnd(fd_, path_, at_ < limit_ ? limit_ - static_cast<std::size_t>(at_) : 0,
                                 at_ < size_ ? static_cast<std::size_t>(size_ - at_) : 0);
    at_ += rest.size();
    return rest;
}

bool SameFile(const std::string& first, const std::string& second)
{
    struct stat one {};
    struct stat other {};
    return ::stat(first.c_str(), &one) == 0 && ::stat(second.c_str(), &other) == 0 && one.st_dev == other.st_dev
           && one.st_ino == other.st_ino;
}

} // namespace files
