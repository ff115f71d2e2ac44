#include "export/file_replace.h"

#include "export/descriptor_write.h"
#include "export/link_target.h"
#include "export/unique_fd.h"
#include "export/write_error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>

namespace {

constexpr int kTemporaryNameTries = 100;

// Never waits for a pipe's reader, and never makes a terminal ours.
constexpr int kOpenFlags = O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// The existing file at target opened for writing, or nothing if there is none.
std::optional<UniqueFd> OpenExisting(const std::string& target, const std::string& path)
{
    UniqueFd fd(open(target.c_str(), kOpenFlags));
    if (fd)
        return fd;
    const int error = errno;
    if (error == ENOENT)
        return std::nullopt;
    struct stat info {};
    if (error == ENXIO && stat(target.c_str(), &info) == 0 && S_ISFIFO(info.st_mode))
        ThrowWriteError(path, "No program is reading from the pipe");
    ThrowWriteError(path, error);
}

struct TemporaryFile {
    std::string name;
    UniqueFd fd;
};

// A new file beside target, under a hidden name no other file has. With
// mode 0666 a new text.txt follows the umask and the folder's default ACL.
std::optional<TemporaryFile> CreateBeside(const std::string& target, mode_t mode, int& error)
{
    static unsigned counter = 0;
    const std::filesystem::path name = target;
    const std::filesystem::path folder = name.has_parent_path() ? name.parent_path() : ".";
    for (int tries = 0; tries < kTemporaryNameTries; ++tries) {
        std::string hidden = ".";
        hidden += name.filename().string();
        hidden += '.';
        hidden += std::to_string(getpid());
        hidden += '.';
        hidden += std::to_string(++counter);
        const std::string candidate = (folder / hidden).string();
        UniqueFd fd(open(candidate.c_str(), kOpenFlags | O_CREAT | O_EXCL, mode));
        if (fd)
            return TemporaryFile{candidate, std::move(fd)};
        if (errno != EEXIST)
            break;
    }
    error = errno;
    return std::nullopt;
}

void WriteInPlace(UniqueFd fd, bool truncate, std::string_view content, const std::string& path)
{
    if (truncate && ftruncate(fd.get(), 0) != 0)
        ThrowWriteError(path, errno);
    WriteAllTo(fd.get(), content, path);
    if (fd.Close() != 0)
        ThrowWriteError(path, errno);
}

// The permission bits of the file being replaced, which its successor takes over.
struct KeptMode {
    bool kept = false;
    mode_t bits = 0;
};

// Fills the temporary file, puts it on disk and gives it target's name.
void Complete(TemporaryFile& temporary, KeptMode mode, const std::string& target, std::string_view content,
              const std::string& path)
{
    WriteAllTo(temporary.fd.get(), content, path);
    if (mode.kept && fchmod(temporary.fd.get(), mode.bits) != 0)
        ThrowWriteError(path, errno);
    if (fsync(temporary.fd.get()) != 0 || temporary.fd.Close() != 0)
        ThrowWriteError(path, errno);
    if (rename(temporary.name.c_str(), target.c_str()) != 0)
        ThrowWriteError(path, errno);
}

void ReplaceThroughTemporary(TemporaryFile temporary, KeptMode mode, const std::string& target,
                             std::string_view content, const std::string& path)
{
    try {
        Complete(temporary, mode, target, content, path);
    } catch (...) {
        unlink(temporary.name.c_str());
        throw;
    }
}

} // namespace

void ReplaceFileContent(const std::string& path, std::string_view content)
{
    const std::string target = LinkTarget(path);
    std::optional<UniqueFd> existing = OpenExisting(target, path);
    struct stat info {};
    if (existing && fstat(existing->get(), &info) != 0)
        ThrowWriteError(path, errno);
    if (existing && !S_ISREG(info.st_mode)) {
        WriteInPlace(std::move(*existing), false, content, path);
        return;
    }

    const KeptMode mode{existing.has_value(), static_cast<mode_t>(info.st_mode & 07777)};
    int error = 0;
    std::optional<TemporaryFile> temporary = CreateBeside(target, mode.kept ? 0600 : 0666, error);
    if (temporary) {
        ReplaceThroughTemporary(std::move(*temporary), mode, target, content, path);
        return;
    }
    // A folder that takes no new file still lets a writable file be rewritten.
    if (existing && (error == EACCES || error == EPERM)) {
        WriteInPlace(std::move(*existing), true, content, path);
        return;
    }
    ThrowWriteError(path, error);
}
