// The command line's sentences for what failed below it, in English and byte
// for byte: a path is written as the bytes it was given as, whatever they are.
#pragma once

#include <string>

namespace files {
struct FileFailure;
} // namespace files
namespace jpeg {
struct JpegFailure;
} // namespace jpeg
namespace lesson_file {
struct LessonFileFailure;
} // namespace lesson_file

namespace text_commands {

// "Could not write <path>: <reason>", "Could not read <path>: <reason>".
std::string FailureText(const files::FileFailure& failure);
// libjpeg's own text, or what our reading of the file met.
std::string FailureText(const jpeg::JpegFailure& failure);
// "Could not open the lesson <path>: "<field>" is <reason>", and why its
// picture could not be read.
std::string FailureText(const lesson_file::LessonFileFailure& failure);

} // namespace text_commands
