/*
 * Turns a failed write into an ExportError: the error number becomes English text, the path
 * becomes absolute, and both go into one sentence.
 */
#include "export/write_error.h"

#include <string.h>

#include <filesystem>

std::string AbsoluteName(const std::string& path)
{
    std::error_code noWorkingDirectory;
    // Given an error_code, absolute reports failure through it instead of throwing, so the write
    // error still gets out.
    const auto absolute = std::filesystem::absolute(path, noWorkingDirectory);
    return noWorkingDirectory ? path : absolute.string();
}

std::string EnglishReason(int error)
{
    // strerror would follow the user's language; the description is the untranslated text.
    if (const char* description = strerrordesc_np(error))
        return description;
    // A number without a description gives null; the number itself is then shown.
    return "Unknown error " + std::to_string(error);
}

void ThrowWriteError(const std::string& path, const std::string& reason)
{
    throw ExportError("Could not write " + AbsoluteName(path) + ": " + reason);
}

void ThrowWriteError(const std::string& path, int error)
{
    ThrowWriteError(path, EnglishReason(error));
}
