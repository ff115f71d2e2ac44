// Reading a whole file the user named, the counterpart of the one writer:
// the name is opened as given, byte for byte, so one that is no valid text
// in any encoding is still found.
#pragma once

#include "export/file_failure.h"

#include <string>

// Every byte of the file. Throws FileError with the system's error number
// for a name that cannot be opened or read, such as a missing file or a folder.
std::string ReadFileBytes(const std::string& path);
