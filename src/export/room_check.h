// Whether a regular file can take a new length, asked before its first byte
// is written, so that a full disk or a file-size limit leaves the earlier
// content untouched instead of a cut-off file.
#pragma once

#include <cstddef>
#include <string>

namespace files {

// Throws FileError naming path with EFBIG when the process may
// not write a file of length bytes (RLIMIT_FSIZE), which would otherwise end
// it by SIGXFSZ or cut the file short.
void CheckFileSizeLimit(std::size_t length, const std::string& path);

// Makes the disk hold length bytes for the open file fd from offset 0 on. Where
// the file system cannot reserve (no fallocate), compares with its free space
// instead. Gives 0, or the error number (ENOSPC, EDQUOT, EFBIG, ...) that the
// writing would have met. A length beyond the file's size becomes its size;
// the bytes already there stay as they are, and on failure so does the size.
int ReserveRoom(int fd, std::size_t length);

} // namespace files
