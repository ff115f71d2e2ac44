/*
 * Builds the FileError for each kind of failure and throws it. Most of the throwing functions go
 * through Throw, which makes the path absolute; a reason other than System carries error number 0.
 * EnglishReason stands apart and only turns an error number into words.
 */
#include "export/file_failure.h"

#include <string.h>

#include <filesystem>

namespace files {

std::string AbsoluteName(const std::string& path)
{
    std::error_code noWorkingDirectory;
    // The overload taking an error code reports failure there instead of throwing, so a filesystem
    // error cannot replace the failure being reported.
    const auto absolute = std::filesystem::absolute(path, noWorkingDirectory);
    return noWorkingDirectory ? path : absolute.string();
}

std::string EnglishReason(int error)
{
    // strerror would follow the user's language; the description is the untranslated text.
    if (const char* description = strerrordesc_np(error))
        return description;
    return "Unknown error " + std::to_string(error);
}

namespace {

[[noreturn]] void Throw(FileAction action, const std::string& path, FileReason reason, int systemError)
{
    // systemError was copied from errno by the caller, so system calls made by AbsoluteName cannot
    // change it.
    throw FileError(FileFailure{action, AbsoluteName(path), reason, systemError});
}

} // namespace

void ThrowWriteError(const std::string& path, int systemError)
{
    Throw(FileAction::Write, path, FileReason::System, systemError);
}

void ThrowWriteError(const std::string& path, FileReason reason)
{
    Throw(FileAction::Write, path, reason, 0);
}

void ThrowReadError(const std::string& path, int systemError)
{
    Throw(FileAction::Read, path, FileReason::System, systemError);
}

void ThrowReadError(const std::string& path, FileReason reason)
{
    Throw(FileAction::Read, path, reason, 0);
}

void ThrowPictureTooLarge(const std::string& path, PictureSize picture)
{
    // Filled in here because Throw has no parameter for the picture's size.
    FileFailure failure{FileAction::Read, AbsoluteName(path), FileReason::PictureTooLarge, 0};
    failure.picture = picture;
    throw FileError(std::move(failure));
}

void ThrowStandardOutputError(int systemError)
{
    throw FileError(FileFailure{FileAction::Write, {}, FileReason::System, systemError});
}

} // namespace files
