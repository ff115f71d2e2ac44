#include "export/room_check.h"

#include "export/file_failure.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <limits>

namespace files {

namespace {

// st_blocks counts in these, whatever the file system's own block size.
constexpr std::uintmax_t kStatBlockBytes = 512;

// Whether the free space, as the caller may use it, covers what the file
// still lacks for length bytes. Root may also use the blocks kept for it.
bool FreeSpaceCovers(int fd, std::uintmax_t length)
{
    struct stat info {};
    struct statvfs space {};
    // Without the numbers nothing can be told in advance; the writing will.
    if (fstat(fd, &info) != 0 || fstatvfs(fd, &space) != 0 || space.f_frsize == 0)
        return true;
    const std::uintmax_t blockBytes = space.f_frsize;
    const std::uintmax_t wantedBlocks = length / blockBytes + (length % blockBytes != 0 ? 1 : 0);
    const std::uintmax_t heldBytes = static_cast<std::uintmax_t>(info.st_blocks) * kStatBlockBytes;
    const std::uintmax_t heldBlocks = heldBytes / blockBytes;
    if (wantedBlocks <= heldBlocks)
        return true;
    const std::uintmax_t freeBlocks = geteuid() == 0 ? space.f_bfree : space.f_bavail;
    return wantedBlocks - heldBlocks <= freeBlocks;
}

} // namespace

void CheckFileSizeLimit(std::size_t length, const std::string& path)
{
    rlimit limit {};
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && length > limit.rlim_cur)
        ThrowWriteError(path, EFBIG);
}

int ReserveRoom(int fd, std::size_t length)
{
    // fallocate takes no empty range, and an empty file needs no room.
    if (length == 0)
        return 0;
    if (length > static_cast<std::uintmax_t>(std::numeric_limits<off_t>::max()))
        return EFBIG;
    struct stat before {};
    if (fstat(fd, &before) != 0)
        return errno;
    int result;
    while ((result = fallocate(fd, 0, 0, static_cast<off_t>(length))) != 0 && errno == EINTR) {
    }
    if (result == 0)
        return 0;
    const int error = errno;
    if (error == EOPNOTSUPP || error == ENOSYS)
        return FreeSpaceCovers(fd, length) ? 0 : ENOSPC;
    // A reservation that ran out of room part way has grown the file by
    // what it got; the earlier length comes back, and with it the blocks.
    struct stat after {};
    if (fstat(fd, &after) == 0 && after.st_size != before.st_size && ftruncate(fd, before.st_size) != 0)
        return errno;
    return error;
}

} // namespace files
