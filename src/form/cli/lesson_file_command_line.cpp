/*
 * Takes --lesson and remembers the file's name, without opening the file or checking that it
 * exists. The values inside are left to whoever asks LessonPath().
 */
#include "form/cli/lesson_file_command_line.h"

#include "lesson_file/lesson.h"

namespace form {

std::vector<commands::OptionRule> LessonFileCommandLine::Options() const
{
    return {
        {.names = {"lesson"},
         .help = "Start from the lesson saved in FILE (Save Lesson… writes one): the samples, the count, \"Show "
                 "All\", the quantisation, Build the Signal's target, the Image Block picture, block and table, the "
                 "four compared qualities and the lessons' windows. The options given beside it override the file's values. A file that cannot "
                 "be read or holds a value a lesson refuses ends with status 2 before anything is shown or written. A "
                 "lesson file named alone, FILE.dct-lesson, is taken as --lesson FILE.dct-lesson.",
         .valueName = "FILE",
         .once = true,
         .bareSuffix = lesson_file::kSuffix},
    };
}

void LessonFileCommandLine::Take(const commands::GivenOption& option, const commands::GivenOptions&, commands::Taken&)
{
    // Setting path_, whatever the name, also turns FollowedWithoutQt() false. Taken stays
    // untouched, so nothing from the lesson file is in it after this call.
    if (option.name == "lesson")
        path_ = option.value.value_or(std::string());
}

} // namespace form
