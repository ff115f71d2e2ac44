// The DCT and DFT lesson as the window side registers it.
#pragma once

#include "lessons/common/lesson_entry.h"

namespace lessons::dct_dft {

LessonEntry DctDftLesson();

} // namespace lessons::dct_dft
