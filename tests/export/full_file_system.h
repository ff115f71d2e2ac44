#pragma once

#include "loop_file_system.h"

#include <string>

// A loop-mounted file system that a filler file leaves without a free block.
// Only root can mount it; elsewhere Available() is false and the test is
// skipped.
// Writes zeros into a new file at path until the file system takes no more.
void FillUp(const std::string& path);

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
