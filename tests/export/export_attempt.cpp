/*
 * Turns the outcome of a write or an export into a string: empty on success, one line on a
 * FileError. Expected lines come from WriteFailed, which builds a failure by hand and passes it
 * through the same Described as the caught ones, so both sides of a comparison share one wording.
 */
#include "export_attempt.h"

#include "export/export.h"
#include "export/file_replace.h"

namespace {

// Without a default label, compilers can warn when a new reason has no case here. The "?" after
// the switch serves values outside the enumeration.
const char* NameOf(files::FileReason reason)
{
    switch (reason) {
    case files::FileReason::System:
        return "System";
    case files::FileReason::NoPipeReader:
        return "NoPipeReader";
    case files::FileReason::ReaderStalled:
        return "ReaderStalled";
    case files::FileReason::NotAnImage:
        return "NotAnImage";
    case files::FileReason::NoPixels:
        return "NoPixels";
    case files::FileReason::NotRegularFile:
        return "NotRegularFile";
    case files::FileReason::PictureCutShort:
        return "PictureCutShort";
    case files::FileReason::RefersToOtherFiles:
        return "RefersToOtherFiles";
    case files::FileReason::EmptyName:
        return "EmptyName";
    case files::FileReason::TooLargeForJpeg:
        return "TooLargeForJpeg";
    case files::FileReason::NotJpegName:
        return "NotJpegName";
    case files::FileReason::PictureTooLarge:
        return "PictureTooLarge";
    }
    return "?";
}

} // namespace

// A System failure is worded from its error number, the others by the name of their code.
// EmptyName for a.txt gives "write a.txt: EmptyName"; carrying error number 2 as well, it would
// end in " and errno 2" and so match no expected line. An empty path stands for standard output.
std::string Described(const files::FileFailure& failure)
{
    const std::string action = failure.action == files::FileAction::Read ? "read " : "write ";
    std::string reason = failure.reason == files::FileReason::System ? files::EnglishReason(failure.systemError)
                                                                     : NameOf(failure.reason);
    // A reason code carries no error number; one that does is a fault to show.
    if (failure.reason != files::FileReason::System && failure.systemError != 0)
        reason += " and errno " + std::to_string(failure.systemError);
    return action + (failure.path.empty() ? "<standard output>" : failure.path) + ": " + reason;
}

std::string WriteFailed(const std::string& path, int systemError)
{
    return Described(files::FileFailure{files::FileAction::Write, path, files::FileReason::System, systemError});
}

std::string WriteFailed(const std::string& path, files::FileReason reason)
{
    return Described(files::FileFailure{files::FileAction::Write, path, reason, 0});
}

std::string WriteMessage(const std::string& path, std::string_view content, const files::DescriptorCalls& calls)
{
    // Exceptions of other types pass through to the caller.
    try {
        files::ReplaceFileContent(path, content, calls);
        return {};
    } catch (const files::FileError& error) {
        return Described(error.Failure());
    }
}

std::string ExportMessage(const DctModel& model, const std::string& path)
{
    try {
        files::ExportRebuiltSignal(model, path);
        return {};
    } catch (const files::FileError& error) {
        return Described(error.Failure());
    }
}
