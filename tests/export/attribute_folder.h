#pragma once

#include "loop_file_system.h"
#include "scratch_dir.h"

#include <memory>
#include <string>

// A folder, open to every user, on a file system that keeps user.* extended
// attributes and POSIX ACLs: the scratch folder where its file system does
// (tmpfs may not), else a loop-mounted ext4, which needs root. Available()
// is false where neither can be had.
class AttributeFolder {
public:
    AttributeFolder();

    bool Available() const { return !root_.empty(); }
    std::string File(const std::string& name) const { return root_ + "/" + name; }
    std::string Root() const { return root_; }

private:
    ScratchDir dir_;
    std::unique_ptr<LoopFileSystem> loop_;
    std::string root_;
};

// The value of the extended attribute name of the file at path, or "(none)".
std::string AttributeValue(const std::string& path, const std::string& name);
