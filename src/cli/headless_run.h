// The outputs of a command line written without a window, in the order given,
// whichever lesson each belongs to.
#pragma once

#include "cli/command_line.h"

namespace cli {

// Applies the start state to the model, then writes each output. Stops at
// the first one that cannot be written, saying why on standard error.
// Returns the exit status: 0; 1 after such a failure; 2 when an output finds
// before anything is written that the command line cannot be followed.
int RunHeadless(const commands::CommandLine& line, int& argc, char** argv);

} // namespace cli
