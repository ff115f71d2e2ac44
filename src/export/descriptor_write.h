// Writes bytes to an open descriptor to the last byte, without letting the
// system end the program on the way: a pipe whose reader has gone and a file
// beyond the size limit become errors, not SIGPIPE or SIGXFSZ.
#pragma once

#include <string>
#include <string_view>

namespace files {

// Throws FileError naming path when not all of bytes could be written. A
// pipe whose reader takes nothing for a few seconds counts as a failure too,
// so that the window never waits on it for long.
void WriteAllTo(int fd, std::string_view bytes, const std::string& path);

} // namespace files
