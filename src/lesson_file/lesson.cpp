#include "lesson_file/lesson.h"

namespace lesson_file {

bool ImageBlockAtStart(const Lesson& lesson)
{
    const Lesson start;
    return lesson.picture == start.picture && lesson.block.col == start.block.col &&
           lesson.block.row == start.block.row && lesson.quality == start.quality && !lesson.table;
}

} // namespace lesson_file
