// --lesson FILE: the window, or the outputs without it, start from a lesson
// file, and the options given beside it override its values.
#pragma once

#include "commands/lesson_command_line.h"

#include <optional>
#include <string>

namespace form {

class LessonFileCommandLine : public commands::LessonCommandLine {
public:
    std::vector<commands::OptionRule> Options() const override;
    void Take(const commands::GivenOption& option, const commands::GivenOptions& all, commands::Taken& taken) override;
    // A lesson file is JSON that Qt's own reader reads, and its picture one
    // that Qt decodes.
    bool FollowedWithoutQt() const override { return !path_; }

    // The file's name byte for byte as given; nothing without --lesson.
    const std::optional<std::string>& LessonPath() const { return path_; }

private:
    std::optional<std::string> path_;
};

} // namespace form
