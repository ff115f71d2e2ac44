// Reading a whole file the user named, the counterpart of the one writer:
// the name is opened as given, byte for byte, so one that is no valid text
// in any encoding is still found.
#pragma once

#include "export/file_failure.h"

#include "export/unique_fd.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace files {

// Every byte of the file. Throws FileError with the system's error number
// for a name that cannot be opened or read, such as a missing file or a folder.
std::string ReadFileBytes(const std::string& path);

// Every byte of a regular file the user named, and nothing else: the name is
// opened without waiting (a pipe with no writer or a device never holds the
// program up), its type is checked on the open file, and no more than limit
// bytes are read. Throws FileError: EmptyName for "", NotRegularFile for a
// pipe, device or socket, the system's EISDIR for a folder, EFBIG for a file
// larger than limit, and the system's error for any other failure.
std::string ReadRegularFile(const std::string& path, std::size_t limit);

// A regular file the user named, opened and checked as ReadRegularFile
// checks it, then read piece by piece as its reader wants the bytes: a
// picture decoded as it is read never holds its whole file. Each call throws
// FileError as ReadRegularFile does, EFBIG once the bytes read pass limit.
class RegularFileReader {
public:
    RegularFileReader(const std::string& path, std::size_t limit);

    // Up to count bytes from where the last read ended into into; fewer only
    // at the file's end, 0 there.
    std::size_t Read(void* into, std::size_t count);
    // Reads on from that byte, 0 being the first.
    void Seek(std::uint64_t position);
    // The bytes from where the last read ended to the file's end.
    std::string ReadRest();
    // The file's size as it was opened.
    std::uint64_t Size() const { return size_; }
    std::uint64_t Position() const { return at_; }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    std::size_t limit_;
    UniqueFd fd_;
    std::uint64_t size_ = 0;
    std::uint64_t at_ = 0;
};

// Whether the two names are one file (the same device and inode, through any
// links); false when either does not exist yet or cannot be looked at.
bool SameFile(const std::string& first, const std::string& second);

} // namespace files
