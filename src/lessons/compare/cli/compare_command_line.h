// The Compare Qualities lesson's half of the command line: the curve of the
// --image picture's size and PSNR against quality, written without the
// window.
#pragma once

#include "commands/lesson_command_line.h"

namespace lessons::compare {

class CompareCommandLine : public commands::LessonCommandLine {
public:
    std::vector<commands::OptionRule> Options() const override;
    void Take(const commands::GivenOption& option, const commands::GivenOptions& all, commands::Taken& taken) override;
};

} // namespace lessons::compare
