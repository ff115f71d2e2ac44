// The Build the Signal lesson as the window side registers it.
#pragma once

#include "lessons/common/lesson_entry.h"

namespace lessons::build_signal {

LessonEntry BuildSignalLesson();

} // namespace lessons::build_signal
