/*
 * Puts an optional earlier file on a small mounted file system and then fills the rest with zeros,
 * so that a later write finds no room.
 */
#include "full_file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>

void FillUp(const std::string& path)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    const std::array<char, 1024> zeros{};
    while (fd >= 0 && write(fd, zeros.data(), zeros.size()) > 0) {
    }
    // Single bytes fill the last partial block.
    while (fd >= 0 && write(fd, zeros.data(), 1) > 0) {
    }
    if (fd >= 0) {
        // Makes the zeros take their blocks on disk, not merely sit in the page cache.
        fsync(fd);
        close(fd);
    }
}

FullFileSystem::FullFileSystem(const std::string& name, const std::string& earlierContent, bool withEarlier,
                               LoopFileSystem::Kind kind)
    : fileSystem_(kind)
{
    if (!fileSystem_.Available())
        return;
    if (withEarlier)
        WriteWholeFile(Root() + "/" + name, earlierContent);
    FillUp(Root() + "/filler");
}
