// The Quantise lesson's half of the command line: the row's quantisation,
// which the window opens the lesson with and the row's outputs follow.
#pragma once

#include "commands/lesson_command_line.h"

namespace lessons::quantise {

class QuantiseCommandLine : public commands::LessonCommandLine {
public:
    std::vector<commands::OptionRule> Options() const override;
    void Take(const commands::GivenOption& option, const commands::GivenOptions& all, commands::Taken& taken) override;
};

} // namespace lessons::quantise
