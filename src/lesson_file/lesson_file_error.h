// A lesson file refused, as data: the file, the field and the reason, and
// for a picture that cannot be read the failure of that read. The sentence
// is made where it is shown, as for every other failure.
#pragma once

#include "export/file_failure.h"
#include "lesson_file/lesson_read.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>

namespace lesson_file {

struct LessonFileFailure {
    // Made absolute against the working folder.
    std::string path;
    LessonRefusal refusal;
    std::optional<files::FileFailure> picture;
};

class LessonFileError : public std::exception {
public:
    explicit LessonFileError(LessonFileFailure failure) : failure_(std::move(failure)) {}

    const LessonFileFailure& Failure() const { return failure_; }
    const char* what() const noexcept override { return "lesson file refused"; }

private:
    LessonFileFailure failure_;
};

} // namespace lesson_file
