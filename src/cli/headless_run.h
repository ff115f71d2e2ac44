// The outputs of a command line written without a window when some of them
// draw, read or write pictures, which Qt does for them.
#pragma once

#include "commands/command_line.h"

namespace cli {

// Sets Qt up for the pictures, then writes each output as the Qt-free run
// does. Returns the exit status: 0; 1 when an output cannot be written; 2 when
// an output finds before anything is written that the command line cannot be
// followed.
int RunHeadless(const commands::CommandLine& line, int& argc, char** argv);

} // namespace cli
