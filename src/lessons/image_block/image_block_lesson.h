// The Image Block lesson as the window side registers it.
#pragma once

#include "lessons/common/lesson_entry.h"

namespace lessons::image_block {

LessonEntry ImageBlockLesson();

} // namespace lessons::image_block
