/*
 * Writes content through a descriptor that is already open, taking ownership of it and reporting a
 * failed close as a write error.
 */
#include "export/in_place_write.h"

#include "export/descriptor_write.h"
#include "export/room_check.h"
#include "export/file_failure.h"

#include <unistd.h>

#include <cerrno>

namespace files {

void WriteToStream(UniqueFd fd, std::string_view content, const std::string& path, const DescriptorCalls& calls)
{
    WriteAllTo(fd.get(), content, path);
    // Release comes first because close frees the descriptor even when it fails; fd's destructor
    // must not close it again.
    if (calls.close(fd.Release()) != 0)
        ThrowWriteError(path, errno);
}

void OverwriteRegularFile(UniqueFd fd, std::string_view content, const std::string& path,
                          const DescriptorCalls& calls)
{
    CheckFileSizeLimit(content.size(), path);
    if (const int error = ReserveRoom(fd.get(), content.size()))
        ThrowWriteError(path, error);
    if (lseek(fd.get(), 0, SEEK_SET) != 0)
        ThrowWriteError(path, errno);
    WriteAllTo(fd.get(), content, path);
    // Cut only after the write: 40 bytes over a 100-byte file leave 60 old ones to drop. The sync
    // follows so that it covers the new length too.
    if (ftruncate(fd.get(), static_cast<off_t>(content.size())) != 0 || calls.sync(fd.get()) != 0)
        ThrowWriteError(path, errno);
    if (calls.close(fd.Release()) != 0)
        ThrowWriteError(path, errno);
}

} // namespace files
