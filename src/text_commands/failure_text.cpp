/*
 * Words failures of file access, JPEG reading and lesson loading as English text without a line
 * end. The overloads for files and lessons name the path and then the reason, while the one for
 * JPEG gives the reason alone. A lesson's text can carry the text of its picture's failure at its
 * end, made by another FailureText. Paths and library texts are put in unchanged.
 */
#include "text_commands/failure_text.h"

#include "export/file_failure.h"
#include "jpeg/jpeg_error.h"
#include "lesson_file/lesson_file_error.h"

namespace text_commands {

namespace {

// Gives the part after the colon. The systemError field is read only for System and the picture's
// sizes only for PictureTooLarge. A reason that matches no case gives an empty text, so the
// sentence would end after its colon; a new reason needs its own case here.
std::string ReasonText(const files::FileFailure& failure)
{
    switch (failure.reason) {
    case files::FileReason::System:
        return files::EnglishReason(failure.systemError);
    case files::FileReason::NoPipeReader:
        return "No program is reading from the pipe";
    case files::FileReason::ReaderStalled:
        return "The reading program takes no more data";
    case files::FileReason::NotAnImage:
        return "not an image Qt can read";
    case files::FileReason::NoPixels:
        return "the picture has no pixels";
    case files::FileReason::NotRegularFile:
        return "not a regular file";
    case files::FileReason::PictureCutShort:
        return "the picture ends before its last pixel";
    case files::FileReason::RefersToOtherFiles:
        return "the picture refers to other files, which are never loaded";
    case files::FileReason::EmptyName:
        return "an empty name names no file";
    case files::FileReason::TooLargeForJpeg:
        return "a JPEG file holds at most 65500 pixels a side";
    case files::FileReason::NotJpegName:
        return "not a JPEG name: it must end in .jpg or .jpeg";
    case files::FileReason::PictureTooLarge:
        return "too large (" + std::to_string(failure.picture.width) + " x " + std::to_string(failure.picture.height) +
               " pixels, at most " + std::to_string(failure.picture.mostPixels / 1000000) + " megapixels)";
    }
    return {};
}

} // namespace

std::string FailureText(const files::FileFailure& failure)
{
    // What an empty path means depends on the action: a read shows it as '', a write takes it as
    // standard output. Both tests for Read therefore come before the test of the path alone. Any
    // action other than Read is worded as a write.
    if (failure.action == files::FileAction::Read && failure.path.empty())
        return "Could not read '': " + ReasonText(failure);
    if (failure.action == files::FileAction::Read)
        return "Could not read " + failure.path + ": " + ReasonText(failure);
    if (failure.path.empty())
        return "Could not write standard output: " + ReasonText(failure);
    return "Could not write " + failure.path + ": " + ReasonText(failure);
}

std::string FailureText(const jpeg::JpegFailure& failure)
{
    // No path is added here, so a caller that wants the file named has to do so itself.
    switch (failure.reason) {
    case jpeg::JpegReason::Library:
        return failure.libraryText;
    case jpeg::JpegReason::FileTooLarge:
        return "file too large";
    case jpeg::JpegReason::NotJpeg:
        return "not a JPEG file";
    case jpeg::JpegReason::NoScan:
        return "the file has no scan";
    case jpeg::JpegReason::EndsInsideSegment:
        return "the file ends inside a segment";
    case jpeg::JpegReason::SegmentWhereMarkerShouldStart:
        return "a segment where a marker should start";
    case jpeg::JpegReason::SegmentPastEnd:
        return "a segment runs past the end of the file";
    case jpeg::JpegReason::MarkerAfterScan:
        return "a marker other than the end of the image after the scan";
    case jpeg::JpegReason::EndsInsideScan:
        return "the file ends inside the scan";
    case jpeg::JpegReason::NoQuantisationTable:
        return "the file has no quantisation table for its first component";
    }
    return {};
}

std::string FailureText(const lesson_file::LessonFileFailure& failure)
{
    const lesson_file::LessonRefusal& refusal = failure.refusal;
    // A reason has to read on after "is" when a field is named: field count with reason "not a
    // number" gives "count" is not a number, with the field in quotes. Without a field the reason
    // stands alone.
    std::string why = refusal.field.empty() ? refusal.reason : "\"" + refusal.field + "\" is " + refusal.reason;
    // The picture's own text follows a second colon, so one line can hold the whole chain: the
    // lesson's path, the field at fault, and then why the picture failed.
    if (failure.picture)
        why += ": " + FailureText(*failure.picture);
    return "Could not open the lesson " + failure.path + ": " + why;
}

} // namespace text_commands
