// The lines of the help that list options: their names in a column as wide as
// the longest needs, each description wrapped beside them.
#pragma once

#include "commands/option_rule.h"

#include <string>
#include <vector>

namespace text_commands {

// Two blanks, the names ("-h, --help <VALUE>"), then the description in
// words wrapped to end by column 80, the first line of each by column 79,
// which is how the help has always been laid out.
std::string OptionLines(const std::vector<commands::OptionRule>& rules);

} // namespace text_commands
