// A new file beside the one it is to replace, under a hidden name no other
// file has, that is removed again unless it takes the other's name.
#pragma once

#include "export/descriptor_calls.h"
#include "export/unique_fd.h"

#include <sys/types.h>

#include <optional>
#include <string>

namespace files {

class TemporaryFile {
public:
    // Creates it in target's folder with mode, which the umask and the
    // folder's default ACL then narrow as for any new file. Nothing, with
    // error set, when the folder takes no new file.
    static std::optional<TemporaryFile> CreateBeside(const std::string& target, mode_t mode, int& error);

    ~TemporaryFile();
    TemporaryFile(TemporaryFile&& other) noexcept;
    TemporaryFile& operator=(TemporaryFile&&) = delete;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd() const { return fd_.get(); }

    // Puts the content on disk and closes the file; 0 or the error number.
    int SyncAndClose(const DescriptorCalls& calls);

    // Gives the file target's name; 0, after which it is no longer removed,
    // or rename's error number.
    int RenameOver(const std::string& target);

private:
    TemporaryFile(std::string name, UniqueFd fd) : name_(std::move(name)), fd_(std::move(fd)) {}

    std::string name_;
    UniqueFd fd_;
};

} // namespace files
