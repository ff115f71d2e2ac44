#include "export/file_replace.h"

#include "export/descriptor_write.h"
#include "export/file_attributes.h"
#include "export/in_place_write.h"
#include "export/link_target.h"
#include "export/room_check.h"
#include "export/temporary_file.h"
#include "export/unique_fd.h"
#include "export/file_failure.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>

namespace files {

namespace {

// Never waits for a pipe's reader, never makes a terminal ours, and never
// creates or cuts: a missing file is made beside, an existing one is only
// cut once its new content is sure to fit.
constexpr int kOpenFlags = O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// The file at path as the kernel reaches it, following every link itself, so
// that /dev/stdout or /proc/self/fd/1 lead to the pipe they stand for.
// Nothing if there is no file there.
std::optional<UniqueFd> OpenExisting(const std::string& path)
{
    UniqueFd fd(open(path.c_str(), kOpenFlags));
    if (fd)
        return fd;
    const int error = errno;
    if (error == ENOENT)
        return std::nullopt;
    struct stat info {};
    if (error == ENXIO && stat(path.c_str(), &info) == 0 && S_ISFIFO(info.st_mode))
        ThrowWriteError(path, FileReason::NoPipeReader);
    ThrowWriteError(path, error);
}

// Errors by which a folder refuses a new name, or a rename over a name, that
// still leave the open file writable in place: no write permission on the
// folder, a sticky folder and another's file, a name that is a mount point,
// no inode or room for a second copy.
bool InPlaceStillPossible(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
    case EBUSY:
    case EXDEV:
    case ENOSPC:
    case EDQUOT:
    case ENAMETOOLONG:
    case EMLINK:
        return true;
    default:
        return false;
    }
}

// The name that open reached through path's links, if it is one the file
// can be replaced under: a real name of the same file, not /proc's text for
// a deleted file or a pipe.
std::optional<std::string> ReplaceableName(const std::string& path, const struct stat& opened)
{
    std::string target = LinkTarget(path);
    struct stat named {};
    if (lstat(target.c_str(), &named) != 0 || !S_ISREG(named.st_mode) || named.st_dev != opened.st_dev ||
        named.st_ino != opened.st_ino)
        return std::nullopt;
    return target;
}

// Fills temporary with content, puts it on disk and gives it target's name.
// Throws for what an in-place write would meet too; false for what only the
// replacement meets.
bool Complete(TemporaryFile& temporary, const FileAttributes* kept, const std::string& target,
              std::string_view content, const std::string& path, const DescriptorCalls& calls)
{
    if (const int error = ReserveRoom(temporary.fd(), content.size())) {
        if (kept && InPlaceStillPossible(error))
            return false;
        ThrowWriteError(path, error);
    }
    WriteAllTo(temporary.fd(), content, path);
    if (kept && !GiveAttributes(temporary.fd(), *kept))
        return false;
    if (const int error = temporary.SyncAndClose(calls))
        ThrowWriteError(path, error);
    if (const int error = temporary.RenameOver(target)) {
        if (kept && InPlaceStillPossible(error))
            return false;
        ThrowWriteError(path, error);
    }
    return true;
}

void CreateNew(const std::string& path, std::string_view content, const DescriptorCalls& calls)
{
    CheckFileSizeLimit(content.size(), path);
    // A dangling link stays a link, and its target is made.
    const std::string target = LinkTarget(path);
    if (std::filesystem::path(target).filename().empty())
        ThrowWriteError(path, ENOENT);
    int error = 0;
    // With mode 0666 a new file follows the umask and the folder's default ACL.
    std::optional<TemporaryFile> temporary = TemporaryFile::CreateBeside(target, 0666, error);
    if (!temporary)
        ThrowWriteError(path, error);
    Complete(*temporary, nullptr, target, content, path, calls);
}

// Replaces the regular file open as existing by a new one carrying the same
// attributes; false, with nothing changed, where it should be written in
// place instead.
bool TryReplace(int existing, const struct stat& info, std::string_view content, const std::string& path,
                const DescriptorCalls& calls)
{
    // Another name would keep the old content, or it would not have the same owner.
    if (info.st_nlink > 1)
        return false;
    const std::optional<std::string> target = ReplaceableName(path, info);
    const std::optional<FileAttributes> kept = target ? AttributesOf(existing) : std::nullopt;
    if (!kept)
        return false;
    int error = 0;
    std::optional<TemporaryFile> temporary = TemporaryFile::CreateBeside(*target, 0600, error);
    if (!temporary && InPlaceStillPossible(error))
        return false;
    if (!temporary)
        ThrowWriteError(path, error);
    return Complete(*temporary, &*kept, *target, content, path, calls);
}

} // namespace

void ReplaceFileContent(const std::string& path, std::string_view content, const DescriptorCalls& calls)
{
    std::optional<UniqueFd> existing = OpenExisting(path);
    if (!existing) {
        CreateNew(path, content, calls);
        return;
    }
    struct stat info {};
    if (fstat(existing->get(), &info) != 0)
        ThrowWriteError(path, errno);
    if (!S_ISREG(info.st_mode)) {
        WriteToStream(std::move(*existing), content, path, calls);
        return;
    }
    CheckFileSizeLimit(content.size(), path);
    if (!TryReplace(existing->get(), info, content, path, calls))
        OverwriteRegularFile(std::move(*existing), content, path, calls);
}

} // namespace files
