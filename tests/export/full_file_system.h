#pragma once

#include "loop_file_system.h"

#include <string>

// A loop-mounted file system that a filler file leaves without a free block.
// Only root can mount it; elsewhere Available() is false and the test is
// skipped.
class FullFileSystem {
public:
    // The file to stand on it, written before it fills up.
    explicit FullFileSystem(const std::string& name, const std::string& earlierContent, bool withEarlier,
                            LoopFileSystem::Kind kind = LoopFileSystem::Kind::Ext2);

    bool Available() const { return fileSystem_.Available(); }
    std::string Root() const { return fileSystem_.Root(); }

private:
    LoopFileSystem fileSystem_;
};
