// How a failed export is reported: one English sentence that names the file
// by its absolute path and gives the reason.
#pragma once

#include <stdexcept>
#include <string>

class ExportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The reason for a system error number, in English whatever the locale,
// since the rest of the sentence is English too.
std::string EnglishReason(int error);

// path made absolute against the working folder, not resolved through links;
// as given when there is no working folder.
std::string AbsoluteName(const std::string& path);

// Throws "Could not write <path made absolute>: <reason>".
[[noreturn]] void ThrowWriteError(const std::string& path, const std::string& reason);
[[noreturn]] void ThrowWriteError(const std::string& path, int error);
