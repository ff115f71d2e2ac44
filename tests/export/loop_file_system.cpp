/*
 * Makes an image file, formats it with mke2fs and loop-mounts it, each step needing the one
 * before. A failed fopen or command leaves mounted_ false, so the destructor unmounts only what
 * was mounted. It does so before dir_, destroyed after its body, removes the tree that holds the
 * mount point.
 */
#include "loop_file_system.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

constexpr std::uintmax_t kImageBytes = 256 * 1024;

std::string MakeCommand(LoopFileSystem::Kind kind, const std::string& image, int reservedPercent)
{
    // No journal: it would not fit, and it plays no part in the faults.
    const std::string type = kind == LoopFileSystem::Kind::Ext2 ? "-t ext2" : "-t ext4 -O ^has_journal";
    return "mke2fs -q -F " + type + " -b 1024 -m " + std::to_string(reservedPercent) + " " + image;
}

} // namespace

bool RunQuietly(const std::string& command)
{
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

const char* NameOf(LoopFileSystem::Kind kind)
{
    return kind == LoopFileSystem::Kind::Ext2 ? "ext2" : "ext4";
}

LoopFileSystem::LoopFileSystem(Kind kind, const std::string& imageFolder, int reservedPercent)
    : root_(dir_.File("mnt"))
{
    const std::string image = imageFolder.empty() ? dir_.File("fs.img") : imageFolder + "/fs.img";
    std::filesystem::create_directory(root_);
    {
        std::FILE* file = std::fopen(image.c_str(), "wb");
        if (!file)
            return;
        std::fclose(file);
    }
    // Extends the empty file with zeros: 256 KiB in 1024-byte blocks gives mke2fs 256 blocks.
    std::filesystem::resize_file(image, kImageBytes);
    // The user is checked first, so without root neither command runs.
    if (geteuid() != 0 || !RunQuietly(MakeCommand(kind, image, reservedPercent)) || !RunQuietly("mount -o loop " + image + " " + root_))
        return;
    mounted_ = true;
}

LoopFileSystem::~LoopFileSystem()
{
    if (mounted_)
        RunQuietly("umount " + root_);
}
