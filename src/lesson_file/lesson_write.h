// A lesson as the tree of its file, every field written, in the order the
// format lists them; ReadLesson gives the same lesson back.
#pragma once

#include "lesson_file/lesson.h"
#include "lesson_file/node.h"

namespace lesson_file {

// The picture is written as the lesson names it: a file's path as it is to
// stand in the file, relative or absolute, and an embedded one's bytes in
// base64.
Node WriteLesson(const Lesson& lesson);

} // namespace lesson_file
