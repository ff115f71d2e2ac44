#include "export/file_read.h"

#include "export/unique_fd.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

std::string ReadFileBytes(const std::string& path)
{
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    if (!fd)
        ThrowReadError(path, errno);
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
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
}
