// Reading a whole file the user named, the counterpart of the one writer:
// the name is opened as given, byte for byte, so one that is no valid text
// in any encoding is still found.
#pragma once

#include <stdexcept>
#include <string>

class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws "Could not read <path made absolute>: <reason>".
[[noreturn]] void ThrowReadError(const std::string& path, const std::string& reason);

// Every byte of the file. Throws ReadError with the system's reason for a
// name that cannot be opened or read, such as a missing file or a folder.
std::string ReadFileBytes(const std::string& path);
