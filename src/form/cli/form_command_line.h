// The main window's half of the command line: the samples, the count and
// "Show All" it starts from, and what Print writes, the coefficient texts and
// the plot picture, written without it.
#pragma once

#include "commands/lesson_command_line.h"
#include "commands/worksheet_block.h"

#include <memory>
#include <utility>

namespace form {

class FormCommandLine : public commands::LessonCommandLine {
public:
    // block adds the Image Block lesson's part to the worksheet when the
    // command line studies a picture.
    explicit FormCommandLine(std::shared_ptr<commands::WorksheetBlock> block) : block_(std::move(block)) {}

    std::vector<commands::OptionRule> Options() const override;
    void Take(const commands::GivenOption& option, const commands::GivenOptions& all, commands::Taken& taken) override;

private:
    // --questions, wherever it stands beside --worksheet.
    std::shared_ptr<bool> questions_ = std::make_shared<bool>(false);
    std::shared_ptr<commands::WorksheetBlock> block_;
};

// The size of every plot picture, wherever it stands on the line; listed in
// the help after the outputs of all the row lessons.
class PlotSizeCommandLine : public commands::LessonCommandLine {
public:
    std::vector<commands::OptionRule> Options() const override;
    void Take(const commands::GivenOption& option, const commands::GivenOptions& all, commands::Taken& taken) override;
};

} // namespace form
