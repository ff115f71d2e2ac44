// The DCT and DFT lesson's half of the command line: its worksheets of the
// DFT and of the energy each transform keeps.
#pragma once

#include "commands/lesson_command_line.h"

namespace lessons::dct_dft {

class DctDftCommandLine : public commands::LessonCommandLine {
public:
    std::vector<commands::OptionRule> Options() const override;
    void Take(const commands::GivenOption& option, const commands::GivenOptions& all, commands::Taken& taken) override;
};

} // namespace lessons::dct_dft
