#include "export_attempt.h"

#include "export/export.h"
#include "export/file_replace.h"

namespace {

const char* NameOf(FileReason reason)
{
    switch (reason) {
    case FileReason::System:
        return "System";
    case FileReason::NoPipeReader:
        return "NoPipeReader";
    case FileReason::ReaderStalled:
        return "ReaderStalled";
    case FileReason::NotAnImage:
        return "NotAnImage";
    case FileReason::NoPixels:
        return "NoPixels";
    case FileReason::NotRegularFile:
        return "NotRegularFile";
    case FileReason::PictureCutShort:
        return "PictureCutShort";
    case FileReason::RefersToOtherFiles:
        return "RefersToOtherFiles";
    case FileReason::EmptyName:
        return "EmptyName";
    case FileReason::TooLargeForJpeg:
        return "TooLargeForJpeg";
    case FileReason::NotJpegName:
        return "NotJpegName";
    }
    return "?";
}

} // namespace

std::string Described(const FileFailure& failure)
{
    const std::string action = failure.action == FileAction::Read ? "read " : "write ";
    std::string reason = failure.reason == FileReason::System ? EnglishReason(failure.systemError) : NameOf(failure.reason);
    // A reason code carries no error number; one that does is a fault to show.
    if (failure.reason != FileReason::System && failure.systemError != 0)
        reason += " and errno " + std::to_string(failure.systemError);
    return action + (failure.path.empty() ? "<standard output>" : failure.path) + ": " + reason;
}

std::string WriteFailed(const std::string& path, int systemError)
{
    return Described(FileFailure{FileAction::Write, path, FileReason::System, systemError});
}

std::string WriteFailed(const std::string& path, FileReason reason)
{
    return Described(FileFailure{FileAction::Write, path, reason, 0});
}

std::string WriteMessage(const std::string& path, std::string_view content, const DescriptorCalls& calls)
{
    try {
        ReplaceFileContent(path, content, calls);
        return {};
    } catch (const FileError& error) {
        return Described(error.Failure());
    }
}

std::string ExportMessage(const DctModel& model, const std::string& path)
{
    try {
        ExportRebuiltSignal(model, path);
        return {};
    } catch (const FileError& error) {
        return Described(error.Failure());
    }
}
