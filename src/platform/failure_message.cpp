/*
 * Turns a caught exception into the sentence shown to the user. ErrorMessage finds the exception's
 * concrete type and passes the failure it carries to the matching FailureMessage, which leaves the
 * wording to FailureText. There a file's or lesson's sentence is put together from a path and a
 * reason, and a lesson's can end with the sentence of the picture that failed inside it. Nothing
 * is stored between calls.
 */
#include "platform/failure_message.h"

#include "export/file_failure.h"
#include "jpeg/jpeg_error.h"
#include "lesson_file/lesson_file_error.h"

#include <QCoreApplication>

namespace platform {

namespace {

// Never instantiated: it gives tr() one context for all the texts. Translations are looked up by
// that context and the literal, so renaming the class or rewording a text loses its translation
// until the catalogue follows.
class FailureText {
    Q_DECLARE_TR_FUNCTIONS(FailureText)

public:
    // Gives only the part after the colon; Sentence adds the action and the path. With no default
    // case, a compiler can warn of a reason left out of the switch; a value outside the list gives
    // an empty string.
    static QString Reason(const files::FileFailure& failure)
    {
        switch (failure.reason) {
        case files::FileReason::System:
            // The system's own description, as every other program shows it.
            return QString::fromStdString(files::EnglishReason(failure.systemError));
        case files::FileReason::NoPipeReader:
            return tr("No program is reading from the pipe");
        case files::FileReason::ReaderStalled:
            return tr("The reading program takes no more data");
        case files::FileReason::NotAnImage:
            return tr("not an image Qt can read");
        case files::FileReason::NoPixels:
            return tr("the picture has no pixels");
        case files::FileReason::NotRegularFile:
            return tr("not a regular file");
        case files::FileReason::PictureCutShort:
            return tr("the picture ends before its last pixel");
        case files::FileReason::RefersToOtherFiles:
            return tr("the picture refers to other files, which are never loaded");
        case files::FileReason::EmptyName:
            return tr("an empty name names no file");
        case files::FileReason::TooLargeForJpeg:
            return tr("a JPEG file holds at most 65500 pixels a side");
        case files::FileReason::NotJpegName:
            return tr("not a JPEG name: it must end in .jpg or .jpeg");
        // The limit is shown in whole megapixels: a mostPixels of 100000000 reads as 100.
        case files::FileReason::PictureTooLarge:
            return tr("too large (%1 x %2 pixels, at most %3 megapixels)")
                .arg(failure.picture.width)
                .arg(failure.picture.height)
                .arg(failure.picture.mostPixels / 1000000);
        }
        return {};
    }

    static QString Sentence(const files::FileFailure& failure)
    {
        const QString reason = Reason(failure);
        // An empty path means different things by action: for reading it is an empty name, shown
        // as '', for writing it is standard output. The test for reading must therefore come
        // before the plain test for an empty path below.
        if (failure.action == files::FileAction::Read && failure.path.empty())
            return tr("Could not read '': %1").arg(reason);
        if (failure.action == files::FileAction::Read)
            return tr("Could not read %1: %2").arg(QString::fromStdString(failure.path), reason);
        if (failure.path.empty())
            return tr("Could not write standard output: %1").arg(reason);
        // Both texts go into one arg() call, which fills the places in a single pass. Chained
        // calls would search the inserted path too, and a file named "50%2.png" would have the
        // reason put into its name.
        return tr("Could not write %1: %2").arg(QString::fromStdString(failure.path), reason);
    }

    static QString Sentence(const jpeg::JpegFailure& failure)
    {
        switch (failure.reason) {
        case jpeg::JpegReason::Library:
            // The library's own words, passed on without translation.
            return QString::fromStdString(failure.libraryText);
        case jpeg::JpegReason::FileTooLarge:
            return tr("file too large");
        case jpeg::JpegReason::NotJpeg:
            return tr("not a JPEG file");
        case jpeg::JpegReason::NoScan:
            return tr("the file has no scan");
        case jpeg::JpegReason::EndsInsideSegment:
            return tr("the file ends inside a segment");
        case jpeg::JpegReason::SegmentWhereMarkerShouldStart:
            return tr("a segment where a marker should start");
        case jpeg::JpegReason::SegmentPastEnd:
            return tr("a segment runs past the end of the file");
        case jpeg::JpegReason::MarkerAfterScan:
            return tr("a marker other than the end of the image after the scan");
        case jpeg::JpegReason::EndsInsideScan:
            return tr("the file ends inside the scan");
        case jpeg::JpegReason::NoQuantisationTable:
            return tr("the file has no quantisation table for its first component");
        }
        return {};
    }

    static QString Sentence(const lesson_file::LessonFileFailure& failure)
    {
        const lesson_file::LessonRefusal& refusal = failure.refusal;
        const QString reason = QString::fromStdString(refusal.reason);
        // A refusal tied to a field reads as a phrase: field "width" with reason "not a number"
        // gives "width" in quotes, then is not a number. Without a field the reason stands alone.
        QString why = refusal.field.empty() ? reason
                                            : tr("\"%1\" is %2").arg(QString::fromStdString(refusal.field), reason);
        // The picture's own sentence comes last, as the cause behind the refusal: "reason: not a
        // JPEG file".
        if (failure.picture)
            why += ": " + Sentence(*failure.picture);
        return tr("Could not open the lesson %1: %2").arg(QString::fromStdString(failure.path), why);
    }
};

} // namespace

QString FailureMessage(const files::FileFailure& failure)
{
    return FailureText::Sentence(failure);
}

QString FailureMessage(const jpeg::JpegFailure& failure)
{
    return FailureText::Sentence(failure);
}

QString FailureMessage(const lesson_file::LessonFileFailure& failure)
{
    return FailureText::Sentence(failure);
}

// Relies on the exception's dynamic type, so callers must pass the caught object by reference; a
// copy made as std::exception would match none of the casts. The pointer casts give null on a
// mismatch, and an error of any other type falls through to its own what(), untranslated.
QString ErrorMessage(const std::exception& error)
{
    if (const auto* lesson = dynamic_cast<const lesson_file::LessonFileError*>(&error))
        return FailureMessage(lesson->Failure());
    if (const auto* file = dynamic_cast<const files::FileError*>(&error))
        return FailureMessage(file->Failure());
    if (const auto* jpeg = dynamic_cast<const jpeg::JpegError*>(&error))
        return FailureMessage(jpeg->Failure());
    return QString::fromStdString(error.what());
}

} // namespace platform
