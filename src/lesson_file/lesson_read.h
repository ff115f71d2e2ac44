// A lesson file's tree read into a lesson, every field checked by the rules
// its lesson keeps, before anything of it is used: a file is taken whole or
// refused whole, for the first field that breaks a rule.
#pragma once

#include "lesson_file/lesson.h"
#include "lesson_file/node.h"

#include <optional>
#include <string>
#include <vector>

namespace lesson_file {

// Why a file is no lesson this program can open: the field (empty for the
// file as a whole) and the reason, as the lesson would say it.
struct LessonRefusal {
    std::string field;
    std::string reason;
    bool operator==(const LessonRefusal&) const = default;
};

struct LessonReading {
    std::optional<Lesson> lesson;
    std::optional<LessonRefusal> refusal;
};

// lessonIds are the ids "windows" may name. Fields left out keep their start
// values; a field the format does not have is refused, as is a file of a
// version this program does not read and a field of a later version than the
// file's.
LessonReading ReadLesson(const Node& document, const std::vector<std::string>& lessonIds);

} // namespace lesson_file
