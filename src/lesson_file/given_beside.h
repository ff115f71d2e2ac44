// A lesson file and the options given beside it on the command line: what
// the options set overrides what the file says.
#pragma once

#include "lesson_file/lesson.h"
#include "options/start_state.h"

namespace lesson_file {

// What the outputs without a window start from: the row's samples, count,
// "Show All" and quantisation as the lesson has them, but where the command
// line gives its own.
options::StartState StartOf(const Lesson& lesson, const options::StartState& given);

// The lesson with the same overrides in its row's fields.
Lesson WithGiven(Lesson lesson, const options::StartState& given);

} // namespace lesson_file
