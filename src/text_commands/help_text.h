// What the program says of itself: its help, its version, and why a command
// line cannot be followed. The same bytes whichever of the program's two
// halves says them.
#pragma once

#include "commands/command_line.h"

#include <string>

namespace text_commands {

std::string HelpText();
std::string VersionText();

// The two lines for standard error: the fault, then where the help is.
std::string RefusalText(const commands::CommandLineFault& fault);

} // namespace text_commands
