// A command line answered without Qt wherever it asks for nothing that Qt
// draws, reads or shows: the help, the version, every command line that
// cannot be followed, and outputs that are text alone.
#pragma once

#include "commands/command_line.h"

#include <optional>

namespace text_commands {

// The exit status once answered, or nothing when the window or a picture is
// asked for and Qt must take the command line.
std::optional<int> AnswerWithoutQt(const commands::CommandLineReading& reading);

} // namespace text_commands
