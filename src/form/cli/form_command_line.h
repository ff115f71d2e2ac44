// The main window's half of the command line: the samples, the count and
// "Show All" it starts from, and what Print writes, the coefficient texts and
// the plot picture, written without it.
#pragma once

#include "commands/lesson_command_line.h"

#include <memory>

namespace form {

class FormCommandLine : public commands::LessonCommandLine {
public:
    std::vector<commands::OptionRule> Options() const override;
    void Take(const commands::GivenOption& option, const commands::GivenOptions& all, commands::Taken& taken) override;

private:
    // --questions, wherever it stands beside --worksheet.
    std::shared_ptr<bool> questions_ = std::make_shared<bool>(false);
};

// The size of every plot picture, wherever it stands on the line; listed in
// the help after the outputs of all the row lessons.
class PlotSizeCommandLine : public commands::LessonCommandLine {
public:
    std::vector<commands::OptionRule> Options() const override;
    void Take(const commands::GivenOption& option, const commands::GivenOptions& all, commands::Taken& taken) override;
};

} // namespace form
