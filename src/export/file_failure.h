// What went wrong with a file the user named, as data: which file, whether
// it was being read or written, and why. The sentence that tells the user is
// made where the failure is shown, on the command line or in the window.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <utility>

namespace files {

enum class FileAction { Read, Write };

// Why the file failed. System carries the system's error number; the others
// are failures the system has no number for.
enum class FileReason {
    System,
    NoPipeReader,
    ReaderStalled,
    NotAnImage,
    NoPixels,
    // A pipe, a device or a folder where a picture file was named.
    NotRegularFile,
    // The reader stopped before the picture's last pixel.
    PictureCutShort,
    // An SVG picture that names other files to draw.
    RefersToOtherFiles,
    // A name with no characters at all, which names no file.
    EmptyName,
    // More pixels a side than a JPEG file holds.
    TooLargeForJpeg,
    // A JPEG file to be written under a name that says another format.
    NotJpegName,
    // More pixels than the program takes, by the size the file announces.
    PictureTooLarge,
};

// A picture's size as its file announces it, and the most pixels the program
// takes; for PictureTooLarge.
struct PictureSize {
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::int64_t mostPixels = 0;

    bool operator==(const PictureSize&) const = default;
};

struct FileFailure {
    FileAction action = FileAction::Write;
    // Made absolute against the working folder, not resolved through links;
    // empty for the standard output.
    std::string path;
    FileReason reason = FileReason::System;
    // The errno value when reason is System, 0 otherwise.
    int systemError = 0;
    PictureSize picture{};

    bool operator==(const FileFailure&) const = default;
};

class FileError : public std::exception {
public:
    explicit FileError(FileFailure failure) : failure_(std::move(failure)) {}

    const FileFailure& Failure() const { return failure_; }
    // A tag for logs; what the user reads is made from Failure().
    const char* what() const noexcept override { return "file failure"; }

private:
    FileFailure failure_;
};

// The reason for a system error number, in English whatever the locale, as
// the sentences around it are.
std::string EnglishReason(int error);

// path made absolute against the working folder, not resolved through links;
// as given when there is no working folder.
std::string AbsoluteName(const std::string& path);

// Throw a FileError for the path as given, made absolute here.
[[noreturn]] void ThrowWriteError(const std::string& path, int systemError);
[[noreturn]] void ThrowWriteError(const std::string& path, FileReason reason);
[[noreturn]] void ThrowReadError(const std::string& path, int systemError);
[[noreturn]] void ThrowReadError(const std::string& path, FileReason reason);
[[noreturn]] void ThrowPictureTooLarge(const std::string& path, PictureSize picture);
// The standard output took not all of what was written to it.
[[noreturn]] void ThrowStandardOutputError(int systemError);

} // namespace files
