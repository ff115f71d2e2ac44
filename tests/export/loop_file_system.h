#pragma once

#include "scratch_dir.h"

#include <string>

// A small, empty file system with 1 KiB blocks on an image in a scratch
// directory, loop-mounted there. ext2 has no fallocate, so the writer must
// judge the free space itself; ext4 reserves room and keeps user.* extended
// attributes and ACLs. Only root can mount it; elsewhere Available() is false
// and the test is skipped.
class LoopFileSystem {
public:
    enum class Kind { Ext2, Ext4 };

    // The image lies in imageFolder when one is given, in the scratch
    // directory otherwise. reservedPercent of the blocks are kept for root.
    explicit LoopFileSystem(Kind kind, const std::string& imageFolder = {}, int reservedPercent = 0);
    ~LoopFileSystem();
    LoopFileSystem(const LoopFileSystem&) = delete;
    LoopFileSystem& operator=(const LoopFileSystem&) = delete;

    bool Available() const { return mounted_; }
    // The mounted root, owned by root with mode 0755.
    std::string Root() const { return root_; }

private:
    ScratchDir dir_;
    std::string root_;
    bool mounted_ = false;
};

const char* NameOf(LoopFileSystem::Kind kind);

// Runs a shell command quietly; whether it succeeded.
bool RunQuietly(const std::string& command);
