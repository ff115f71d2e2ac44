/*
 * Answers questions about a lesson from its fields alone: the version it needs, whether its image
 * block part is still untouched, and its quantisation steps.
 */
#include "lesson_file/lesson.h"

#include "dct/jpeg_quality.h"

namespace lesson_file {

int VersionOf(const Lesson& lesson)
{
    return lesson.colour || std::holds_alternative<BuiltInColourPicture>(lesson.picture) ? kColourVersion : kFirstVersion;
}

bool ImageBlockAtStart(const Lesson& lesson)
{
    // Compared with a default Lesson, so the starting values stand only in its declaration.
    const Lesson start;
    return lesson.picture == start.picture && lesson.block.col == start.block.col &&
           lesson.block.row == start.block.row && lesson.quality == start.quality && !lesson.table && !lesson.colour;
}

block::StepTable StepsOf(const Lesson& lesson)
{
    return lesson.table ? *lesson.table : dct::ScaledLuminanceTable(lesson.quality);
}

} // namespace lesson_file
