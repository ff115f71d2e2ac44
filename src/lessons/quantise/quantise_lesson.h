// The Quantise lesson as the window side registers it.
#pragma once

#include "lessons/common/lesson_entry.h"

namespace lessons::quantise {

LessonEntry QuantiseLesson();

} // namespace lessons::quantise
