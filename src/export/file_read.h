// Reading a whole file the user named, the counterpart of the one writer:
// the name is opened as given, byte for byte, so one that is no valid text
// in any encoding is still found.
#pragma once

#include "export/file_failure.h"

#include <cstddef>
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

// Whether the two names are one file (the same device and inode, through any
// links); false when either does not exist yet or cannot be looked at.
bool SameFile(const std::string& first, const std::string& second);

} // namespace files
