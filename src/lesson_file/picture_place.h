// How a lesson file names its picture, so that a lesson prepared at home
// opens in class: a picture in the lesson file's folder, or below it, is
// named relative to that folder and found again beside the file wherever
// the two are copied together; any other is named by its absolute path.
#pragma once

#include <string>

namespace lesson_file {

// lessonPath and picturePath as the program names them, absolute or
// relative to the working folder.
std::string PictureNameInLesson(const std::string& lessonPath, const std::string& picturePath);

// The file a name in the lesson stands for: a relative name is found in the
// lesson file's folder.
std::string PicturePathOf(const std::string& lessonPath, const std::string& nameInLesson);

} // namespace lesson_file
