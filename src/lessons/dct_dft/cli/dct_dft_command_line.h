// The DCT and DFT lesson's half of the command line: its worksheets of the
// DFT and of the energy each transform keeps.
#pragma once

#include "commands/lesson_command_line.h"

class DctDftCommandLine : public LessonCommandLine {
public:
    std::vector<OptionRule> Options() const override;
    void Take(const GivenOption& option, const GivenOptions& all, Taken& taken) override;
};
