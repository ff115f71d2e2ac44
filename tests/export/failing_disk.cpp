#include "failing_disk.h"

#include "full_file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

FailingDisk::FailingDisk() : backing_(dir_.File("backing"))
{
    std::filesystem::create_directory(backing_);
    if (geteuid() != 0 || !RunQuietly("mount -t tmpfs -o size=1m tmpfs " + backing_))
        return;
    backingMounted_ = true;
    fileSystem_.emplace(LoopFileSystem::Kind::Ext2, backing_);
}

FailingDisk::~FailingDisk()
{
    fileSystem_.reset();
    // The loop device lets go of its image as it is detached, which may come
    // after the file system's unmount returns; a lazy unmount waits for that.
    if (backingMounted_)
        RunQuietly("umount -l " + backing_);
}

void FailingDisk::FailNewWrites()
{
    const int root = open(Root().c_str(), O_RDONLY | O_DIRECTORY);
    if (root >= 0) {
        syncfs(root);
        close(root);
    }
    FillUp(backing_ + "/filler");
}
