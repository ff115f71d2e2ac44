// A lesson file read whole before anything of it is used: its text, every
// field's rule, its picture decoded and its block found inside it. Only a
// lesson that passes all of them is handed on to be brought back.
#pragma once

#include "block/colour_image.h"
#include "block/grey_image.h"
#include "lesson_file/lesson.h"

#include <QString>

#include <string>
#include <vector>

namespace lessons {

struct OpenedLesson {
    lesson_file::Lesson lesson;
    // The Image Block lesson's picture, already read, with the name its
    // title shows and where it came from, a file by its absolute name.
    block::GreyImage picture;
    QString pictureName;
    lesson_file::PictureSource source;
};

// The lesson's picture in colour, as the Image Block window takes it: a
// picture file read again in colour, the built-in colour picture itself, and
// any other picture (a grey built-in one, or one kept in the lesson file) as
// its grey values in all three. Throws FileError for a file that cannot be
// read.
block::ColourImage ColourPictureOf(const OpenedLesson& opened);

// The ids a lesson file names the lessons' windows by, in the list's order.
std::vector<std::string> LessonIds();

// Throws FileError when the file cannot be read, LessonFileError when it is
// no lesson this program can open.
OpenedLesson ReadLessonFile(const std::string& path);

} // namespace lessons
