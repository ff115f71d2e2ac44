// Where a name finally leads once every symbolic link on it is followed, so
// that text.txt can be a link that stays one when the file is replaced.
#pragma once

#include <string>

// path itself when it is no link; the last name reached otherwise, even
// when nothing exists there (a dangling link) or the links go round (the
// open then reports the loop).
std::string LinkTarget(const std::string& path);
