// The window's sentences for what failed below it: the Qt-free libraries
// report a failure as data, and here it becomes text in the user's language.
#pragma once

#include <QString>

#include <exception>

namespace files {
struct FileFailure;
} // namespace files
namespace jpeg {
struct JpegFailure;
} // namespace jpeg
namespace lesson_file {
struct LessonFileFailure;
} // namespace lesson_file

namespace platform {

// "Could not write <path>: <reason>" and "Could not read <path>: <reason>".
QString FailureMessage(const files::FileFailure& failure);
// libjpeg's own text, or what our reading of the file met.
QString FailureMessage(const jpeg::JpegFailure& failure);
// "Could not open the lesson <path>: "<field>" is <reason>", and why its
// picture could not be read.
QString FailureMessage(const lesson_file::LessonFileFailure& failure);

// What an error box says for an exception: the sentence of a known failure,
// or the exception's own text.
QString ErrorMessage(const std::exception& error);

} // namespace platform
