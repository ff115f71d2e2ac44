#include "lesson_file/picture_place.h"

#include <filesystem>

namespace lesson_file {

namespace {

using std::filesystem::path;

// Made absolute against the working folder and without "." or "..", but not
// through links: the names are compared as the user sees them.
path Plain(const std::string& name)
{
    std::error_code ignored;
    const path absolute = std::filesystem::absolute(path(name), ignored);
    return (absolute.empty() ? path(name) : absolute).lexically_normal();
}

} // namespace

std::string PictureNameInLesson(const std::string& lessonPath, const std::string& picturePath)
{
    const path picture = Plain(picturePath);
    const path relative = picture.lexically_relative(Plain(lessonPath).parent_path());
    if (relative.empty() || *relative.begin() == "..")
        return picture.string();
    return relative.string();
}

std::string PicturePathOf(const std::string& lessonPath, const std::string& nameInLesson)
{
    const path name(nameInLesson);
    if (name.is_absolute())
        return nameInLesson;
    return (Plain(lessonPath).parent_path() / name).lexically_normal().string();
}

} // namespace lesson_file
