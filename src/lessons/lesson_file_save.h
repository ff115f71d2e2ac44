// What the lessons' windows set, taken as a lesson, and a lesson written as
// its file through the one writer.
#pragma once

#include "lesson_file/lesson.h"

#include <string>

namespace lessons {

class LessonList;
class LessonState;

// The state's row and quantisation and what each lesson's window shows; a
// lesson whose window was never made gives its start values. A picture
// handed over as pixels, with no file behind it, is kept as a grey PNG.
lesson_file::Lesson CaptureLesson(const LessonList& lessons, const LessonState& state);

// The picture's file is named relative to the lesson file where it lies in
// its folder or below, or put into the file itself when embedPicture is set
// (a built-in picture is only named). Throws FileError for a picture that
// cannot be read or a file that cannot be written.
void SaveLessonFile(const std::string& path, lesson_file::Lesson lesson, bool embedPicture);

} // namespace lessons
