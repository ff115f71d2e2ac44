#pragma once

#include "loop_file_system.h"
#include "scratch_dir.h"

#include <optional>
#include <string>

// A real disk that starts failing writes: a small file system whose image
// lies on a tmpfs of its own. Once the tmpfs is filled, every block the file
// system has not written before fails to reach the disk, as on a dying
// device; a sync reports it, while the page cache still takes each write.
// Only root can mount it; elsewhere Available() is false.
class FailingDisk {
public:
    FailingDisk();
    ~FailingDisk();
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

    bool Available() const { return fileSystem_ && fileSystem_->Available(); }
    std::string Root() const { return fileSystem_->Root(); }

    // Puts what is written so far on the disk, then leaves it no room.
    void FailNewWrites();

private:
    ScratchDir dir_;
    std::string backing_;
    bool backingMounted_ = false;
    std::optional<LoopFileSystem> fileSystem_;
};
