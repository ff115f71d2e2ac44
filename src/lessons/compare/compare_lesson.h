// The Compare Qualities lesson as the window side registers it.
#pragma once

#include "lessons/common/lesson_entry.h"

namespace lessons::compare {

LessonEntry CompareLesson();

} // namespace lessons::compare
