#include "full_file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

constexpr std::uintmax_t kImageBytes = 256 * 1024;

bool Run(const std::string& command)
{
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// Writes zeros into a new file at path until the file system takes no more.
void FillUp(const std::string& path)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    const std::array<char, 1024> zeros{};
    while (fd >= 0 && write(fd, zeros.data(), zeros.size()) > 0) {
    }
    // Single bytes fill the last partial block.
    while (fd >= 0 && write(fd, zeros.data(), 1) > 0) {
    }
    if (fd >= 0)
        close(fd);
}

} // namespace

FullFileSystem::FullFileSystem(const std::string& name, const std::string& earlierContent, bool withEarlier)
    : root_(dir_.File("mnt"))
{
    const std::string image = dir_.File("fs.img");
    std::filesystem::create_directory(root_);
    {
        std::FILE* file = std::fopen(image.c_str(), "wb");
        if (!file)
            return;
        std::fclose(file);
    }
    std::filesystem::resize_file(image, kImageBytes);
    if (geteuid() != 0 || !Run("mke2fs -q -F -t ext2 -b 1024 -m 0 " + image) ||
        !Run("mount -o loop " + image + " " + root_))
        return;
    mounted_ = true;
    if (withEarlier)
        WriteWholeFile(root_ + "/" + name, earlierContent);
    FillUp(root_ + "/filler");
}

FullFileSystem::~FullFileSystem()
{
    if (mounted_)
        Run("umount " + root_);
}
