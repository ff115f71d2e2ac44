// Where a name finally leads once every symbolic link on it is followed, so
// that text.txt can be a link that stays one when the file is replaced. The
// writer opens the name itself; this only says which name to replace.
#pragma once

#include <string>

namespace files {

// path itself when it is no link; the last name reached otherwise, even
// when nothing exists there (a dangling link). The link text is taken as a
// name, so for /proc's descriptor links it may name nothing real.
std::string LinkTarget(const std::string& path);

} // namespace files
