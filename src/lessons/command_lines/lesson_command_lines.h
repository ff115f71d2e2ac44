// Every lesson's half of the command line, made afresh for one command line,
// in the order the help lists their options.
#pragma once

#include "commands/lesson_command_line.h"

namespace lessons {

commands::LessonCommandLines AllLessonCommandLines();

} // namespace lessons
