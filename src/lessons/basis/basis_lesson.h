// The Basis Functions lesson as the window side registers it.
#pragma once

#include "lessons/common/lesson_entry.h"

namespace lessons::basis {

LessonEntry BasisLesson();

} // namespace lessons::basis
