// The Quantise lesson's half of the command line: the row's quantisation,
// which the window opens the lesson with and the row's outputs follow.
#pragma once

#include "commands/lesson_command_line.h"

class QuantiseCommandLine : public LessonCommandLine {
public:
    std::vector<OptionRule> Options() const override;
    void Take(const GivenOption& option, const GivenOptions& all, Taken& taken) override;
};
