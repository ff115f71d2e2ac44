#pragma once

#include "scratch_dir.h"

#include <string>

// A small ext2 file system with 1 KiB blocks, loop-mounted in a scratch
// directory, that a filler file then leaves without a free block. Only root
// can mount it; elsewhere Available() is false and the test is skipped.
class FullFileSystem {
public:
    // The files to stand on it, written before it fills up.
    explicit FullFileSystem(const std::string& name, const std::string& earlierContent, bool withEarlier);
    ~FullFileSystem();
    FullFileSystem(const FullFileSystem&) = delete;
    FullFileSystem& operator=(const FullFileSystem&) = delete;

    bool Available() const { return mounted_; }
    std::string Root() const { return root_; }

private:
    ScratchDir dir_;
    std::string root_;
    bool mounted_ = false;
};
